#pragma once
// The report engine behind TRvProject: reads a project file of ours (plain text; the format is
// described in relatorios/README.md and at the top of every project file), lays a report out on
// A4 pages over the rows of its datasets, and paints the pages on any device (PDF, printer,
// preview image). Layout is done in millimetres once; painting scales to the device.
#include <QFont>
#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QPainter;
class TClientDataSet;

namespace Report {

struct Expr;   // a parsed expression of a template (inside its braces)

// A text with {expression} or {expression|format} parts.
struct Template {
    struct Part {
        QString literal;                 // used when expr is empty
        std::shared_ptr<const Expr> expr;
        QString format;
    };
    QList<Part> parts;
    QString source;
    bool isEmpty() const { return parts.isEmpty(); }
};

struct Style {
    bool bold = false;
    bool italic = false;
    double size = 0;                     // points; 0: the report's font size
    Qt::Alignment align = Qt::AlignLeft;
};

struct Element {
    enum Kind { Text, Value, Row, Rule, Space };
    Kind kind = Text;
    Template text;                       // Text: the line; Value: the value
    Template label;                      // Value: the label
    QList<Template> cells;               // Row: one per detail column
    Style style;
    double labelWidth = 45;              // Value: millimetres
    double amount = 0;                   // Space: millimetres; Rule: thickness in points
    int line = 0;
};

struct Band {
    QList<Element> elements;
    bool isEmpty() const { return elements.isEmpty(); }
};

struct Column {
    QString heading;
    Template value;
    double width = 30;                   // millimetres
    Qt::Alignment align = Qt::AlignLeft;
};

struct Group {
    Template key;                        // rows with the same key text make one group
    enum Order { FirstSeen, Ascending, Descending } order = FirstSeen;
    Band header, footer;
};

struct ReportDef {
    QString name;
    QString dataset;                     // the connection whose rows make the detail band
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 9;
    double margin = 15;                  // millimetres, every side
    Band title, header, detail, summary, footer;
    QList<Column> columns;
    std::optional<Group> group;
    QStringList connections;             // every connection the report reads (dataset first)
    int line = 0;
};

struct Project {
    QString fileName;
    QList<ReportDef> reports;
    const ReportDef* find(const QString& name) const;   // without regard to case
};

// Parses a project; raises Exception "<file>, linha <n>: <what>" on a malformed line.
Project parseProject(const QString& text, const QString& fileName);
// Reads and parses a project file (a path or a ":/" resource); raises Exception naming the file
// when it cannot be found or read.
Project loadProject(const QString& fileName);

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

// The datasets of a run, by connection name (without regard to case).
using DataSets = QHash<QString, TClientDataSet*>;

// Checks that every connection, field and aggregate the report names exists in the datasets
// (open, or with declared fields); raises Exception naming the first one that does not.
void check(const ReportDef& report, const DataSets& dataSets);

// Lays the report out over the datasets (all open). onPage(n) is called as page n (1-based)
// begins. Raises Exception naming a field, aggregate or connection that does not exist, before
// anything is laid out.
Document layout(const ReportDef& report, const DataSets& dataSets, const std::function<void(int)>& onPage = {});

} // namespace Report
