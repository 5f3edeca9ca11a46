#pragma once
// The parameters of a command: TParam (a name and a typed value) and TParams (the ordered list).
#include "database/money.h"
#include "database/paramnames.h"
#include "platform/fieldtype.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

// A parameter of a command: a name and a value that travels with the type it was set with.
// A parameter never set sends NULL.
class TParam {
public:
    explicit TParam(const QString& name, FieldType type = FieldType::Text) : m_name(name), m_type(type) {}
    const QString& Name() const { return m_name; }
    FieldType DataType() const { return m_type; }
    void setDataType(FieldType t) { m_type = t; }

    void setValue(const QVariant& v);
    void setAsInteger(qint64 v) { m_type = FieldType::Integer; m_value = v; }
    void setAsString(const QString& v) { m_type = FieldType::Text; m_value = v; }
    void setAsMoney(Money v) { m_type = FieldType::Money; m_value = QVariant::fromValue(v); }
    void setAsDateTime(const QDateTime& v) { m_type = FieldType::DateTime; m_value = v; }
    void setAsDate(const QDate& v) { m_type = FieldType::Date; m_value = v; }
    void setAsFloat(double v) { m_type = FieldType::Float; m_value = v; }
    void setAsBoolean(bool v) { m_type = FieldType::Boolean; m_value = v; }
    void Clear() { m_value = QVariant(); }

    const QVariant& Value() const { return m_value; }
    bool IsNull() const { return m_value.isNull(); }
    QString AsString() const;
    qint64 AsInteger() const;

private:
    QString m_name;
    FieldType m_type;
    QVariant m_value;
};

// The ordered parameters of a command. Names are matched without regard to case, and a leading
// "@" is optional ("@PTELEFONE" is found as "ptelefone").
class TParams {
public:
    TParams() = default;
    TParams(const TParams&) = delete;
    TParams& operator=(const TParams&) = delete;

    int Count() const { return int(m_items.size()); }
    TParam& operator[](int i);                       // EDatabaseError when out of range
    const TParam& operator[](int i) const;
    TParam& ParamByName(const QString& name);        // EDatabaseError "Parameter 'x' not found"
    const TParam& ParamByName(const QString& name) const;
    TParam* FindParam(const QString& name);
    const TParam* FindParam(const QString& name) const;
    // Adds a parameter (or returns the one of that name).
    TParam& CreateParam(const QString& name, FieldType type = FieldType::Text);
    void Clear() { m_items.clear(); }
    // Copies the values of the parameters of other that have a name found here.
    // Makes the list hold exactly these names, in this order, keeping the type and value of the
    // parameters already present under the same name.
    void Reset(const QStringList& names);
    QVariantList values() const;

private:
    std::vector<std::unique_ptr<TParam>> m_items;
};
