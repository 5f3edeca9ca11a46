#pragma once
// Lays a report out on A4 pages over the rows of its datasets, and paints the pages on any device
// (PDF, printer, preview). Layout is done in millimetres once; painting scales to the device.
#include "platform/reportdef.h"
#include "platform/reportevaluator.h"
#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;

namespace Report {

// A laid out report: pages of drawing operations, positions in millimetres from the paper corner.
struct Document {
    struct Op {
        enum Kind { Text, Line } kind = Text;
        QRectF rect;                     // Line: from topLeft to topRight
        QString text;                    // may hold the page markers, replaced when painted
        QFont font;
        int flags = 0;
        double thickness = 0.5;          // Line: points
    };
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF pageSize;                     // millimetres
    QList<QList<Op>> pages;

    int pageCount() const { return int(pages.size()); }
    // Paints page (0-based) with the painter's origin at the paper corner, in device units.
    void paint(QPainter& painter, int page) const;
    // The plain text of a page, line by line (top to bottom, left to right).
    QString pageText(int page) const;
};

// Lays the report out over the datasets (all open). onPage(n) is called as page n (1-based)
// begins. Raises Exception naming a field, aggregate or connection that does not exist, before
// anything is laid out.
Document layout(const ReportDef& report, const DataSets& dataSets, const std::function<void(int)>& onPage = {});

} // namespace Report
