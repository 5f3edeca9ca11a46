/*
 * Keeps the result of a query or procedure in memory, lets it be browsed, filtered, searched and
 * edited, and writes the changes back in one transaction. Open converts the engine's values to the
 * storage form of each field, and m_visible then maps cursor positions to the rows that pass the
 * filter. Fields hold no value of their own: they read and write through the dataset, which picks
 * the peeked row, the edit buffer or the current row. Edits go to the buffer, Post moves them into
 * the rows and marks the change, and ApplyUpdates replays the marked changes in order. Aggregates
 * and calculated fields are worked out from the same rows on demand.
 */
#include "platform/dataset.h"
#include "database/procedures.h"
#include "platform/conversions.h"
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Covers the integer widths a driver may deliver, so callers can read them all with toLongLong.
// Bool is left out on purpose of the callers, which test for it separately and store it as
// Boolean.
bool isIntegerType(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}
bool isFloatType(const QVariant& v) {
    const int id = v.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float;
}
bool isMoney(const QVariant& v) { return v.metaType() == QMetaType::fromType<Money>(); }

QString typeName(FieldType t) {
    switch (t) {
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::Text: return QStringLiteral("String");
    case FieldType::Money: return QStringLiteral("Currency");
    case FieldType::DateTime: return QStringLiteral("DateTime");
    case FieldType::Date: return QStringLiteral("Date");
    case FieldType::Float: return QStringLiteral("Float");
    case FieldType::Blob: return QStringLiteral("Blob");
    case FieldType::Boolean: return QStringLiteral("Boolean");
    }
    return {};
}

// The day-first form with seconds written here is the first one parseDateTimeText tries, so a
// date-time turned into text can be read back. Unlike TField::formatText, the time is written at
// midnight too: 05/03/2024 00:00:00.
QString variantText(const QVariant& v) {
    if (isMoney(v)) return v.value<Money>().toPlainString();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (isFloatType(v)) return FloatToStr(v.toDouble());
    return v.toString();
}

// The first format that fits the whole text wins, and day-first forms come before year-first ones:
// 05/03/2024 is 5 March. A text without a time gets midnight. An empty text or one that fits no
// format gives an invalid QDateTime, which the callers must test.
QDateTime parseDateTimeText(const QString& raw) {
    const QString t = raw.trimmed();
    static const char* const formats[] = {
        "dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "dd/MM/yyyy", "d/M/yyyy H:mm:ss", "d/M/yyyy",
        "yyyy-MM-dd hh:mm:ss", "yyyy-MM-ddThh:mm:ss", "yyyy-MM-dd hh:mm:ss.zzz", "yyyy-MM-dd",
        "yyyy/MM/dd hh:mm:ss", "yyyy/MM/dd"};
    for (const char* f : formats) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    return {};
}

// Answers nullopt for an unknown word instead of guessing, because the callers differ: fromEngine
// falls back on QVariant's own rule, convertToFieldType raises an error.
std::optional<bool> parseBool(const QString& raw) {
    const QString t = raw.trimmed().toLower();
    if (t == u"true" || t == u"t" || t == u"1" || t == u"yes") return true;
    if (t == u"false" || t == u"f" || t == u"0" || t == u"no") return false;
    return std::nullopt;
}

// Engine values (as the database returned them) to the storage form of a field type.
QVariant fromEngine(const QVariant& v, FieldType type, const QString& field) {
    // NULL is kept as an empty QVariant for every field type, so isNull is the one test for it
    // throughout the dataset.
    if (v.isNull()) return {};
    switch (type) {
    case FieldType::Integer: {
        if (isIntegerType(v)) return QVariant(v.toLongLong());
        if (v.metaType().id() == QMetaType::Bool) return QVariant(qint64(v.toBool() ? 1 : 0));
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok) return QVariant(n);
        // A text that is no whole number gets a second try as a decimal and is rounded: "12.5"
        // fails toLongLong, reads as 12.5 and is stored as 13.
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok) return QVariant(qint64(std::llround(d)));
        throw EConvertError(QStringLiteral("Field '%1': '%2' is not a valid integer value").arg(field, v.toString()));
    }
    case FieldType::Text: return QVariant(variantText(v));
    case FieldType::Money: return QVariant::fromValue(dbvalue::toMoney(v));
    case FieldType::DateTime: {
        const QDateTime d = dbvalue::toDateTime(v);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case FieldType::Date: {
        const QDate d = dbvalue::toDate(v);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case FieldType::Float: return QVariant(v.toDouble());
    case FieldType::Blob: return QVariant(v.toByteArray());
    case FieldType::Boolean: {
        if (v.metaType().id() == QMetaType::Bool || isIntegerType(v)) return QVariant(v.toBool());
        if (auto b = parseBool(v.toString())) return QVariant(*b);
        // Reached for words parseBool does not know. QVariant::toBool then gives false for an
        // empty text and true for a text such as "x".
        return QVariant(v.toBool());
    }
    }
    return v;
}

// Gives the field type that a bare value suggests, for columns without declared fields and for
// parameters. Any type not listed, a QString among them, becomes Text.
FieldType typeOfValue(const QVariant& v) {
    if (isIntegerType(v)) return FieldType::Integer;
    if (isFloatType(v)) return FieldType::Float;
    if (isMoney(v)) return FieldType::Money;
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: return FieldType::DateTime;
    case QMetaType::QDate: return FieldType::Date;
    case QMetaType::Bool: return FieldType::Boolean;
    case QMetaType::QByteArray: return FieldType::Blob;
    default: return FieldType::Text;
    }
}

// SQLite gives date-times as texts: a column whose every value has that form is a date-time, as
// PostgreSQL's timestamps are.
bool looksLikeDateTimes(const ResultSet& rs, int column) {
    static const QRegularExpression form(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}[ T]\d{2}:\d{2}:\d{2}$)"));
    bool any = false;
    for (const QVariantList& row : rs.rows) {
        const QVariant v = row.value(column);
        // A NULL says nothing about the form of the column, so it is passed over. If no value
        // remains, any stays false and the column is left as text.
        if (v.isNull()) continue;
        if (v.metaType().id() != QMetaType::QString || !form.match(v.toString()).hasMatch()) return false;
        any = true;
    }
    return any;
}

// Equality for stored values: two NULLs are equal, a NULL and a value are not. Integers of
// different widths are compared as 64-bit numbers, and money equals only money. Post uses this to
// see whether a row changed and ApplyUpdates to choose the columns to write, so a wrong
// "different" here would cause needless updates.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (isMoney(a) || isMoney(b)) return isMoney(a) && isMoney(b) && a.value<Money>() == b.value<Money>();
    if (isIntegerType(a) && isIntegerType(b)) return a.toLongLong() == b.toLongLong();
    if (a.metaType() != b.metaType()) return false;
    return a == b;
}

// Doubles any quote inside the name, as SQL asks for in a quoted identifier: a"b becomes "a""b".
QString quoted(const QString& column) {
    QString c = column;
    c.replace(u'"', QStringLiteral("\"\""));
    return u'"' + c + u'"';
}

QString fieldNotFound(const QObject* ds, const QString& name) {
    const QString prefix = ds->objectName().isEmpty() ? QString() : ds->objectName() + QStringLiteral(": ");
    return prefix + QStringLiteral("Field '%1' not found").arg(name);
}

} // namespace

