/*
 * Turns the expressions of a report's templates into printed text and checks beforehand that the
 * names in them exist. Evaluation takes two steps: eval gives a Value, raw data with sometimes a
 * ready text beside it, and formatValue turns that into a string, which text joins with the
 * literal parts. The row and the set of rows to total come in with the Ctx, while the main dataset
 * is resolved once at construction. checkNames walks the same templates without reading data, so a
 * wrong name throws before layout needs it.
 */
#include "platform/reportevaluator.h"
#include "database/errors.h"
#include "database/money.h"
#include "platform/tclientdataset.h"
#include "platform/reportexpr.h"

namespace Report {

namespace {

// A separator is what tells an amount from padded digits: "0.00" counts as money, "0000" does not.
bool isMoneyPattern(const QString& f) { return f.contains(u'.') || f.contains(u','); }

// Used when a value has no ready text, as with sums and differences. Null prints as nothing.
QString defaultText(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Money>()) return v.value<Money>().toCurrency();
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        // A time of exactly midnight is taken as a plain date, so 00:00:00 is not printed.
        return d.toString(d.time() == QTime(0, 0) ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3.
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.toString();
    }
}

// A format after "|": a money pattern, "money", a date-time pattern, "yes;no" for flags, or digits
// of a whole number ("0000" pads it, "#" prints zero blank).
QString formatValue(const Value& val, const QString& format) {
    const QVariant& v = val.v;
    if (format.isEmpty()) return val.hasText ? val.text : defaultText(v);
    if (v.isNull()) return {};
    const bool money = v.metaType() == QMetaType::fromType<Money>();
    const int id = v.metaType().id();
    const bool integer = id == QMetaType::LongLong || id == QMetaType::Int || id == QMetaType::UInt
        || id == QMetaType::ULongLong;
    // Text before the first ";" is for true, all that follows it for false; "yes;" therefore
    // prints nothing for false.
    if (id == QMetaType::Bool && format.contains(u';')) return v.toBool() ? format.section(u';', 0, 0) : format.section(u';', 1);
    if (format.compare(QLatin1String("money"), Qt::CaseInsensitive) == 0) {
        if (money) return v.value<Money>().toCurrency();
        if (integer) return Money::fromCents(v.toLongLong()).toCurrency();   // the database keeps cents
        return val.hasText ? val.text : defaultText(v);
    }
    if (money) return v.value<Money>().format(format);
    if (integer) {
        // A whole number under a money pattern is an amount in cents, the way the database keeps it.
        if (isMoneyPattern(format) || format.contains(QLatin1String("R$"))) return Money::fromCents(v.toLongLong()).format(format);
        // Digits: each "0" a digit always printed, each "#" one printed when there is one, so
        // "0000" pads rider 7 to "0007" and "#" leaves a zero (no rider) blank.
        bool digits = !format.isEmpty();
        for (QChar c : format) if (c != u'0' && c != u'#') digits = false;
        if (digits) {
            // Only the zeros set the width: 7 under "##00" gives "07", and a longer number is not
            // cut.
            const int width = int(format.count(u'0'));
            if (width == 0 && v.toLongLong() == 0) return {};
            return QStringLiteral("%1").arg(v.toLongLong(), width, 10, QLatin1Char('0'));
        }
        // A whole number under a format with any other character prints plainly, ignoring the
        // format.
        return QString::number(v.toLongLong());
    }
    if (id == QMetaType::QDateTime) return v.toDateTime().toString(format);
    if (id == QMetaType::QDate) return v.toDate().toString(format);
    if (id == QMetaType::QString) {
        // A date-time column of a dataset without declared fields arrives as the engine's text.
        const QDateTime d = dbvalue::toDateTime(v);
        // Text that does not parse as a date-time falls through and prints as it is.
        if (d.isValid()) return d.toString(format);
    }
    // A floating value is in whole currency units, unlike an integer, which is in cents: 12.5
    // becomes 1250 cents before formatting.
    if (id == QMetaType::Double && isMoneyPattern(format)) return Money::fromCents(qRound64(v.toDouble() * 100)).format(format);
    return val.hasText ? val.text : defaultText(v);
}

// Adds or subtracts two raw values; sign is 1 or -1. A null counts as zero beside a real value, so
// null minus 5 gives -5, but two nulls stay null and print blank.
QVariant add(const QVariant& a, const QVariant& b, int sign) {
    if (a.isNull()) return sign > 0 ? b : (b.isNull() ? b : add(QVariant(qint64(0)), b, sign));
    if (b.isNull()) return a;
    const auto moneyType = QMetaType::fromType<Money>();
    const bool am = a.metaType() == moneyType, bm = b.metaType() == moneyType;
    // As soon as one side is Money the other is converted to it: the integer 500 counts as 500
    // cents, the double 5.0 as 5.00 and so also 500 cents.
    auto asMoney = [&](const QVariant& v, bool isMoney) {
        if (isMoney) return v.value<Money>();
        if (v.metaType().id() == QMetaType::Double) return Money::fromCents(qRound64(v.toDouble() * 100));
        return Money::fromCents(v.toLongLong());
    };
    if (am || bm) return QVariant::fromValue(sign > 0 ? asMoney(a, am) + asMoney(b, bm) : asMoney(a, am) - asMoney(b, bm));
    if (a.metaType().id() == QMetaType::Double || b.metaType().id() == QMetaType::Double)
        return sign > 0 ? a.toDouble() + b.toDouble() : a.toDouble() - b.toDouble();
    return QVariant(sign > 0 ? a.toLongLong() + b.toLongLong() : a.toLongLong() - b.toLongLong());
}

} // namespace

