#include "platform/tfield.h"
#include "database/database.h"
#include "platform/conversions.h"
#include "platform/exceptions.h"
#include "platform/tclientdataset.h"

using namespace FieldValues;

Qt::Alignment TField::Alignment() const {
    if (m_alignmentSet) return m_alignment;
    switch (m_type) {
    case FieldType::Integer: case FieldType::Money: case FieldType::Float:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QVariant TField::RawValue() const { return m_ds->readField(*this); }
bool TField::IsNull() const { return RawValue().isNull(); }

const QString* TField::StoredText() const {
    m_ds->checkActive();
    if (m_calculated) return nullptr;
    const QVariantList* values = m_ds->currentValues();
    if (!values || m_index < 0 || m_index >= values->size()) return nullptr;
    const QVariant& v = (*values)[m_index];
    return v.typeId() == QMetaType::QString ? static_cast<const QString*>(v.constData()) : nullptr;
}

QVariant TField::Value() const {
    const QVariant v = RawValue();
    if (v.isNull())
        throw EConvertError(QStringLiteral("Field '%1' holds no value (Null) and cannot be read as %2").arg(m_name, typeName(m_type)));
    return v;
}

QString TField::formatText(const QVariant& v, bool display) const {
    if (v.isNull()) return {};
    switch (m_type) {
    case FieldType::Integer:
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
    if (m_type == FieldType::Integer) return dbvalue::toMoney(v);   // a money column read as cents
    return convertToFieldType(v, FieldType::Money, m_name).value<Money>();
}

QDateTime TField::AsDateTime() const {
    const QVariant v = RawValue();
    if (v.isNull()) return {};
    if (m_type == FieldType::Text) {
        const QDateTime d = dbvalue::toDateTime(v);
        if (d.isValid()) return d;
    }
    return convertToFieldType(v, FieldType::DateTime, m_name).toDateTime();
}

bool TField::AsBoolean() const {
    const QVariant v = RawValue();
    if (v.isNull()) return false;
    return convertToFieldType(v, FieldType::Boolean, m_name).toBool();
}

void TField::setValue(const QVariant& v) { m_ds->writeField(*this, v); }
void TField::setAsString(const QString& s) { setValue(s.isEmpty() ? QVariant() : QVariant(s)); }
