/*
 * Holds a command's parameters in order and finds them by name. ParamByName and CreateParam build
 * on FindParam, Reset rebuilds the list for new names, and values() hands the values out in list
 * order.
 */
#include "platform/tparam.h"
#include "platform/exceptions.h"

using namespace FieldValues;

void TParam::setValue(const QVariant& v) {
    m_value = v;
    // A NULL tells nothing of its type, so the one declared or last set stays.
    if (!v.isNull()) m_type = typeOfValue(v);
}

QString TParam::AsString() const { return m_value.isNull() ? QString() : variantText(m_value); }
qint64 TParam::AsInteger() const {
    if (m_value.isNull()) return 0;
    return convertToFieldType(m_value, FieldType::Integer, m_name).toLongLong();
}

TParam& TParams::operator[](int i) {
    if (i < 0 || i >= Count()) throw EDatabaseError(QStringLiteral("Parameter index %1 out of range").arg(i));
    return *m_items[size_t(i)];
}
const TParam& TParams::operator[](int i) const { return const_cast<TParams&>(*this)[i]; }

TParam* TParams::FindParam(const QString& name) {
    for (auto& p : m_items)
        if (sameParamName(p->Name(), name)) return p.get();
    return nullptr;
}
const TParam* TParams::FindParam(const QString& name) const { return const_cast<TParams&>(*this).FindParam(name); }

TParam& TParams::ParamByName(const QString& name) {
    if (TParam* p = FindParam(name)) return *p;
    throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}
const TParam& TParams::ParamByName(const QString& name) const { return const_cast<TParams&>(*this).ParamByName(name); }

TParam& TParams::CreateParam(const QString& name, FieldType type) {
    // A parameter already present keeps its value; its type alone changes, even when type is the
    // default Text.
    if (TParam* p = FindParam(name)) { p->setDataType(type); return *p; }
    m_items.push_back(std::make_unique<TParam>(name, type));
    return *m_items.back();
}

void TParams::Reset(const QStringList& names) {
    std::vector<std::unique_ptr<TParam>> next;
    for (const QString& n : names) {
        std::unique_ptr<TParam> p;
        // A parameter taken over leaves a null pointer behind, hence the test of old. When a name
        // is given twice, the first gets the old parameter and the second a new one holding NULL.
        for (auto& old : m_items)
            if (old && sameParamName(old->Name(), n)) { p = std::move(old); break; }
        if (!p) p = std::make_unique<TParam>(n);
        next.push_back(std::move(p));
    }
    // Parameters not taken over are destroyed here, which ends pointers to them; those moved keep
    // their address.
    m_items = std::move(next);
}

QVariantList TParams::values() const {
    QVariantList out;
    for (auto& p : m_items) out << p->Value();
    return out;
}