Evaluator::Evaluator(const ReportDef& r, const DataSets& sets) : m_report(r), m_sets(sets) {
    m_main = dataSet(r.dataset);
}

TClientDataSet* Evaluator::dataSet(const QString& conn) const {
    for (auto it = m_sets.cbegin(); it != m_sets.cend(); ++it)
        if (it.key().compare(conn, Qt::CaseInsensitive) == 0) {
            // A connection listed with a null dataset is reported like a missing one, so callers
            // can use the returned pointer without testing it.
            if (!it.value()) break;
            return it.value();
        }
    throw Exception(QStringLiteral("Relatório \"%1\": a conexão \"%2\" não existe no projeto").arg(m_report.name, conn));
}

TField& Evaluator::field(TClientDataSet* ds, const QString& conn, const QString& name) const {
    if (TField* f = ds->FindField(name)) return *f;
    throw Exception(QStringLiteral("Relatório \"%1\": o campo \"%2\" não existe em %3")
                        .arg(m_report.name, name, conn.isEmpty() ? m_report.dataset : conn));
}

// Follows sums and differences down to their operands and looks up the names at the leaves.
// Numbers, page markers and dates have no name to look up. The first name not found throws.
void Evaluator::check(const Expr& e) const {
    switch (e.kind) {
    case Expr::Field: case Expr::Sum: case Expr::Count:
        field(e.conn.isEmpty() ? m_main : dataSet(e.conn), e.conn, e.name);
        break;
    case Expr::Agg: {
        TClientDataSet* ds = e.conn.isEmpty() ? m_main : dataSet(e.conn);
        if (!ds->FindAggregate(e.name))
            throw Exception(QStringLiteral("Relatório \"%1\": o agregado \"%2\" não existe em %3")
                                .arg(m_report.name, e.name, e.conn.isEmpty() ? m_report.dataset : e.conn));
        break;
    }
    case Expr::Add: case Expr::Sub: check(*e.a); check(*e.b); break;
    default: break;
    }
}

void Evaluator::check(const Template& t) const { for (const auto& p : t.parts) if (p.expr) check(*p.expr); }

void Evaluator::check(const Band& b) const {
    for (const Element& e : b.elements) { check(e.text); check(e.label); for (const auto& c : e.cells) check(c); }
}

void Evaluator::checkNames() const {
    const ReportDef& report = m_report;
    for (const QString& conn : report.connections) dataSet(conn);
    check(report.title);
    check(report.header);
    check(report.detail);
    check(report.summary);
    check(report.footer);
    for (const Column& c : report.columns) check(c.value);
    if (report.group) { check(report.group->key); check(report.group->header); check(report.group->footer); }
}

