/*
 * Reads loosely typed QVariant values into one storage form per field type, and names and prints
 * those types for messages. Two conversions share the small type tests and text parsers here.
 * fromEngine takes what the database returned and is lenient: an unreadable date becomes NULL and
 * an unknown boolean text falls back to Qt's own rule. convertToFieldType takes values from the
 * program and refuses what it cannot convert with EConvertError. Both let NULL through as an empty
 * QVariant before looking at the type, and nothing here keeps state between calls.
 */
#include "platform/fieldtype.h"
#include "database/database.h"
#include "database/money.h"
#include "platform/conversions.h"
#include "platform/exceptions.h"
#include <QDateTime>
#include <cmath>
#include <optional>

namespace {

// Tries the formats in order and takes the first that fits the whole trimmed text; an invalid
// QDateTime tells the caller that none did. Slashed dates that start with the day are read day
// first: "5/3/2024" fails "dd/MM/yyyy", which wants two digits, then fits "d/M/yyyy" as 5 March. A
// format without a time gives midnight.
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

// An empty optional means the text is none of the eight spellings, which is different from false.
// The callers treat that case differently: fromEngine falls back to QVariant::toBool,
// convertToFieldType raises.
std::optional<bool> parseBool(const QString& raw) {
    const QString t = raw.trimmed().toLower();
    if (t == u"true" || t == u"t" || t == u"1" || t == u"yes") return true;
    if (t == u"false" || t == u"f" || t == u"0" || t == u"no") return false;
    return std::nullopt;
}

} // namespace

namespace FieldValues {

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
// Money is not a built-in Qt type and has no constant id for a switch, so its metatype is compared
// instead.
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
    // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
    // when a new type is not handled.
    return {};
}

// Dates and floats are written explicitly because QVariant::toString would use its own formats,
// ISO for dates. This is also the conversion to Text fields, so a change here alters converted
// values as well as messages.
QString variantText(const QVariant& v) {
    if (isMoney(v)) return v.value<Money>().toPlainString();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (isFloatType(v)) return FloatToStr(v.toDouble());
    return v.toString();
}

QVariant fromEngine(const QVariant& v, FieldType type, const QString& field) {
    // A null that still carries a type also comes back as a plain empty QVariant.
    if (v.isNull()) return {};
    switch (type) {
    case FieldType::Integer: {
        if (isIntegerType(v)) return QVariant(v.toLongLong());
        // Tested before the text route below, where a bool would read "true" or "false" and fail
        // as a number.
        if (v.metaType().id() == QMetaType::Bool) return QVariant(qint64(v.toBool() ? 1 : 0));
        bool ok = false;
        // Whole numbers are parsed as integers first, because a double is exact only up to 2^53. A
        // text such as "12.5" fails here, is read as a double and rounds to 13; halves go away
        // from zero.
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok) return QVariant(n);
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok) return QVariant(qint64(std::llround(d)));
        throw EConvertError(QStringLiteral("Field '%1': '%2' is not a valid integer value").arg(field, v.toString()));
    }
    case FieldType::Text: return QVariant(variantText(v));
    case FieldType::Money: return QVariant::fromValue(dbvalue::toMoney(v));
    case FieldType::DateTime: {
        const QDateTime d = dbvalue::toDateTime(v);
        // A value that gives no valid date is returned as NULL, without an error.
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
        // QVariant::toBool takes a text as false only when it is empty, "0" or "false", so an
        // unexpected text such as "x" reads as true here.
        return QVariant(v.toBool());
    }
    }
    return v;
}

FieldType typeOfValue(const QVariant& v) {
    // One look at the type's id (the fields of every opening are typed from their values).
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return FieldType::Integer;
    case QMetaType::Double: case QMetaType::Float: return FieldType::Float;
    case QMetaType::QDateTime: return FieldType::DateTime;
    case QMetaType::QDate: return FieldType::Date;
    case QMetaType::Bool: return FieldType::Boolean;
    case QMetaType::QByteArray: return FieldType::Blob;
    case QMetaType::QString: return FieldType::Text;
    // Money is tested here for lack of a constant id. NULL and unlisted types come out as Text.
    default: return isMoney(v) ? FieldType::Money : FieldType::Text;
    }
}

} // namespace FieldValues

using namespace FieldValues;

QVariant convertToFieldType(const QVariant& v, FieldType type, const QString& what) {
    if (v.isNull()) return {};
    // True for QString only: a QByteArray is not parsed as text and ends in fail() for the
    // numeric, date and boolean types.
    const bool text = v.metaType().id() == QMetaType::QString;
    // Always throws; the QVariant return type only lets the cases below write "return fail()".
    auto fail = [&]() -> QVariant {
        throw EConvertError(QStringLiteral("Could not convert '%1' to %2 for '%3'").arg(variantText(v), typeName(type), what));
    };
    switch (type) {
    case FieldType::Integer:
        if (isIntegerType(v)) return QVariant(v.toLongLong());
        if (text) return QVariant(StrToInt64(v.toString()));
        if (isFloatType(v)) return QVariant(qint64(std::llround(v.toDouble())));
        // Rounds cents to whole units with halves away from zero, as llround does for floats.
        // Integer division truncates toward zero, so the sign is handled apart: 1250 gives 1300 /
        // 100 = 13, 1249 gives 12 and -1250 gives -13.
        if (isMoney(v)) { const qint64 c = v.value<Money>().cents(); return QVariant(qint64(c >= 0 ? (c + 50) / 100 : -((-c + 50) / 100))); }
        if (v.metaType().id() == QMetaType::Bool) return QVariant(qint64(v.toBool() ? 1 : 0));
        return fail();
    case FieldType::Text:
        return QVariant(variantText(v));
    case FieldType::Money:
        if (isMoney(v)) return v;
        if (isIntegerType(v)) return QVariant::fromValue(Money::fromUnits(v.toLongLong()));
        if (text) return QVariant::fromValue(StrToMoney(v.toString()));
        // Rounding to the cent is needed because the product can fall just short: 19.99 * 100.0 is
        // slightly under 1999, and truncation would lose a cent.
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
        if (v.metaType().id() == QMetaType::QDateTime) return QVariant(v.toDateTime().date());
        if (text) {
            const QDateTime d = parseDateTimeText(v.toString());
            if (!d.isValid()) throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(v.toString()));
            // A text with a time is accepted for a date field and its time is dropped.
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
        // Any non-zero integer is true, so 2 gives true, while the text "2" is refused below.
        if (isIntegerType(v)) return QVariant(v.toLongLong() != 0);
        if (text) {
            if (auto b = parseBool(v.toString())) return QVariant(*b);
            throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(v.toString()));
        }
        return fail();
    }
    return v;
}
