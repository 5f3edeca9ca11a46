#pragma once
// The values of a report's templates over its datasets: fields of the current row or of another
// connection, sums and counts over a group or the whole report, aggregates, page numbers, the
// moment of the run; each written in its format.
#include "platform/reportdef.h"
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

class TClientDataSet;
class TField;

namespace Report {

// The datasets of a run, by connection name (without regard to case).
using DataSets = QHash<QString, TClientDataSet*>;

// Checks that every connection, field and aggregate the report names exists in the datasets
// (open, or with declared fields); raises Exception naming the first one that does not.
void check(const ReportDef& report, const DataSets& dataSets);

// A value and the text it shows when no format is given.
struct Value {
    QVariant v;
    QString text;          // the default text (fields: as the report shows them)
    bool hasText = false;
};

class Evaluator {
public:
    Evaluator(const ReportDef& r, const DataSets& sets);

    TClientDataSet* main() const { return m_main; }

    struct Ctx {
        int row = -1;                          // the row fields read (-1: none)
        const std::vector<int>* scope = nullptr;   // the rows sums and counts run over
        int recno = 0;
    };

    // The dataset of a connection; raises Exception naming a connection the run does not have.
    TClientDataSet* dataSet(const QString& conn) const;
    TField& field(TClientDataSet* ds, const QString& conn, const QString& name) const;

    // Checks every name the report reads, so a wrong one stops the run before any page.
    void check(const Expr& e) const;
    void check(const Template& t) const;
    void check(const Band& b) const;
    // Every name of the report.
    void checkNames() const;

    Value eval(const Expr& e, const Ctx& c) const;
    QString text(const Template& t, const Ctx& c) const;

private:
    static Value fieldValue(const TField& f);
    const std::vector<int>& rows(const Ctx& c) const;

    const ReportDef& m_report;
    const DataSets& m_sets;
    TClientDataSet* m_main = nullptr;
    QDateTime m_now = QDateTime::currentDateTime();
};

} // namespace Report