// Converts a value given by the program or the user to the storage form of a field type. It is
// stricter than fromEngine: where a kind of value does not fit the type it raises EConvertError,
// with what as the field name in the message. NULL passes through for every type.
QVariant convertToFieldType(const QVariant& v, FieldType type, const QString& what) {
    if (v.isNull()) return {};
    const bool text = v.metaType().id() == QMetaType::QString;
    // Declared to return QVariant although it always throws, so that each case can end in "return
    // fail()".
    auto fail = [&]() -> QVariant {
        throw EConvertError(QStringLiteral("Could not convert '%1' to %2 for '%3'").arg(variantText(v), typeName(type), what));
    };
    switch (type) {
    case FieldType::Integer:
        if (isIntegerType(v)) return QVariant(v.toLongLong());
        // Text must be a whole number here: "12.5" raises, whereas the double 12.5 two lines below
        // is rounded to 13.
        if (text) return QVariant(StrToInt64(v.toString()));
        if (isFloatType(v)) return QVariant(qint64(std::llround(v.toDouble())));
        // Rounds cents to whole units, halves away from zero. 150 cents give (150 + 50) / 100 = 2
        // and 149 give 1; -150 is negated first and gives -2, because integer division cuts toward
        // zero.
        if (isMoney(v)) { const qint64 c = v.value<Money>().cents(); return QVariant(qint64(c >= 0 ? (c + 50) / 100 : -((-c + 50) / 100))); }
        if (v.metaType().id() == QMetaType::Bool) return QVariant(qint64(v.toBool() ? 1 : 0));
        return fail();
    case FieldType::Text:
        return QVariant(variantText(v));
    case FieldType::Money:
        if (isMoney(v)) return v;
        // An integer counts as whole units here, so 5 becomes 5,00. TField::AsMoney takes another
        // way for Integer fields.
        if (isIntegerType(v)) return QVariant::fromValue(Money::fromUnits(v.toLongLong()));
        if (text) return QVariant::fromValue(StrToMoney(v.toString()));
        // The product is rounded, not cut, because it can fall just below the cent: 0.29 * 100.0
        // is 28.999999999999996 and must give 29.
        if (isFloatType(v)) return QVariant::fromValue(Money::fromCents(std::llround(v.toDouble() * 100.0)));
        return fail();
    case FieldType::DateTime: {
        if (v.metaType().id() == QMetaType::QDateTime) return v;
        if (v.metaType().id() == QMetaType::QDate) return QVariant(QDateTime(v.toDate(), QTime(0, 0)));
        if (text) {
            const QDateTime d = parseDateTimeText(v.toString());
            if (!d.isValid()) throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(v.toString()));
            return QVariant(d);
        }
        return fail();
    }
    case FieldType::Date: {
        if (v.metaType().id() == QMetaType::QDate) return v;
        // The time of day is dropped; the text case below does the same through date().
        if (v.metaType().id() == QMetaType::QDateTime) return QVariant(v.toDateTime().date());
        if (text) {
            const QDateTime d = parseDateTimeText(v.toString());
            if (!d.isValid()) throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(v.toString()));
            return QVariant(d.date());
        }
        return fail();
    }
    case FieldType::Float:
        if (isIntegerType(v) || isFloatType(v)) return QVariant(v.toDouble());
        if (text) return QVariant(StrToFloat(v.toString()));
        if (isMoney(v)) return QVariant(double(v.value<Money>().cents()) / 100.0);
        return fail();
    case FieldType::Blob:
        return QVariant(v.toByteArray());
    case FieldType::Boolean:
        if (v.metaType().id() == QMetaType::Bool) return v;
        if (isIntegerType(v)) return QVariant(v.toLongLong() != 0);
        if (text) {
            if (auto b = parseBool(v.toString())) return QVariant(*b);
            throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(v.toString()));
        }
        return fail();
    }
    return v;
}

// ---------------------------------------------------------------------------------------------
// Parameters

void TParam::setValue(const QVariant& v) {
    // A non-NULL value also sets the parameter's type. Setting NULL keeps the type it had, since
    // NULL gives no hint of one.
    m_value = v;
    if (!v.isNull()) m_type = typeOfValue(v);
}

QString TParam::AsString() const { return m_value.isNull() ? QString() : variantText(m_value); }
// NULL reads as 0. A text value must be a whole number, otherwise the conversion raises an error
// with the parameter's name.
qint64 TParam::AsInteger() const {
    if (m_value.isNull()) return 0;
    return convertToFieldType(m_value, FieldType::Integer, m_name).toLongLong();
}

namespace {
// Lets "@id" and "id" name the same parameter, so lookups work with either spelling.
QString bareName(const QString& n) { return n.startsWith(u'@') ? n.mid(1) : n; }
}

TParam& TParams::operator[](int i) {
    // The range is checked while i is still signed; a negative index cast to size_t would become a
    // huge one.
    if (i < 0 || i >= Count()) throw EDatabaseError(QStringLiteral("Parameter index %1 out of range").arg(i));
    return *m_items[size_t(i)];
}
// The const overloads share the lookup of the non-const ones through const_cast; the lookup itself
// changes nothing.
const TParam& TParams::operator[](int i) const { return const_cast<TParams&>(*this)[i]; }

// Names are compared without regard to case, outer blanks or a leading "@". Answers nullptr when
// there is none, while ParamByName raises an error.
TParam* TParams::FindParam(const QString& name) {
    const QString n = bareName(name.trimmed());
    for (auto& p : m_items)
        if (bareName(p->Name()).compare(n, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}
const TParam* TParams::FindParam(const QString& name) const { return const_cast<TParams&>(*this).FindParam(name); }

TParam& TParams::ParamByName(const QString& name) {
    if (TParam* p = FindParam(name)) return *p;
    throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}
const TParam& TParams::ParamByName(const QString& name) const { return const_cast<TParams&>(*this).ParamByName(name); }

// A name that already exists is given the new type instead of being added twice. The items are
// held by unique_ptr, so a returned reference stays good when the vector grows; Reset can still
// end it.
TParam& TParams::CreateParam(const QString& name, FieldType type) {
    if (TParam* p = FindParam(name)) { p->setDataType(type); return *p; }
    m_items.push_back(std::make_unique<TParam>(name, type));
    return *m_items.back();
}

void TParams::AssignValues(const TParams& other) {
    // Only parameters found in both lists are touched, and the whole parameter is assigned, not
    // just its value. Those missing from other stay as they are.
    for (auto& p : m_items)
        if (const TParam* o = other.FindParam(p->Name())) *p = *o;
}

// Rebuilds the list in the order of names but moves over the parameters that already existed, so
// values set before a change of the command text survive. With a and b present and names b, c, the
// result is the old b and a new c, and a is destroyed.
void TParams::Reset(const QStringList& names) {
    std::vector<std::unique_ptr<TParam>> next;
    for (const QString& n : names) {
        std::unique_ptr<TParam> p;
        // An entry already moved out is a null pointer, hence the test of old before its name is
        // read.
        for (auto& old : m_items)
            if (old && bareName(old->Name()).compare(bareName(n), Qt::CaseInsensitive) == 0) { p = std::move(old); break; }
        if (!p) p = std::make_unique<TParam>(n);
        next.push_back(std::move(p));
    }
    m_items = std::move(next);
}

QVariantList TParams::values() const {
    QVariantList out;
    for (auto& p : m_items) out << p->Value();
    return out;
}

// Scans the statement once and collects the names after ":", each once without regard to case, in
// order of first appearance. Colons in quotes, in comments and in casts are skipped. From "where a
// = :id and b = ':x' and c = d::text or e = :ID" it takes just "id".
QStringList parseParamNames(const QString& sql) {
    QStringList names;
    const int n = int(sql.size());
    QChar quote;
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            // A doubled quote needs no special case: the first one closes the literal and the next
            // opens it again, so 'it''s :x' is skipped as a whole.
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') { quote = c; continue; }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {   // a comment up to the line's end
            const int end = int(sql.indexOf(u'\n', i));
            // Stops on the line break itself, and the loop's ++i steps past it. A comment without
            // a line break ends the scan.
            i = end < 0 ? n : end;
            continue;
        }
        if (c != u':') continue;
        // Steps over the second colon as well; otherwise "::text" would be read as the parameter
        // "text".
        if (i + 1 < n && sql[i + 1] == u':') { ++i; continue; }   // a cast
        int j = i + 1;
        // A name must start with a letter or an underscore, so the ":30" of an unquoted 10:30 is
        // no parameter.
        if (j >= n || !(sql[j].isLetter() || sql[j] == u'_')) continue;
        while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_')) ++j;
        const QString name = sql.mid(i + 1, j - i - 1);
        if (!names.contains(name, Qt::CaseInsensitive)) names << name;
        // Goes back by one because the loop's ++i follows; the character after the name is
        // examined next.
        i = j - 1;
    }
    return names;
}

