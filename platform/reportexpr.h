#pragma once
// The parsed form of an expression of a report template, shared by the parser that makes it and
// the evaluator that reads it.
#include <QString>
#include <memory>

namespace Report {

struct Expr {
    enum Kind { Number, Field, Page, Pages, Now, Today, RecNo, Sum, Count, CountAll, Agg, Add, Sub };
    Kind kind = Number;
    QString name;                        // field or aggregate
    QString conn;                        // another connection's field / aggregate ("" = the dataset)
    qint64 number = 0;
    std::shared_ptr<const Expr> a, b;
};

// The page number and count are known only when a page is painted: the layout holds markers.
inline const QChar kPageMarker(0xE000);
inline const QChar kPagesMarker(0xE001);

} // namespace Report
