#pragma once
// A report project as read from its file: reports of bands of elements, the detail columns and
// the optional group, with the templates ("text {expression|format}") already parsed.
#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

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

} // namespace Report