// ---------------------------------------------------------------------------------------------
// Fields

Qt::Alignment TField::Alignment() const {
    if (m_alignmentSet) return m_alignment;
    switch (m_type) {
    case FieldType::Integer: case FieldType::Money: case FieldType::Float:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Every way of reading a field ends here, so its answer depends on the dataset's state: a peeked
// row, the edit buffer or the current row. A closed dataset raises an error.
QVariant TField::RawValue() const { return m_ds->readField(*this); }
bool TField::IsNull() const { return RawValue().isNull(); }

// Refuses NULL, unlike the As... readers, which turn it into zero, false or an empty value. Use it
// where a missing value must not pass unnoticed.
QVariant TField::Value() const {
    const QVariant v = RawValue();
    if (v.isNull())
        throw EConvertError(QStringLiteral("Field '%1' holds no value (Null) and cannot be read as %2").arg(m_name, typeName(m_type)));
    return v;
}

// Shared by AsString (display false) and DisplayText (display true). The two differ in just two
// types: an Integer uses its display format, and a Money its currency form, for display alone. The
// display format of a Money or date field applies to both.
QString TField::formatText(const QVariant& v, bool display) const {
    if (v.isNull()) return {};
    switch (m_type) {
    case FieldType::Integer:
        // Integers borrow Money's formatter by way of whole units, so both types take the same
        // kind of display format.
        if (display && !m_displayFormat.isEmpty()) return Money::fromUnits(v.toLongLong()).format(m_displayFormat);
        return QString::number(v.toLongLong());
    case FieldType::Money: {
        const Money m = v.value<Money>();
        if (!m_displayFormat.isEmpty()) return m.format(m_displayFormat);
        if (display && m_currency) return m.toCurrency();
        return m.toPlainString();
    }
    case FieldType::DateTime: {
        const QDateTime d = v.toDateTime();
        if (!m_displayFormat.isEmpty()) return d.toString(m_displayFormat);
        // The platform's default leaves the time out at midnight exactly.
        if (d.time() == QTime(0, 0)) return d.toString(QStringLiteral("dd/MM/yyyy"));
        return d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case FieldType::Date:
        return v.toDate().toString(m_displayFormat.isEmpty() ? QStringLiteral("dd/MM/yyyy") : m_displayFormat);
    case FieldType::Float:
        return FloatToStr(v.toDouble());
    case FieldType::Boolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Blob:
        return QString::fromUtf8(v.toByteArray());
    case FieldType::Text:
        return v.toString();
    }
    return v.toString();
}

QString TField::AsString() const { return formatText(RawValue(), false); }
QString TField::DisplayText() const { return formatText(RawValue(), true); }

qint64 TField::AsInteger() const {
    const QVariant v = RawValue();
    if (v.isNull()) return 0;
    return convertToFieldType(v, FieldType::Integer, m_name).toLongLong();
}

Money TField::AsMoney() const {
    const QVariant v = RawValue();
    if (v.isNull()) return {};
    // Goes round convertToFieldType, which would take the integer as whole units and make 1234
    // into 1234,00.
    if (m_type == FieldType::Integer) return dbvalue::toMoney(v);   // a money column read as cents
    return convertToFieldType(v, FieldType::Money, m_name).value<Money>();
}

QDateTime TField::AsDateTime() const {
    const QVariant v = RawValue();
    if (v.isNull()) return {};
    // A text column may hold the engine's form of a date-time, so that reading is tried first. If
    // it fails, convertToFieldType tries its list of formats and raises an error when none fits.
    if (m_type == FieldType::Text) {
        const QDateTime d = dbvalue::toDateTime(v);
        if (d.isValid()) return d;
    }
    return convertToFieldType(v, FieldType::DateTime, m_name).toDateTime();
}

QDate TField::AsDate() const {
    const QDateTime d = AsDateTime();
    return d.isValid() ? d.date() : QDate();
}

double TField::AsFloat() const {
    const QVariant v = RawValue();
    if (v.isNull()) return 0;
    return convertToFieldType(v, FieldType::Float, m_name).toDouble();
}

bool TField::AsBoolean() const {
    const QVariant v = RawValue();
    if (v.isNull()) return false;
    return convertToFieldType(v, FieldType::Boolean, m_name).toBool();
}

void TField::setValue(const QVariant& v) { m_ds->writeField(*this, v); }
// An empty text becomes NULL rather than an empty value. So clearing a number or date box does not
// fail on conversion, and Post sees a required field left blank as missing.
void TField::setAsString(const QString& s) { setValue(s.isEmpty() ? QVariant() : QVariant(s)); }

// ---------------------------------------------------------------------------------------------
// Aggregates

TAggregate::TAggregate(TClientDataSet* ds, const QString& name, const QString& expression)
    : m_ds(ds), m_name(name), m_expression(expression) {
    // Matches one term at the start of the rest: an optional sign, then sum or count of a single
    // name or "*". Arithmetic inside the brackets does not match and is refused.
    static const QRegularExpression term(
        QStringLiteral(R"(^\s*([+-])?\s*(sum|count)\s*\(\s*([^()\s]+)\s*\)\s*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString rest = expression;
    bool first = true;
    // Takes terms off the front until nothing is left. "sum(a) - count(*)" gives the terms +sum of
    // a and -count of all rows. Only the first term may lack a sign, so "sum(a) sum(b)" raises an
    // error.
    while (!rest.trimmed().isEmpty()) {
        const auto m = term.match(rest);
        if (!m.hasMatch() || (!first && m.captured(1).isEmpty()))
            throw EDatabaseError(QStringLiteral("Aggregate '%1': invalid expression \"%2\"").arg(name, expression));
        Term t;
        t.sign = m.captured(1) == u"-" ? -1 : 1;
        t.count = m.captured(2).compare(u"count", Qt::CaseInsensitive) == 0;
        t.field = m.captured(3) == u"*" ? QString() : m.captured(3);
        // "*" was stored as an empty name, which makes sense for count alone; sum(*) is refused
        // here.
        if (!t.count && t.field.isEmpty())
            throw EDatabaseError(QStringLiteral("Aggregate '%1': invalid expression \"%2\"").arg(name, expression));
        m_terms.push_back(t);
        rest = rest.mid(m.capturedLength(0));
        first = false;
    }
    if (m_terms.empty()) throw EDatabaseError(QStringLiteral("Aggregate '%1': empty expression").arg(name));
}

// Worked out anew over the dataset's records at each call, with nothing cached, so it follows
// edits and filters but costs a pass over the rows for each term that names a field. An inactive
// aggregate, a closed dataset or aggregates switched off give an empty value.
QVariant TAggregate::Value() const {
    if (!m_active || !m_ds->Active() || !m_ds->AggregatesActive()) return {};
    const int n = m_ds->RecordCount();
    QVariant total;
    for (const Term& t : m_terms) {
        QVariant part;
        if (t.count) {
            qint64 c = 0;
            // count(*) takes the number of records; count of a field leaves out the rows where
            // that field is NULL and gives 0, not NULL, when there are none.
            if (t.field.isEmpty()) c = n;
            else {
                const TField& f = m_ds->FieldByName(t.field);
                for (int r = 0; r < n; ++r) if (!m_ds->atRow(r, [&] { return f.IsNull(); })) ++c;
            }
            part = QVariant(c);
        } else {
            const TField& f = m_ds->FieldByName(t.field);
            // One accumulator for each type, so that money and integers are added up exactly and
            // doubles come in for Float fields alone.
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
        // The sign is applied within the part's own type, which keeps a money term exact.
        if (t.sign < 0) {
            if (isMoney(part)) part = QVariant::fromValue(-part.value<Money>());
            else if (isFloatType(part)) part = QVariant(-part.toDouble());
            else part = QVariant(-part.toLongLong());
        }
        if (total.isNull()) { total = part; continue; }
        if (isMoney(total) || isMoney(part)) {
            // When money meets a whole number, the number counts as units: a sum of 10,50 minus a
            // count of 2 gives 8,50.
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

// Empty for NULL. A display format applies to money and whole numbers, the latter through Money's
// formatter; doubles are written in the general form.
QString TAggregate::Text() const {
    const QVariant v = Value();
    if (v.isNull()) return {};
    if (isMoney(v)) return m_displayFormat.isEmpty() ? v.value<Money>().toPlainString() : v.value<Money>().format(m_displayFormat);
    if (isFloatType(v)) return FloatToStr(v.toDouble());
    if (!m_displayFormat.isEmpty()) return Money::fromUnits(v.toLongLong()).format(m_displayFormat);
    return QString::number(v.toLongLong());
}

// ---------------------------------------------------------------------------------------------
// The dataset

TClientDataSet::TClientDataSet(QObject* parent) : QObject(parent) {}
TClientDataSet::TClientDataSet(Database* db, const QString& commandText, QObject* parent)
    : QObject(parent), m_db(db) { setCommandText(commandText); }
TClientDataSet::~TClientDataSet() = default;

// Both the procedure parse and the parameter list must follow the text, so every change of it has
// to pass here. Parameters whose names occur in the new text keep their values. Rows already
// loaded stay until the dataset is closed and opened again.
void TClientDataSet::setCommandText(const QString& text) {
    m_commandText = text;
    parseCommand();
    m_params.Reset(parseParamNames(text));
}

// Decides by shape alone whether the text is a procedure call or an SQL statement. "sp_x :a, :b"
// and "exec sp_x 'a', 5" are calls; "select 1" is not, because a literal argument is accepted only
// after exec or execute.
void TClientDataSet::parseCommand() {
    // Cleared first, so that each early return below leaves the command marked as a plain
    // statement.
    m_isProc = false;
    m_procName.clear();
    m_procArgs.clear();
    static const QRegularExpression head(
        QStringLiteral(R"(^\s*(?:(exec|execute)\s+)?([A-Za-z_#][\w.#$]*)\s*(.*?)\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = head.match(m_commandText);
    if (!m.hasMatch()) return;
    const bool exec = !m.captured(1).isEmpty();
    const QString name = m.captured(2);
    const QString rest = m.captured(3);
    QStringList args;
    if (!rest.isEmpty()) {
        static const QRegularExpression paramRef(QStringLiteral(R"(^:[A-Za-z_]\w*$)"));
        static const QRegularExpression literal(QStringLiteral(R"(^('[^']*'|-?\d+|null)$)"), QRegularExpression::CaseInsensitiveOption);
        for (const QString& part : rest.split(u',')) {
            const QString a = part.trimmed();
            const bool ok = paramRef.match(a).hasMatch() || (exec && literal.match(a).hasMatch());
            if (!ok) return;   // not a list of arguments: a statement
            args << a;
        }
    }
    // One identifier, optionally followed by ":a, :b": a procedure call (a statement never has that
    // shape). A schema prefix ("DBO.") is dropped when only the bare name is known.
    QString procName = name;
    // The full name is tried first. The prefix goes only when the registry does not know
    // "DBO.sp_x" but does know "sp_x"; a name unknown in both forms is kept whole and still
    // treated as a call.
    const auto& registry = ProcedureRegistry::instance();
    if (!registry.find(procName) && procName.contains(u'.')) {
        const QString bare = procName.mid(procName.lastIndexOf(u'.') + 1);
        if (registry.find(bare)) procName = bare;
    }
    m_isProc = true;
    m_procName = procName;
    m_procArgs = args;
    Q_UNUSED(exec);
}

// Builds the values in the order of the call text, since the procedure is called by position. A
// parameter written twice is passed twice. The four cases match what parseCommand lets through, so
// the last one sees whole numbers only.
QVariantList TClientDataSet::procedureArguments() const {
    QVariantList values;
    for (const QString& a : m_procArgs) {
        if (a.startsWith(u':')) values << m_params.ParamByName(a.mid(1)).Value();
        else if (a.startsWith(u'\'')) values << QVariant(a.mid(1, a.size() - 2));
        else if (a.compare(u"null", Qt::CaseInsensitive) == 0) values << QVariant();
        else values << QVariant(a.toLongLong());
    }
    return values;
}

ResultSet TClientDataSet::runCommand() {
    if (!m_db) throw EDatabaseError(QStringLiteral("%1: no database connection").arg(objectName()));
    if (m_commandText.trimmed().isEmpty()) throw EDatabaseError(QStringLiteral("%1: no command text").arg(objectName()));
    // Procedures take their values by position, statements by name; the two kinds of command part
    // here.
    if (m_isProc) return m_db->callPositional(m_procName, procedureArguments());
    SqlParams p;
    for (int i = 0; i < m_params.Count(); ++i) p.set(m_params[i].Name(), m_params[i].Value());
    return m_db->query(m_commandText, p);
}

// Runs the command without opening the dataset or touching loaded rows. A procedure's result set
// is dropped and 0 returned; a statement returns what exec reports.
int TClientDataSet::Execute() {
    if (!m_db) throw EDatabaseError(QStringLiteral("%1: no database connection").arg(objectName()));
    if (m_isProc) { m_db->callPositional(m_procName, procedureArguments()); return 0; }
    SqlParams p;
    for (int i = 0; i < m_params.Count(); ++i) p.set(m_params[i].Name(), m_params[i].Value());
    return m_db->exec(m_commandText, p);
}

TField& TClientDataSet::addField(const QString& name, FieldType type, int size) {
    // Row values are stored by field position, so a field added while rows are loaded would have
    // no slot in them.
    if (Active()) throw EDatabaseError(QStringLiteral("%1: fields cannot be added to an open dataset").arg(objectName()));
    if (FindField(name)) throw EDatabaseError(QStringLiteral("%1: duplicate field name '%2'").arg(objectName(), name));
    // Fields are held by unique_ptr, so a returned reference stays valid when more fields are
    // added and the vector grows.
    m_fields.push_back(std::unique_ptr<TField>(new TField(this, name, type)));
    TField& f = *m_fields.back();
    f.m_index = int(m_fields.size()) - 1;
    f.m_size = size;
    return f;
}

TField& TClientDataSet::addCalculatedField(const QString& name, FieldType type, int size) {
    TField& f = addField(name, type, size);
    f.m_calculated = true;
    return f;
}

TField& TClientDataSet::Fields(int i) const {
    if (i < 0 || i >= FieldCount()) throw EDatabaseError(QStringLiteral("%1: field index %2 out of range").arg(objectName()).arg(i));
    return *m_fields[size_t(i)];
}

// Compares without regard to case or outer blanks and answers nullptr for an unknown name;
// FieldByName raises an error instead.
TField* TClientDataSet::FindField(const QString& name) const {
    const QString n = name.trimmed();
    for (auto& f : m_fields)
        if (f->m_name.compare(n, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

TField& TClientDataSet::FieldByName(const QString& name) const {
    if (TField* f = FindField(name)) return *f;
    throw EDatabaseError(fieldNotFound(this, name));
}

TAggregate& TClientDataSet::addAggregate(const QString& name, const QString& expression, const QString& displayFormat) {
    // The expression is parsed in the constructor, so an invalid one throws before anything is
    // added to the list.
    auto a = std::unique_ptr<TAggregate>(new TAggregate(this, name, expression));
    a->m_displayFormat = displayFormat;
    m_aggregates.push_back(std::move(a));
    return *m_aggregates.back();
}

TAggregate* TClientDataSet::FindAggregate(const QString& name) const {
    for (auto& a : m_aggregates)
        if (a->m_name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return a.get();
    return nullptr;
}

TAggregate& TClientDataSet::AggregateByName(const QString& name) const {
    if (TAggregate* a = FindAggregate(name)) return *a;
    throw EDatabaseError(QStringLiteral("%1: aggregate '%2' not found").arg(objectName(), name));
}

void TClientDataSet::setAggregatesActive(bool on) {
    if (m_aggregatesActive == on) return;
    m_aggregatesActive = on;
    // The rows have not changed, but whoever shows totals must read them again.
    emit rowsReset();
}

void TClientDataSet::checkActive() const {
    if (!Active()) throw EDatabaseError(QStringLiteral("%1: cannot perform this operation on a closed dataset").arg(objectName()));
}

// Called before the cursor moves or the filter changes: a pending edit is posted, not lost. If
// Post throws, the exception leaves the caller too, and the edit stays open for correction.
void TClientDataSet::checkBrowseMode() {
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) Post();
}

void TClientDataSet::setState(DataSetState s) {
    if (m_state == s) return;
    m_state = s;
    // The calculated values belong to either the row or the edit buffer, and a change of state can
    // switch between the two.
    invalidateCalc();
    emit stateChanged(s);
}

void TClientDataSet::Open() {
    if (Active()) return;
    // The command runs before any member is changed, so a failing query leaves the dataset closed.
    ResultSet rs = runCommand();

    bool declared = false;
    // One declared field is enough to switch off automatic fields: then just the declared ones are
    // filled, and columns without a field are ignored.
    for (auto& f : m_fields) if (f->m_persistent) declared = true;
    std::vector<std::unique_ptr<TField>> autoFields;
    if (declared) {
        for (auto& f : m_fields) {
            if (f->m_calculated) { f->m_column = -1; continue; }
            const int col = rs.columnIndex(f->m_name);
            // A declared field that the result lacks is an error, not a NULL column. Calculated
            // fields are exempt, as they have no column.
            if (col < 0) throw EDatabaseError(fieldNotFound(this, f->m_name));
            f->m_column = col;
            f->m_origin = rs.columns[col];
        }
    } else {
        for (int c = 0; c < rs.columns.size(); ++c) {
            FieldType type = FieldType::Text;
            // The type comes from the first value that is not NULL. Text that looks like
            // date-times in the whole column is raised to DateTime, and an entry in m_columnTypes,
            // looked up in lower case, overrides both. A column with only NULLs is Text unless
            // such an entry exists.
            for (const QVariantList& row : rs.rows)
                if (c < row.size() && !row[c].isNull()) { type = typeOfValue(row[c]); break; }
            if (type == FieldType::Text && looksLikeDateTimes(rs, c)) type = FieldType::DateTime;
            if (auto hint = m_columnTypes.constFind(rs.columns[c].toLower()); hint != m_columnTypes.cend()) type = *hint;
            auto f = std::unique_ptr<TField>(new TField(this, rs.columns[c], type));
            f->m_persistent = false;
            f->m_column = c;
            f->m_origin = rs.columns[c];
            autoFields.push_back(std::move(f));
        }
    }
    // A reference to whichever list applies, without a copy. With automatic fields the rows must
    // be built before their pointers are moved into m_fields below, or this list would hold nulls.
    const auto& fields = declared ? m_fields : autoFields;

    std::vector<Row> rows;
    rows.reserve(size_t(rs.rows.size()));
    for (const QVariantList& src : rs.rows) {
        Row r;
        r.values.reserve(qsizetype(fields.size()));
        // A calculated field gets a NULL as placeholder, so that a field's index is also its place
        // in values.
        for (auto& f : fields)
            r.values << (f->m_column >= 0 ? fromEngine(src.value(f->m_column), f->m_type, f->m_name) : QVariant());
        r.original = r.values;
        rows.push_back(std::move(r));
    }

    if (!declared) {
        for (auto& f : autoFields) { f->m_index = int(m_fields.size()); m_fields.push_back(std::move(f)); }
    }
    m_rows = std::move(rows);
    resetChangeLog();
    m_buffer.clear();
    m_modified = false;
    // Set before rebuildVisible, because the filter reads fields and readField refuses a closed
    // dataset.
    m_state = DataSetState::Browse;
    try {
        rebuildVisible();
    } catch (...) {
        // A filter that throws leaves no half-open dataset: everything loaded is dropped and the
        // error goes on to the caller.
        Close();
        throw;
    }
    m_cur = m_visible.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_visible.empty();
    invalidateCalc();
    // Signals come last, when rows, cursor and flags agree, since receivers may read the dataset
    // at once.
    emit stateChanged(m_state);
    emit rowsReset();
    emit currentRowChanged(m_cur);
}

// Drops the rows, an edit in progress and all changes not yet applied, without posting or asking.
// Does nothing on a closed dataset.
void TClientDataSet::Close() {
    if (!Active()) return;
    m_state = DataSetState::Inactive;
    m_rows.clear();
    m_snapshot.clear();
    m_deleted.clear();
    m_visible.clear();
    m_buffer.clear();
    m_modified = false;
    m_cur = -1;
    m_eof = m_bof = true;
    // Automatic fields go with the result, and the next Open derives them anew. Pointers to such
    // fields must not be kept across a Close; declared fields remain.
    m_fields.erase(std::remove_if(m_fields.begin(), m_fields.end(), [](const auto& f) { return !f->m_persistent; }),
                   m_fields.end());
    for (size_t i = 0; i < m_fields.size(); ++i) m_fields[i]->m_index = int(i);
    invalidateCalc();
    emit stateChanged(m_state);
    emit rowsReset();
    emit currentRowChanged(-1);
}

// Fills m_visible with the indexes of the rows that pass the filter: if rows 1 and 3 of four pass,
// it becomes {1, 3}, and cursor position 1 means row 3. It must run after each change to m_rows or
// the filter. The cursor is left to the caller.
void TClientDataSet::rebuildVisible() {
    std::vector<int> vis;
    vis.reserve(m_rows.size());
    const bool filtering = m_filtered && m_filter;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        if (!filtering) { vis.push_back(i); continue; }
        // While the guard lives, field reads answer for row i instead of the current row. The
        // second number is the position the row would take, so a filter that reads RecNo sees that
        // position plus one.
        PeekGuard guard(this, i, int(vis.size()));
        // The cache is keyed by row index, and after an insertion or deletion the same index can
        // mean another row.
        invalidateCalc();
        if (m_filter(*this)) vis.push_back(i);
    }
    // Replaced only once every row has been tested, so a filter that throws leaves the old list in
    // place.
    m_visible = std::move(vis);
    invalidateCalc();
}

// Turns the cursor position into an index into m_rows, or -1 when there is no current row. The two
// numbers differ as soon as a filter hides rows.
int TClientDataSet::currentRowIndex() const {
    if (m_cur < 0 || m_cur >= int(m_visible.size())) return -1;
    return m_visible[size_t(m_cur)];
}

const QVariantList* TClientDataSet::currentValues() const {
    // Peeking comes before the edit buffer, so a filter, search or total that runs during an edit
    // reads the stored rows and not the unposted values.
    if (m_peekRaw != NotPeeking)
        return m_peekRaw >= 0 && m_peekRaw < int(m_rows.size()) ? &m_rows[size_t(m_peekRaw)].values : nullptr;
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) return &m_buffer;
    const int raw = currentRowIndex();
    return raw >= 0 ? &m_rows[size_t(raw)].values : nullptr;
}

void TClientDataSet::computeCalc() const {
    // A key for the edit buffer that cannot be mistaken for a row index or for the -1 of "no row".
    constexpr int EditBuffer = -3;
    int key;
    if (m_peekRaw != NotPeeking) key = m_peekRaw;
    else if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) key = EditBuffer;
    else key = currentRowIndex();
    // Returns at once when the cache already holds this row. It also returns while a calculation
    // is running: a calculated field read from inside one gives what has been worked out so far,
    // instead of recursing.
    if (m_inCalc || (m_calcValid && m_calcRow == key)) return;
    m_calcValues = QVariantList(qsizetype(m_fields.size()));
    m_calcRow = key;
    m_calcValid = true;
    if (key < 0 && key != EditBuffer) return;   // no row: every calculated field is NULL
    // Clears m_inCalc on every way out, exceptions included; left set, it would stop all later
    // calculations and let writeField write calculated fields only.
    struct Guard { const TClientDataSet* d; ~Guard() { d->m_inCalc = false; } } guard{this};
    m_inCalc = true;
    try {
        auto* self = const_cast<TClientDataSet*>(this);
        // The handler for the whole row runs first, then the functions of the single fields in
        // field order. A field's own function therefore overrides what the handler wrote, and can
        // use calculated fields that come before it.
        if (m_onCalc) m_onCalc(*self);
        for (auto& f : m_fields)
            if (f->m_calculated && f->m_calc)
                m_calcValues[f->m_index] = convertToFieldType(f->m_calc(*this), f->m_type, f->m_name);
    } catch (...) {
        // Half-filled values must not be served from the cache, so the next read tries again.
        m_calcValid = false;
        throw;
    }
}

QVariant TClientDataSet::readField(const TField& f) const {
    checkActive();
    if (f.m_calculated) {
        computeCalc();
        return m_calcValues.value(f.m_index);
    }
    const QVariantList* vals = currentValues();
    // Without a current row, as in an empty dataset, a field reads as NULL rather than raising an
    // error.
    return vals ? vals->value(f.m_index) : QVariant();
}

void TClientDataSet::writeField(TField& f, const QVariant& v) {
    // During a calculation the write goes straight to the cache of calculated values and needs no
    // edit mode. Stored fields are refused there, so working out a row cannot change it.
    if (m_inCalc) {
        if (!f.m_calculated) throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(f.m_name));
        m_calcValues[f.m_index] = convertToFieldType(v, f.m_type, f.m_name);
        return;
    }
    checkActive();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        throw EDatabaseError(QStringLiteral("%1: dataset not in edit or insert mode").arg(objectName()));
    if (f.m_calculated || f.m_readOnly) throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(f.m_name));
    // Converted before the buffer is touched, so a refused value leaves the earlier one in place.
    QVariant value = convertToFieldType(v, f.m_type, f.m_name);
    // A text field of a declared size takes no longer text: it is refused, never cut.
    if (f.m_type == FieldType::Text && f.m_size > 0 && value.toString().size() > f.m_size)
        throw EDatabaseError(QStringLiteral("Field '%1' takes at most %2 characters (the text has %3)")
                                 .arg(f.DisplayLabel()).arg(f.m_size).arg(value.toString().size()));
    m_buffer[f.m_index] = std::move(value);
    m_modified = true;
    // Calculated fields may depend on the value just written; the cache is dropped before the
    // signal makes views read them.
    invalidateCalc();
    emit fieldChanged(&f);
}

// Limits pos to the visible rows, or to -1 when there are none, and signals only a real move. It
// leaves m_bof and m_eof alone, because the callers set them by different rules.
void TClientDataSet::moveCursor(int pos) {
    const int n = int(m_visible.size());
    pos = n == 0 ? -1 : std::clamp(pos, 0, n - 1);
    const bool changed = pos != m_cur;
    m_cur = pos;
    invalidateCalc();
    if (changed) emit currentRowChanged(m_cur);
}

void TClientDataSet::First() {
    checkActive();
    checkBrowseMode();
    moveCursor(0);
    m_bof = true;
    m_eof = m_visible.empty();
}

void TClientDataSet::Last() {
    checkActive();
    checkBrowseMode();
    // For an empty dataset this passes -1, which moveCursor accepts as "no row".
    moveCursor(int(m_visible.size()) - 1);
    m_eof = true;
    m_bof = m_visible.empty();
}

// Eof turns true only when a step past the last row is tried, and the cursor stays on that row.
// With three rows, two calls reach the third and one more sets Eof, so a loop that reads and then
// calls Next until Eof handles each row once.
void TClientDataSet::Next() {
    checkActive();
    checkBrowseMode();
    if (m_cur + 1 < int(m_visible.size())) { moveCursor(m_cur + 1); m_bof = m_eof = false; }
    else m_eof = true;
}

void TClientDataSet::Prior() {
    checkActive();
    checkBrowseMode();
    if (m_cur > 0) { moveCursor(m_cur - 1); m_bof = m_eof = false; }
    else m_bof = true;
}

// Goes step by step, so it stops at either end instead of failing, and a pending edit is posted by
// the first step.
void TClientDataSet::MoveBy(int distance) {
    for (; distance > 0 && !Eof(); --distance) Next();
    for (; distance < 0 && !Bof(); ++distance) Prior();
}

// Counted from 1 over the visible rows. A closed or empty dataset gives 0, the latter because
// m_cur is -1.
int TClientDataSet::RecNo() const {
    if (m_peekRaw != NotPeeking) return m_peekPos + 1;
    if (!Active()) return 0;
    return m_cur + 1;
}

void TClientDataSet::setRecNo(int recNo) {
    checkActive();
    checkBrowseMode();
    // Numbers out of range are limited by moveCursor: with five rows, 0 goes to the first and 99
    // to the fifth.
    moveCursor(recNo - 1);
    m_bof = m_eof = m_visible.empty();
}

// Tests one row, the one the caller is peeking at; every field must match. Without options the
// comparison is by type, with options it is by text.
bool TClientDataSet::locateMatch(const std::vector<TField*>& fields, const QVariantList& values, LocateOptions options) const {
    for (size_t i = 0; i < fields.size(); ++i) {
        const TField& f = *fields[i];
        const QVariant fv = readField(f);
        const QVariant& sv = values[qsizetype(i)];
        // A NULL that is searched for matches a NULL field and nothing else.
        if (sv.isNull()) { if (!fv.isNull()) return false; continue; }
        // Both sides are compared as text, numbers included. With PartialKey and CaseInsensitive,
        // "cen" finds "Centro".
        if (options) {
            const QString ft = f.formatText(fv, false);
            const QString st = variantText(sv);
            const auto cs = options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
            const bool ok = options.testFlag(LocateOption::PartialKey) ? ft.startsWith(st, cs) : ft.compare(st, cs) == 0;
            if (!ok) return false;
            continue;
        }
        if (fv.isNull()) return false;
        if (f.m_type == FieldType::Text) {
            if (fv.toString() != variantText(sv)) return false;
            continue;
        }
        QVariant typed;
        try {
            typed = convertToFieldType(sv, f.m_type, f.m_name);
        } catch (const EConvertError&) {
            // A value that cannot be converted to the field's type cannot be in the column, so
            // "abc" sought in an Integer field means no match, not an error.
            return false;
        }
        if (!sameValue(fv, typed)) return false;
    }
    return true;
}

bool TClientDataSet::Locate(const QString& fieldNames, const QVariant& values, LocateOptions options) {
    // A list held in the variant is taken as one value per field; any other value is wrapped as
    // the only one.
    if (values.metaType().id() == QMetaType::QVariantList) return Locate(fieldNames, values.toList(), options);
    return Locate(fieldNames, QVariantList{values}, options);
}

bool TClientDataSet::Locate(const QString& fieldNames, const QVariantList& values, LocateOptions options) {
    checkActive();
    checkBrowseMode();
    std::vector<TField*> fields;
    // Names are separated by ";". An unknown one raises an error here, before any row is looked
    // at.
    for (const QString& n : fieldNames.split(u';', Qt::SkipEmptyParts)) fields.push_back(&FieldByName(n));
    if (fields.empty() || int(fields.size()) != values.size())
        throw EDatabaseError(QStringLiteral("%1: Locate needs one value per field").arg(objectName()));
    for (int pos = 0; pos < int(m_visible.size()); ++pos) {
        // Rows are tried in visible order, so hidden rows are not found and the first match wins.
        // The cursor moves on a match alone; after a failed search it is where it was.
        if (atRow(pos, [&] { return locateMatch(fields, values, options); })) {
            moveCursor(pos);
            m_bof = m_eof = false;
            return true;
        }
    }
    return false;
}

void TClientDataSet::setFilter(std::function<bool(const TClientDataSet&)> filter) {
    m_filter = std::move(filter);
    // With filtering off or the dataset closed, the function is just kept for later. Otherwise the
    // rows are chosen anew and the cursor goes to the first.
    if (!m_filtered || !Active()) return;
    checkBrowseMode();
    rebuildVisible();
    moveCursor(0);
    m_bof = true;
    m_eof = m_visible.empty();
    emit rowsReset();
    emit currentRowChanged(m_cur);
}

void TClientDataSet::setFiltered(bool on) {
    if (m_filtered == on) return;
    // Posted before the flag changes, so an edit that cannot be posted leaves the filter setting
    // as it was.
    if (Active()) checkBrowseMode();
    m_filtered = on;
    if (!Active()) return;
    try {
        rebuildVisible();
    } catch (...) {
        // If the filter throws, the flag goes back to its old value and the list is built again to
        // match it before the error goes on.
        m_filtered = !on;
        rebuildVisible();
        throw;
    }
    moveCursor(0);
    m_bof = true;
    m_eof = m_visible.empty();
    emit rowsReset();
    emit currentRowChanged(m_cur);
}

void TClientDataSet::Edit() {
    checkActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) return;
    // With no row to edit, a new one is started, so typing into an empty dataset works.
    if (m_visible.empty()) { Insert(); return; }
    // The edit works on a copy. The stored row stays as it is until Post, which is why Cancel has
    // nothing to restore.
    m_buffer = m_rows[size_t(currentRowIndex())].values;
    m_modified = false;
    setState(DataSetState::Edit);
}

void TClientDataSet::startInsert(bool append) {
    checkActive();
    checkBrowseMode();
    m_buffer = QVariantList(qsizetype(m_fields.size()));
    // Remembers the place as an index into m_rows: Insert goes before the current row, Append at
    // the end. Without a current row the index is -1, so Insert goes to the end as well.
    m_insertAt = append ? -1 : currentRowIndex();
    m_modified = false;
    setState(DataSetState::Insert);
    // The cursor has not moved, but fields now read the empty buffer, so views have to refresh.
    emit currentRowChanged(m_cur);
}

void TClientDataSet::Insert() { startInsert(false); }
void TClientDataSet::Append() { startInsert(true); }

// Moves the edit buffer into m_rows and marks the row for ApplyUpdates; nothing is sent to the
// database. A failed check throws before any row is touched, with the buffer and the edit state
// kept.
void TClientDataSet::Post() {
    checkActive();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert) return;
    // Editors first hand over text that has not reached the buffer yet, so this must come before
    // the required fields are checked. Hooks whose owner has been destroyed are skipped.
    for (auto& hook : m_editorHooks)
        if (hook.first) hook.second();
    for (auto& f : m_fields)
        if (f->m_required && !f->m_calculated && m_buffer.value(f->m_index).isNull())
            throw EDatabaseError(QStringLiteral("Field '%1' must have a value").arg(f->DisplayLabel()));
    int raw;
    const bool inserting = m_state == DataSetState::Insert;
    if (inserting) {
        Row r;
        r.values = m_buffer;
        r.status = Row::Inserted;
        r.seq = ++m_seq;
        raw = m_insertAt < 0 || m_insertAt > int(m_rows.size()) ? int(m_rows.size()) : m_insertAt;
        m_rows.insert(m_rows.begin() + raw, std::move(r));
    } else {
        raw = currentRowIndex();
        Row& r = m_rows[size_t(raw)];
        bool changed = false;
        for (qsizetype i = 0; i < m_buffer.size(); ++i)
            if (!sameValue(m_buffer[i], r.values[i])) changed = true;
        // An edit that changed no value leaves the row's status alone, so nothing is written for
        // it later.
        if (changed) {
            r.values = m_buffer;
            // An inserted row edited again stays Inserted, as the server does not have it yet. A
            // row modified earlier keeps its first number, and with it its place in the order of
            // changes.
            if (r.status == Row::Unmodified) { r.status = Row::Modified; r.seq = ++m_seq; }
        }
    }
    m_buffer.clear();
    m_modified = false;
    m_state = DataSetState::Browse;
    rebuildVisible();
    const auto it = std::find(m_visible.begin(), m_visible.end(), raw);
    // The posted row may no longer pass the filter. The cursor then keeps its position, limited to
    // the last row: on position 4 of five rows, with the row gone, min(4, 3) gives 3.
    const int pos = it != m_visible.end() ? int(it - m_visible.begin()) : std::min(m_cur, int(m_visible.size()) - 1);
    m_cur = m_visible.empty() ? -1 : std::max(pos, 0);
    m_bof = m_eof = m_visible.empty();
    invalidateCalc();
    emit stateChanged(m_state);
    // When rows appear or vanish, positions shift and views must reload; a row edited in place
    // needs only its own refresh.
    if (inserting || it == m_visible.end()) emit rowsReset();
    else emit rowDataChanged(m_cur);
    emit currentRowChanged(m_cur);
}

void TClientDataSet::Cancel() {
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert) return;
    m_buffer.clear();
    m_modified = false;
    setState(DataSetState::Browse);
    emit currentRowChanged(m_cur);
}

void TClientDataSet::Delete() {
    checkActive();
    // A new row exists only in the buffer, so deleting it means cancelling the insertion.
    if (m_state == DataSetState::Insert) { Cancel(); return; }
    if (m_state == DataSetState::Edit) Cancel();
    if (m_visible.empty())
        throw EDatabaseError(QStringLiteral("%1: cannot perform this operation on an empty dataset").arg(objectName()));
    const int raw = currentRowIndex();
    // A row the server has is logged with its original values, because the DELETE must look for
    // those and not for edits made since. A row inserted and deleted between two ApplyUpdates
    // leaves no trace.
    if (m_rows[size_t(raw)].status != Row::Inserted)
        m_deleted.push_back({m_rows[size_t(raw)].original, ++m_seq});
    m_rows.erase(m_rows.begin() + raw);
    rebuildVisible();
    const int n = int(m_visible.size());
    // The cursor stays at its position and so lands on the following row, or on the new last row
    // when the last was deleted.
    m_cur = n == 0 ? -1 : std::min(m_cur, n - 1);
    m_bof = m_eof = n == 0;
    invalidateCalc();
    emit rowsReset();
    emit currentRowChanged(m_cur);
}

// Drops the pending edit and goes back to the rows of the last Open or successful ApplyUpdates, in
// their order of that time. Inserted rows vanish and deleted ones return.
void TClientDataSet::CancelUpdates() {
    if (!Active()) return;
    Cancel();
    m_rows.clear();
    for (const QVariantList& v : m_snapshot) {
        Row r;
        r.values = v;
        r.original = v;
        m_rows.push_back(std::move(r));
    }
    m_deleted.clear();
    rebuildVisible();
    const int n = int(m_visible.size());
    m_cur = n == 0 ? -1 : std::clamp(m_cur, 0, n - 1);
    m_bof = m_eof = n == 0;
    emit rowsReset();
    emit currentRowChanged(m_cur);
}

// Counts changed rows, not edits: a row posted three times counts once. An edit that is still in
// the buffer is not included.
int TClientDataSet::ChangeCount() const {
    int n = int(m_deleted.size());
    for (const Row& r : m_rows) if (r.status != Row::Unmodified) ++n;
    return n;
}

// Makes the present values the new baseline: what CancelUpdates returns to and what ApplyUpdates
// compares with and looks for on the server.
void TClientDataSet::resetChangeLog() {
    m_snapshot.clear();
    m_snapshot.reserve(m_rows.size());
    for (Row& r : m_rows) {
        r.status = Row::Unmodified;
        r.original = r.values;
        r.seq = 0;
        m_snapshot.push_back(r.values);
    }
    m_deleted.clear();
}

// A table set explicitly wins; otherwise the first name after "from" in the command is used,
// without "dbo.". From "select * from dbo.T" it takes "T". An empty answer makes ApplyUpdates
// raise an error.
QString TClientDataSet::UpdateTableName() const {
    if (!m_updateTable.isEmpty()) return m_updateTable;
    static const QRegularExpression from(QStringLiteral(R"(\bfrom\s+([A-Za-z_#][\w.#$]*))"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = from.match(m_commandText);
    if (!m.hasMatch()) return {};
    QString t = m.captured(1);
    if (t.startsWith(QLatin1String("dbo."), Qt::CaseInsensitive)) t = t.mid(4);
    return t;
}

namespace {
// A key value returned by the server, held back until the commit, so that a batch that is rolled
// back leaves no such values in the rows.
struct PendingIdentity { int raw; int field; QVariant value; };
}

// Collects the changed and deleted rows, replays them in the order they were made and commits them
// as one transaction. On success the log is cleared and 0 returned; on any error the rows and the
// log stay as they were, so the batch can be tried again.
int TClientDataSet::ApplyUpdates(int maxErrors) {
    Q_UNUSED(maxErrors);   // the batch is one unit: the first error undoes it all
    checkActive();
    checkBrowseMode();
    struct Entry { qint64 seq; int raw; const Deleted* del; };
    std::vector<Entry> entries;
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[size_t(i)].status != Row::Unmodified) entries.push_back({m_rows[size_t(i)].seq, i, nullptr});
    for (const Deleted& d : m_deleted) entries.push_back({d.seq, -1, &d});
    // With nothing to write, neither a connection nor a table name is needed.
    if (entries.empty()) return 0;
    // The order matters when changes depend on one another: a row deleted to make room for a new
    // one with the same key must go first.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.seq < b.seq; });

    if (!m_db) throw EDatabaseError(QStringLiteral("%1: no database connection").arg(objectName()));
    const QString table = UpdateTableName();
    if (table.isEmpty()) throw EDatabaseError(QStringLiteral("%1: no table to write the changes to").arg(objectName()));
    std::vector<TField*> keys;
    for (const QString& k : m_keyFields.split(u';', Qt::SkipEmptyParts)) keys.push_back(&FieldByName(k));
    // Without declared key fields, all stored fields except blobs identify the row. The match then
    // also fails when someone else has changed one of them.
    if (keys.empty())
        for (auto& f : m_fields)
            if (!f->m_calculated && f->m_type != FieldType::Blob) keys.push_back(f.get());

    std::vector<PendingIdentity> identities;
    // Builds the condition from the original values, so a row whose key was edited is still found.
    // The counter n is shared with the SET list, which keeps the names apart: SET "a" = :p0 WHERE
    // "id" = :p1.
    auto where = [&](const QVariantList& original, SqlParams& p, int& n) {
        QStringList parts;
        for (TField* k : keys) {
            const QVariant v = original.value(k->m_index);
            // In SQL, "= NULL" is never true, so a NULL needs its own form and takes no parameter.
            if (v.isNull()) { parts << quoted(k->Origin()) + QStringLiteral(" IS NULL"); continue; }
            const QString name = QStringLiteral("p%1").arg(n++);
            parts << quoted(k->Origin()) + QStringLiteral(" = :") + name;
            p.set(name, m_db->toStorage(v));
        }
        return parts.join(QStringLiteral(" AND "));
    };
    const QString notFound = QStringLiteral("Record not found or changed by another user");
    // One logged row is one row on the server: a change that reaches none or several (rows that
    // no key tells apart) undoes the whole batch.
    auto checkOne = [&](int affected) {
        if (affected == 0) throw EDatabaseError(notFound);
        if (affected > 1)
            throw EDatabaseError(QStringLiteral("The change to one row of %1 would reach %2 rows that hold the same "
                                                "values; no change was applied")
                                     .arg(table, QString::number(affected)));
    };

    m_db->begin();
    try {
        for (const Entry& e : entries) {
            SqlParams p;
            int n = 0;
            if (e.del) {
                const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where(e.del->original, p, n));
                checkOne(m_db->exec(sql, p));
                continue;
            }
            const Row& r = m_rows[size_t(e.raw)];
            if (r.status == Row::Inserted) {
                QStringList cols, marks, returning;
                std::vector<int> returned;
                for (auto& f : m_fields) {
                    const QVariant v = r.values.value(f->m_index);
                    // An identity left empty is kept out of the INSERT, so the server assigns it,
                    // and is asked back through RETURNING.
                    if (f->m_identity && v.isNull() && !f->m_calculated) {
                        returning << quoted(f->Origin());
                        returned.push_back(f->m_index);
                        continue;
                    }
                    if (!f->Updatable()) continue;
                    const QString name = QStringLiteral("p%1").arg(n++);
                    cols << quoted(f->Origin());
                    marks << u':' + name;
                    p.set(name, m_db->toStorage(v));
                }
                QString sql = cols.isEmpty()
                    ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
                if (returning.isEmpty()) {
                    m_db->exec(sql, p);
                } else {
                    sql += QStringLiteral(" RETURNING ") + returning.join(QStringLiteral(", "));
                    const ResultSet rs = m_db->query(sql, p);
                    if (!rs.rows.isEmpty())
                        for (size_t i = 0; i < returned.size(); ++i) {
                            // The RETURNING list and returned were filled side by side, so column
                            // i of the answer belongs to field returned[i].
                            const TField& f = *m_fields[size_t(returned[i])];
                            identities.push_back({e.raw, returned[i], fromEngine(rs.rows[0].value(qsizetype(i)), f.m_type, f.m_name)});
                        }
                }
            } else {
                QStringList sets;
                for (auto& f : m_fields) {
                    if (!f->Updatable()) continue;
                    const QVariant v = r.values.value(f->m_index);
                    // Only columns that differ from the original are written, so other columns
                    // changed on the server meanwhile are not overwritten.
                    if (sameValue(v, r.original.value(f->m_index))) continue;
                    const QString name = QStringLiteral("p%1").arg(n++);
                    sets << quoted(f->Origin()) + QStringLiteral(" = :") + name;
                    p.set(name, m_db->toStorage(v));
                }
                // A row edited and then set back to its original values is still marked Modified
                // but has nothing to send.
                if (sets.isEmpty()) continue;
                const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), where(r.original, p, n));
                checkOne(m_db->exec(sql, p));
            }
        }
        m_db->commit();
    } catch (const Exception& e) {
        // An error in the rollback is swallowed, so that the caller learns the first one, which
        // made the batch fail.
        try { m_db->rollback(); } catch (...) {}
        throw EDatabaseError(e.message());
    } catch (const std::exception& e) {
        try { m_db->rollback(); } catch (...) {}
        throw EDatabaseError(QString::fromUtf8(e.what()));
    }
    // The indexes are still valid because m_rows has not changed since they were taken. This must
    // come before resetChangeLog: the new keys have to be part of the baseline, or the next UPDATE
    // or DELETE of the row would look for a NULL key.
    for (const PendingIdentity& id : identities) m_rows[size_t(id.raw)].values[id.field] = id.value;
    resetChangeLog();
    invalidateCalc();
    emit rowsReset();
    emit currentRowChanged(m_cur);
    return 0;
}

void TClientDataSet::addEditorHook(QObject* owner, std::function<void()> flush) {
    // Post calls flush before it checks the buffer. The QPointer turns null when the owner is
    // destroyed, so a forgotten hook is skipped instead of called.
    m_editorHooks.emplace_back(QPointer<QObject>(owner), std::move(flush));
}

void TClientDataSet::removeEditorHooks(QObject* owner) {
    // Clears out the hooks of destroyed owners along with those of the given one.
    m_editorHooks.erase(std::remove_if(m_editorHooks.begin(), m_editorHooks.end(),
                                       [owner](const auto& h) { return h.first.isNull() || h.first.data() == owner; }),
                        m_editorHooks.end());
}

// ---------------------------------------------------------------------------------------------

void TSQLQuery::addSQL(const QString& line) {
    // Lines are joined by a line break, so a "--" comment in one does not swallow the next. Each
    // call parses the whole text again, and parameters already set keep their values.
    setCommandText(CommandText().isEmpty() ? line : CommandText() + u'\n' + line);
}

ResultSet TSQLStoredProc::ExecProc() {
    if (!m_db) throw EDatabaseError(QStringLiteral("%1: no database connection").arg(objectName()));
    SqlParams p;
    // Values go by name here, unlike the positional calls of TClientDataSet, so the order in which
    // the parameters were created does not matter.
    for (int i = 0; i < m_params.Count(); ++i) p.set(m_params[i].Name(), m_params[i].Value());
    return m_db->call(m_name.trimmed(), p);
}
