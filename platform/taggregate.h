#pragma once
// An aggregate over the visible rows: SUM(field), COUNT(field) (non-NULL values), COUNT(*), or
// sums and differences of these ("SUM (TOTALRECEITAS) - SUM(TOTALDESPESAS)").
#include <QString>
#include <QVariant>
#include <vector>

class TClientDataSet;

class TAggregate {
public:
    TAggregate& setDisplayFormat(const QString& f) { m_displayFormat = f; return *this; }
    TAggregate& setActive(bool on) { m_active = on; return *this; }
    bool Active() const { return m_active; }
    // Money for sums of money fields, qint64 for counts and integer sums, double for float sums;
    // NULL while the dataset is closed, the aggregate is inactive, or a sum has no value to add.
    QVariant Value() const;
    // The value in the display format ("R$12.345,67"; an integer under a money pattern is taken as
    // whole units), plainly without one; "" for NULL.
    QString Text() const;

private:
    friend class TClientDataSet;
    struct Term { int sign; bool count; QString field; };   // empty field: COUNT(*)
    TAggregate(TClientDataSet* ds, const QString& name, const QString& expression);
    TClientDataSet* m_ds;
    QString m_name, m_displayFormat;
    bool m_active = true;
    std::vector<Term> m_terms;
};
