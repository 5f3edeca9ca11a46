/*
 * Reads and writes one column of a dataset's current row without holding the value itself. The
 * typed getters ask the dataset's readField for the row's QVariant, settle NULL first, then take
 * the value directly or send it through convertToFieldType; the setters end in writeField.
 * AsString and DisplayText share formatText, which picks the text by field type and, for some
 * types, by whether it is meant for display.
 */
#include "platform/tfield.h"
#include "database/database.h"
#include "platform/conversions.h"
#include "platform/exceptions.h"
#include "platform/tclientdataset.h"

using namespace FieldValues;

namespace {

// A whole-number pattern: "0" and "#" only. On an integer field it pads with each "0" and shows a
// digit for each "#" only when there is one, so "0000" shows rider 7 as "0007" and "#" leaves a
// zero (no rider) blank.
bool digitsOnly(const QString& pattern) {
    // An empty pattern passes too, so formatText tests for that before calling.
    for (const QChar c : pattern)
        if (c != u'0' && c != u'#') return false;
    return true;
}

// "dd/MM/yyyy", and with the time "dd/MM/yyyy hh:mm:ss", as QDate/QDateTime::toString write them,
// put digit by digit: these are the texts of every date in the grids, and the general formatter
// takes many times longer. Other years and invalid values go through the general formatter.
QString defaultDateText(const QDate& d, const QTime* t) {
    const QString pattern = t ? QStringLiteral("dd/MM/yyyy hh:mm:ss") : QStringLiteral("dd/MM/yyyy");
    // The buffer below has room for exactly four year digits, so years outside 1000 to 9999 leave
    // here.
    if (!d.isValid() || d.year() < 1000 || d.year() > 9999 || (t && !t->isValid()))
        return t ? QDateTime(d, *t).toString(pattern) : d.toString(pattern);
    // The length is exact: 10 for the date, plus a space and 8 for the time. The characters start
    // uninitialized, so the writes below must fill all of them.
    QString out(t ? 19 : 10, Qt::Uninitialized);
    QChar* p = out.data();
    auto two = [&p](int v) { *p++ = QChar(u'0' + v / 10); *p++ = QChar(u'0' + v % 10); };
    two(d.day());
    *p++ = u'/';
    two(d.month());
    *p++ = u'/';
    two(d.year() / 100);
    two(d.year() % 100);
    if (t) {
        *p++ = u' ';
        two(t->hour());
        *p++ = u':';
        two(t->minute());
        *p++ = u':';
        two(t->second());
    }
    return out;
}

} // namespace

Qt::Alignment TField::Alignment() const {
    // An alignment set explicitly wins over the one the type gives.
    if (m_alignmentSet) return m_alignment;
    switch (m_type) {
    case FieldType::Integer: case FieldType::Money: case FieldType::Float:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QVariant TField::RawValue() const { return m_ds->readField(*this); }
bool TField::IsNull() const { return m_ds->readField(*this).isNull(); }

const QString* TField::StoredText() const {
    m_ds->checkActive();
    if (m_calculated) return nullptr;
    // Bound by reference because the pointer returned leads into this variant; into a local copy
    // it would dangle on return.
    const QVariant& v = m_ds->readField(*this);   // the row's own value, converted if it was not yet
    return v.typeId() == QMetaType::QString ? static_cast<const QString*>(v.constData()) : nullptr;
}

QVariant TField::Value() const {
    const QVariant& v = m_ds->readField(*this);
    if (v.isNull())
        throw EConvertError(QStringLiteral("Field '%1' holds no value (Null) and cannot be read as %2").arg(m_name, typeName(m_type)));
    return v;
}

QString TField::formatText(const QVariant& v, bool display) const {
    if (v.isNull()) return {};
    switch (m_type) {
    case FieldType::Integer:
        if (display && !m_displayFormat.isEmpty()) {
            if (digitsOnly(m_displayFormat)) {
                const qint64 n = v.toLongLong();
                // A minimum width, not a limit: "00#" gives 2, so 7 becomes "07" and 1234 stays
                // whole.
                const int width = int(m_displayFormat.count(u'0'));
                if (n == 0 && width == 0) return {};
                // The sign is put on apart so that the zeros follow it: -7 under "0000" is
                // "-0007".
                return (n < 0 ? QStringLiteral("-") : QString())
                    + QStringLiteral("%1").arg(n < 0 ? -n : n, width, 10, QLatin1Char('0'));
            }
            // The integer counts as whole units here, whereas AsMoney reads an integer column as
            // cents.
            return Money::fromUnits(v.toLongLong()).format(m_displayFormat);
        }
        return QString::number(v.toLongLong());
    case FieldType::Money: {
        const Money m = v.value<Money>();
        // The format shapes AsString as well, since display is not tested; on an integer field it
        // shapes DisplayText alone.
        if (!m_displayFormat.isEmpty()) return m.format(m_displayFormat);
        if (display && m_currency) return m.toCurrency();
        return m.toPlainString();
    }
    case FieldType::DateTime: {
        const QDateTime d = v.toDateTime();
        if (!m_displayFormat.isEmpty()) return d.toString(m_displayFormat);
        if (!d.isValid()) return d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        // The platform's default leaves the time out at midnight exactly.
        const QTime time = d.time();
        // The comparison includes milliseconds, so half a second past midnight still shows its
        // time, as 00:00:00.
        return time == QTime(0, 0) ? defaultDateText(d.date(), nullptr) : defaultDateText(d.date(), &time);
    }
    case FieldType::Date:
        if (m_displayFormat.isEmpty()) return defaultDateText(v.toDate(), nullptr);
        return v.toDate().toString(m_displayFormat);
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

QString TField::AsString() const { return formatText(m_ds->readField(*this), false); }
QString TField::DisplayText() const { return formatText(m_ds->readField(*this), true); }

qint64 TField::AsInteger() const {
    const QVariant& v = m_ds->readField(*this);
    if (v.isNull()) return 0;
    if (m_type == FieldType::Integer) return v.toLongLong();
    return convertToFieldType(v, FieldType::Integer, m_name).toLongLong();
}

Money TField::AsMoney() const {
    const QVariant& v = m_ds->readField(*this);
    if (v.isNull()) return {};
    if (m_type == FieldType::Integer) return dbvalue::toMoney(v);   // a money column read as cents
    if (m_type == FieldType::Money) return v.value<Money>();
    return convertToFieldType(v, FieldType::Money, m_name).value<Money>();
}

QDateTime TField::AsDateTime() const {
    const QVariant& v = m_ds->readField(*this);
    if (v.isNull()) return {};
    if (m_type == FieldType::Text) {
        // A text is tried with dbvalue's reading first; what that gives no valid date for goes on
        // to the general conversion.
        const QDateTime d = dbvalue::toDateTime(v);
        if (d.isValid()) return d;
    }
    return convertToFieldType(v, FieldType::DateTime, m_name).toDateTime();
}

bool TField::AsBoolean() const {
    const QVariant& v = m_ds->readField(*this);
    if (v.isNull()) return false;
    return convertToFieldType(v, FieldType::Boolean, m_name).toBool();
}

void TField::setValue(const QVariant& v) { m_ds->writeField(*this, v); }
// An empty text becomes an invalid QVariant, the form RawValue gives for NULL, before it reaches
// writeField.
void TField::setAsString(const QString& s) { setValue(s.isEmpty() ? QVariant() : QVariant(s)); }