Value Evaluator::eval(const Expr& e, const Ctx& c) const {
    switch (e.kind) {
    case Expr::Number: return {QVariant(e.number), {}, false};
    // The total of pages is not known here, so both page expressions give marker text rather than
    // a number.
    case Expr::Page: return {QVariant(), QString(kPageMarker), true};
    case Expr::Pages: return {QVariant(), QString(kPagesMarker), true};
    case Expr::Now: return {QVariant(m_now), {}, false};
    case Expr::Today: return {QVariant(m_now.date()), {}, false};
    case Expr::RecNo: return {QVariant(qint64(c.recno)), {}, false};
    case Expr::Field: {
        if (!e.conn.isEmpty()) {
            TClientDataSet* ds = dataSet(e.conn);
            const TField& f = field(ds, e.conn, e.name);
            // A field of another connection is read at that dataset's current record, not at
            // c.row; an empty dataset gives a null value.
            if (ds->IsEmpty()) return {};
            return fieldValue(f);
        }
        const TField& f = field(m_main, {}, e.name);
        // A negative row means there is no current row, and the field prints blank. The lookup
        // comes first, so an unknown name still throws.
        if (c.row < 0) return {};
        return m_main->atRow(c.row, [&] { return fieldValue(f); });
    }
    case Expr::Sum: {
        const TField& f = field(m_main, {}, e.name);
        QVariant total;
        // The total starts as a zero of the field's own type, so with no rows, or only nulls, it
        // is a typed zero and not null. Amounts of 10.00, null and 5.50 give 15.50.
        switch (f.DataType()) {
        case FieldType::Money: total = QVariant::fromValue(Money()); break;
        case FieldType::Integer: total = QVariant(qint64(0)); break;
        case FieldType::Float: total = QVariant(0.0); break;
        default:
            throw Exception(QStringLiteral("Relatório \"%1\": o campo \"%2\" não é numérico e não pode ser somado")
                                .arg(m_report.name, f.FieldName()));
        }
        for (int r : rows(c)) {
            const QVariant v = m_main->atRow(r, [&] { return f.RawValue(); });
            if (!v.isNull()) total = add(total, v, 1);
        }
        return {total, {}, false};
    }
    case Expr::Count: {
        const TField& f = field(m_main, {}, e.name);
        qint64 n = 0;
        // Counts rows where the field has a value; CountAll below counts nulls too.
        for (int r : rows(c)) if (!m_main->atRow(r, [&] { return f.IsNull(); })) ++n;
        return {QVariant(n), {}, false};
    }
    case Expr::CountAll: return {QVariant(qint64(rows(c).size())), {}, false};
    case Expr::Agg: {
        TClientDataSet* ds = e.conn.isEmpty() ? m_main : dataSet(e.conn);
        return {ds->AggregateByName(e.name).Value(), {}, false};
    }
    case Expr::Add: case Expr::Sub:
        // Only the raw values take part, so the display text of the operands is dropped and the
        // result is formatted anew.
        return {add(eval(*e.a, c).v, eval(*e.b, c).v, e.kind == Expr::Add ? 1 : -1), {}, false};
    }
    return {};
}

QString Evaluator::text(const Template& t, const Ctx& c) const {
    QString out;
    for (const auto& p : t.parts) out += p.expr ? formatValue(eval(*p.expr, c), p.format) : p.literal;
    return out;
}

// Keeps the raw value for arithmetic and explicit formats, and the text for templates without a
// format. Money skips DisplayText so that a field and a computed amount print alike.
Value Evaluator::fieldValue(const TField& f) {
    const QVariant v = f.RawValue();
    if (v.isNull()) return {};
    if (f.DataType() == FieldType::Money) return {v, v.value<Money>().toCurrency(), true};
    return {v, f.DisplayText(), true};
}

// Without a scope the list is empty, so sums and counts give zero. The empty list is static
// because a reference to it is returned.
const std::vector<int>& Evaluator::rows(const Ctx& c) const {
    static const std::vector<int> none;
    return c.scope ? *c.scope : none;
}

// Building the Evaluator already throws if the report's main dataset is missing; checkNames then
// covers the rest.
void check(const ReportDef& report, const DataSets& dataSets) {
    Evaluator(report, dataSets).checkNames();
}

} // namespace Report
