/*
 * Turns an expression such as "SUM(A) - COUNT(*)" into signed terms once, at construction, and
 * works out its value over the dataset's visible rows at every call, keeping no result between
 * calls. The constructor throws on an expression it cannot read in full, so Value starts from at
 * least one term. Value reads field values through the dataset's atRow and joins the terms from
 * left to right; Text only formats what Value returns.
 */
#include "platform/taggregate.h"
#include "database/money.h"
#include "platform/conversions.h"
#include "platform/exceptions.h"
#include "platform/tclientdataset.h"
#include <QRegularExpression>

using namespace FieldValues;

TAggregate::TAggregate(TClientDataSet* ds, const QString& name, const QString& expression)
    : m_ds(ds), m_name(name) {
    // Matches one term at the start of the text, with the blanks after it: group 1 is the sign,
    // group 2 the function, group 3 the field or *. "SUM (A) - SUM(B)" gives "SUM (A) " first and
    // leaves "- SUM(B)" for the next round.
    static const QRegularExpression term(
        QStringLiteral(R"(^\s*([+-])?\s*(sum|count)\s*\(\s*([^()\s]+)\s*\)\s*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString rest = expression;
    bool first = true;
    while (!rest.trimmed().isEmpty()) {
        const auto m = term.match(rest);
        // Only the first term may lack a sign, so "SUM(A) SUM(B)" is refused.
        if (!m.hasMatch() || (!first && m.captured(1).isEmpty()))
            throw EDatabaseError(QStringLiteral("Aggregate '%1': invalid expression \"%2\"").arg(name, expression));
        Term t;
        t.sign = m.captured(1) == u"-" ? -1 : 1;
        t.count = m.captured(2).compare(u"count", Qt::CaseInsensitive) == 0;
        t.field = m.captured(3) == u"*" ? QString() : m.captured(3);
        // A * is held as an empty field name, which COUNT takes and SUM does not.
        if (!t.count && t.field.isEmpty())
            throw EDatabaseError(QStringLiteral("Aggregate '%1': invalid expression \"%2\"").arg(name, expression));
        m_terms.push_back(t);
        rest = rest.mid(m.capturedLength(0));
        first = false;
    }
    if (m_terms.empty()) throw EDatabaseError(QStringLiteral("Aggregate '%1': empty expression").arg(name));
}

QVariant TAggregate::Value() const {
    if (!m_active || !m_ds->Active() || !m_ds->AggregatesActive()) return {};
    // RecordCount first fetches the packets still on the server, so the loops below run over the
    // whole result.
    const int n = m_ds->RecordCount();
    QVariant total;
    for (const Term& t : m_terms) {
        QVariant part;
        if (t.count) {
            qint64 c = 0;
            if (t.field.isEmpty()) c = n;
            else {
                const TField& f = m_ds->FieldByName(t.field);
                for (int r = 0; r < n; ++r) if (!m_ds->atRow(r, [&] { return f.IsNull(); })) ++c;
            }
            part = QVariant(c);
        } else {
            const TField& f = m_ds->FieldByName(t.field);
            Money money; qint64 integer = 0; double real = 0; bool any = false;
            for (int r = 0; r < n; ++r) {
                const QVariant v = m_ds->atRow(r, [&] { return f.RawValue(); });
                if (v.isNull()) continue;
                any = true;
                switch (f.DataType()) {
                case FieldType::Money: money += v.value<Money>(); break;
                case FieldType::Integer: integer += v.toLongLong(); break;
                case FieldType::Float: real += v.toDouble(); break;
                default:
                    throw EDatabaseError(QStringLiteral("Aggregate '%1': field '%2' cannot be summed").arg(m_name, f.FieldName()));
                }
            }
            if (!any) return {};   // a sum over no value is NULL, and so is the expression
            if (f.DataType() == FieldType::Money) part = QVariant::fromValue(money);
            else if (f.DataType() == FieldType::Integer) part = QVariant(integer);
            else part = QVariant(real);
        }
        if (t.sign < 0) {
            if (isMoney(part)) part = QVariant::fromValue(-part.value<Money>());
            else if (isFloatType(part)) part = QVariant(-part.toDouble());
            else part = QVariant(-part.toLongLong());
        }
        // The first term gives the total its type. No part is NULL here, as a sum without values
        // has already returned.
        if (total.isNull()) { total = part; continue; }
        // In a mixed expression money comes before float and float before integer: an integer 3
        // joins a money total as 3 whole units.
        if (isMoney(total) || isMoney(part)) {
            auto asMoney = [](const QVariant& v) { return isMoney(v) ? v.value<Money>() : Money::fromUnits(v.toLongLong()); };
            total = QVariant::fromValue(asMoney(total) + asMoney(part));
        } else if (isFloatType(total) || isFloatType(part)) {
            total = QVariant(total.toDouble() + part.toDouble());
        } else {
            total = QVariant(total.toLongLong() + part.toLongLong());
        }
    }
    return total;
}

QString TAggregate::Text() const {
    const QVariant v = Value();
    if (v.isNull()) return {};
    if (isMoney(v)) return m_displayFormat.isEmpty() ? v.value<Money>().toPlainString() : v.value<Money>().format(m_displayFormat);
    if (isFloatType(v)) return FloatToStr(v.toDouble());
    if (!m_displayFormat.isEmpty()) return Money::fromUnits(v.toLongLong()).format(m_displayFormat);
    return QString::number(v.toLongLong());
}
