#pragma once
// A field of a dataset: names a column and its type and reads or writes the current row.
#include "database/money.h"
#include "platform/fieldtype.h"
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

class TClientDataSet;

class TField {
public:
    const QString& FieldName() const { return m_name; }
    FieldType DataType() const { return m_type; }
    TClientDataSet& DataSet() const { return *m_ds; }
    bool IsTextType() const { return m_type == FieldType::Text; }

    // Declaration (before the dataset opens). Each returns the field for chaining.
    int Size() const { return m_size; }
    // Display format: a money pattern such as "R$##,##0.00" (also for integer fields: whole units),
    // or a date-time pattern in Qt's notation ("dd/MM/yyyy hh:mm").
    TField& setDisplayFormat(const QString& f) { m_displayFormat = f; return *this; }
    const QString& DisplayFormat() const { return m_displayFormat; }
    TField& setDisplayLabel(const QString& s) { m_displayLabel = s; return *this; }
    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    // Shown in the system's currency format ("R$ 1.234,56") when no display format is set.
    TField& setCurrency(bool on) { m_currency = on; return *this; }
    bool Currency() const { return m_currency; }
    TField& setRequired(bool on) { m_required = on; return *this; }
    TField& setReadOnly(bool on) { m_readOnly = on; return *this; }
    bool ReadOnly() const { return m_readOnly; }
    // Whether ApplyUpdates writes this column (calculated and read-only fields never are).
    bool Updatable() const { return !m_readOnly && !m_calculated; }
    // A column the database numbers itself: an inserted row leaving it NULL omits it and
    // receives the number the database gave.
    TField& setIdentity(bool on) { m_identity = on; return *this; }
    TField& setAlignment(Qt::Alignment a) { m_alignment = a; m_alignmentSet = true; return *this; }
    Qt::Alignment Alignment() const;
    TField& setVisible(bool on) { m_visible = on; return *this; }
    bool Visible() const { return m_visible; }
    bool Calculated() const { return m_calculated; }
    // A calculated field's value per row; runs after the dataset's OnCalcFields.
    TField& setCalculation(std::function<QVariant(const TClientDataSet&)> f) { m_calc = std::move(f); return *this; }
    // The column name as the result spelt it (for the written statements).
    const QString& Origin() const { return m_origin.isEmpty() ? m_name : m_origin; }

    // Reading the current row.
    bool IsNull() const;
    QVariant Value() const;           // typed; a NULL raises EConvertError
    QVariant RawValue() const;        // typed, NULL as an invalid QVariant
    // The text of the current row where the row holds it (no copy), or null (NULL, not a text, a
    // calculated field): for a pass over many rows, such as a filter, which would otherwise reach
    // each text's memory once more to share it. Valid while the row stays as it is.
    const QString* StoredText() const;
    QString AsString() const;         // "" for NULL
    qint64 AsInteger() const;         // 0 for NULL; text converted (EConvertError)
    Money AsMoney() const;            // 0 for NULL; an integer column is read as cents
    QDateTime AsDateTime() const;     // null QDateTime for NULL
    bool AsBoolean() const;
    // What grids and labels show: the display format, or the currency format, else AsString.
    QString DisplayText() const;

    // Writing the current row (the dataset must be in edit or insert state).
    void setValue(const QVariant& v);
    void setAsString(const QString& s);   // "" stores NULL
    void setAsInteger(qint64 v) { setValue(QVariant(v)); }
    void setAsMoney(Money m) { setValue(QVariant::fromValue(m)); }
    void setAsDateTime(const QDateTime& d) { setValue(QVariant(d)); }
    void setAsDate(const QDate& d) { setValue(QVariant(d)); }
    void setAsFloat(double d) { setValue(QVariant(d)); }
    void setAsBoolean(bool b) { setValue(QVariant(b)); }
    void Clear() { setValue(QVariant()); }

private:
    friend class TClientDataSet;
    TField(TClientDataSet* ds, const QString& name, FieldType type) : m_ds(ds), m_name(name), m_type(type) {}
    QString formatText(const QVariant& v, bool display) const;
    // Back to the field the constructor makes, of this name and the given type: the field of a
    // column made again at a reopening. Every member below but the dataset, the name and the
    // column's spelling (which the opening sets again).
    void remake(FieldType type) {
        m_type = type;
        m_index = -1;
        m_size = 0;
        m_displayFormat.clear(); m_displayLabel.clear();
        m_currency = m_required = m_readOnly = false;
        m_identity = m_calculated = false; m_visible = m_persistent = true;
        m_alignmentSet = false;
        m_alignment = {};
        m_column = -1;
        m_calc = nullptr;
    }

    TClientDataSet* m_ds;
    QString m_name;
    FieldType m_type;
    int m_index = -1;
    int m_size = 0;
    QString m_displayFormat, m_displayLabel, m_origin;
    bool m_currency = false, m_required = false, m_readOnly = false;
    bool m_identity = false, m_calculated = false, m_visible = true, m_persistent = true;
    bool m_alignmentSet = false;
    Qt::Alignment m_alignment;
    int m_column = -1;   // index in the last result
    std::function<QVariant(const TClientDataSet&)> m_calc;
    // (remake() sets every member above back to its first value: a member added here goes there too.)
};
