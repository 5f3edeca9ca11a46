#pragma once
// Data-aware controls: each shows one field (or, for TDBText, an aggregate) of a dataset's
// current row and follows the cursor. The edits write back into the row: typing puts the dataset
// into edit state, and the text is stored when the control is left or the row is posted.
#include "platform/dataset.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

// The binding shared by the controls below.
class DataLink : public QObject {
    Q_OBJECT
public:
    explicit DataLink(QObject* owner);
    void setDataSet(TClientDataSet* ds);
    TClientDataSet* dataSet() const { return m_ds; }
    void setDataField(const QString& name) { m_field = name; emit refresh(); }
    const QString& dataField() const { return m_field; }
    // The bound field, or nullptr when the dataset is closed or has no such field.
    TField* field() const;
signals:
    void refresh();   // the value shown must be read again
private:
    QPointer<TClientDataSet> m_ds;
    QString m_field;
    QList<QMetaObject::Connection> m_connections;
};

class TDBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget* parent = nullptr);
    ~TDBEdit() override;
    void setDataSet(TClientDataSet* ds);
    TClientDataSet* dataSet() const { return m_link->dataSet(); }
    void setDataField(const QString& name) { m_link->setDataField(name); }
    const QString& dataField() const { return m_link->dataField(); }
    TField* field() const { return m_link->field(); }
    // Stores the typed text into the field when it was changed (raises the conversion error).
    void UpdateRecord();
private:
    void showValue();
    DataLink* m_link;
    bool m_dirty = false;
    bool m_showing = false;
};

class TDBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* parent = nullptr);
    ~TDBMemo() override;
    void setDataSet(TClientDataSet* ds);
    TClientDataSet* dataSet() const { return m_link->dataSet(); }
    void setDataField(const QString& name) { m_link->setDataField(name); }
    const QString& dataField() const { return m_link->dataField(); }
    void UpdateRecord();
protected:
    void focusOutEvent(QFocusEvent* e) override;
private:
    void showValue();
    DataLink* m_link;
    bool m_dirty = false;
    bool m_showing = false;
};

// Shows a field's display text, or an aggregate's text when the name is an aggregate's.
class TDBText : public QLabel {
    Q_OBJECT
public:
    explicit TDBText(QWidget* parent = nullptr);
    void setDataSet(TClientDataSet* ds) { m_link->setDataSet(ds); }
    TClientDataSet* dataSet() const { return m_link->dataSet(); }
    void setDataField(const QString& name) { m_link->setDataField(name); }
    const QString& dataField() const { return m_link->dataField(); }
private:
    void showValue();
    DataLink* m_link;
};
