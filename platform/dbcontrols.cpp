/*
 * Binds two editors and a label to one field of a dataset's current row. A DataLink turns five
 * dataset signals into one refresh, on which each control reads its value again. In the editors,
 * typing sets m_dirty and puts a browsing dataset into edit state; UpdateRecord later writes the
 * text to the field, called when the control is left or through the hook registered with the
 * dataset. While a row is edited, m_dirty keeps refreshes from overwriting typed text, and
 * m_showing is set while a control updates itself.
 */
#include "platform/dbcontrols.h"

#include <algorithm>

DataLink::DataLink(QObject* owner) : QObject(owner) {}

void DataLink::setDataSet(TClientDataSet* ds) {
    // Without this the former dataset would go on refreshing the control, and binding the same one
    // twice would refresh it twice per signal.
    for (auto& c : m_connections) disconnect(c);
    m_connections.clear();
    m_ds = ds;
    if (ds) {
        m_connections << connect(ds, &TClientDataSet::rowsReset, this, &DataLink::refresh);
        m_connections << connect(ds, &TClientDataSet::currentRowChanged, this, &DataLink::refresh);
        m_connections << connect(ds, &TClientDataSet::rowDataChanged, this, &DataLink::refresh);
        m_connections << connect(ds, &TClientDataSet::stateChanged, this, &DataLink::refresh);
        m_connections << connect(ds, &TClientDataSet::fieldChanged, this, &DataLink::refresh);
    }
    // Sent for a null dataset too, so that the controls clear the value of the former one.
    emit refresh();
}

TField* DataLink::field() const {
    // The field is looked up on every call, so no field pointer is kept while the dataset closes
    // and opens again. m_ds reads as null once the dataset is destroyed.
    if (!m_ds || !m_ds->Active() || m_field.isEmpty()) return nullptr;
    return m_ds->FindField(m_field);
}

// ---------------------------------------------------------------------------------------------

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), m_link(new DataLink(this)) {
    connect(m_link, &DataLink::refresh, this, &TDBEdit::showValue);
    // Unlike textChanged, textEdited is not emitted by setText, so showValue never lands here.
    connect(this, &QLineEdit::textEdited, this, [this] {
        TClientDataSet* ds = dataSet();
        TField* f = field();
        if (!ds || !f || f->ReadOnly() || f->Calculated()) { showValue(); return; }
        try {
            m_dirty = true;   // set first: entering edit state refreshes the controls
            if (ds->State() == DataSetState::Browse) ds->Edit();
        } catch (const std::exception&) {
            // With the flag cleared, showValue puts the stored value back over what was typed.
            m_dirty = false;
            showValue();
        }
    });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        try {
            UpdateRecord();
        } catch (const std::exception&) {
            // The conversion error is raised again by Post, where the caller shows it.
        }
    });
}

TDBEdit::~TDBEdit() {
    // The hook captures this, so it must go before the control does. The link is a child object,
    // deleted only after this body has run.
    if (TClientDataSet* ds = dataSet()) ds->removeEditorHooks(this);
}

void TDBEdit::setDataSet(TClientDataSet* ds) {
    // The old dataset has to be read before the link is rebound, or its hook could no longer be
    // found.
    if (TClientDataSet* old = dataSet()) old->removeEditorHooks(this);
    m_link->setDataSet(ds);
    if (ds) ds->addEditorHook(this, [this] { UpdateRecord(); });
}

void TDBEdit::UpdateRecord() {
    if (!m_dirty) return;
    TClientDataSet* ds = dataSet();
    TField* f = field();
    if (!ds || !f) { m_dirty = false; return; }
    if (ds->State() != DataSetState::Edit && ds->State() != DataSetState::Insert) { m_dirty = false; return; }
    const QString typed = text();
    // The flag is still set during the store, so a refresh coming from it leaves the text alone.
    f->setAsString(typed);   // may raise EConvertError; the text stays for correction
    m_dirty = false;
}

void TDBEdit::showValue() {
    if (m_showing) return;
    TField* f = field();
    const bool editing = dataSet() && (dataSet()->State() == DataSetState::Edit || dataSet()->State() == DataSetState::Insert);
    // Outside editing the typed text is given up and the field's value shown.
    if (m_dirty && editing) return;   // keep what is being typed
    m_dirty = false;
    m_showing = true;
    QString t;
    if (f) {
        try {
            t = f->AsString();
        } catch (const std::exception&) {
        }
    }
    // A text field of a declared size takes at most that many characters; a longer value stored
    // already is still shown whole (the field refuses it when it is written back).
    const int limit = f && f->IsTextType() && f->Size() > 0 ? std::max(f->Size(), int(t.size())) : 32767;
    // QLineEdit cuts text to its maximum length, so the limit is raised before a longer value goes
    // in. For a field of size 10 holding 14 characters the limit becomes 14; with 4 characters it
    // is 10.
    if (t.size() > maxLength()) setMaxLength(limit);
    // An equal text is left alone because setText would move the cursor to the end.
    if (text() != t) setText(t);
    if (maxLength() != limit) setMaxLength(limit);
    setReadOnly(f && (f->ReadOnly() || f->Calculated()));
    m_showing = false;
}

// ---------------------------------------------------------------------------------------------

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent), m_link(new DataLink(this)) {
    connect(m_link, &DataLink::refresh, this, &TDBMemo::showValue);
    // setPlainText emits textChanged as well; m_showing tells those changes from typing.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_showing) return;
        TClientDataSet* ds = dataSet();
        TField* f = m_link->field();
        if (!ds || !f || f->ReadOnly() || f->Calculated()) return;
        try {
            m_dirty = true;
            if (ds->State() == DataSetState::Browse) ds->Edit();
        } catch (const std::exception&) {
            m_dirty = false;
        }
    });
}

TDBMemo::~TDBMemo() {
    if (TClientDataSet* ds = dataSet()) ds->removeEditorHooks(this);
}

void TDBMemo::setDataSet(TClientDataSet* ds) {
    if (TClientDataSet* old = dataSet()) old->removeEditorHooks(this);
    m_link->setDataSet(ds);
    if (ds) ds->addEditorHook(this, [this] { UpdateRecord(); });
}

void TDBMemo::UpdateRecord() {
    if (!m_dirty) return;
    TClientDataSet* ds = dataSet();
    TField* f = m_link->field();
    m_dirty = false;
    if (!ds || !f) return;
    if (ds->State() != DataSetState::Edit && ds->State() != DataSetState::Insert) return;
    f->setAsString(toPlainText());
}

void TDBMemo::focusOutEvent(QFocusEvent* e) {
    // The text is stored before the base class handles the focus change, and no exception may
    // leave a Qt event handler.
    try {
        UpdateRecord();
    } catch (const std::exception&) {
    }
    QPlainTextEdit::focusOutEvent(e);
}

void TDBMemo::showValue() {
    if (m_showing) return;
    TClientDataSet* ds = dataSet();
    const bool editing = ds && (ds->State() == DataSetState::Edit || ds->State() == DataSetState::Insert);
    if (m_dirty && editing) return;
    m_dirty = false;
    TField* f = m_link->field();
    QString t;
    if (f) {
        try {
            t = f->AsString();
        } catch (const std::exception&) {
        }
    }
    m_showing = true;
    // Setting the same text again would reset the cursor and the undo history.
    if (toPlainText() != t) setPlainText(t);
    setReadOnly(f && (f->ReadOnly() || f->Calculated()));
    m_showing = false;
}

// ---------------------------------------------------------------------------------------------

TDBText::TDBText(QWidget* parent) : QLabel(parent), m_link(new DataLink(this)) {
    connect(m_link, &DataLink::refresh, this, &TDBText::showValue);
}

void TDBText::showValue() {
    QString t;
    TClientDataSet* ds = dataSet();
    if (ds && ds->Active()) {
        try {
            // A field wins over an aggregate of the same name.
            if (TField* f = m_link->field()) t = f->DisplayText();
            else if (TAggregate* a = ds->FindAggregate(dataField())) t = a->Text();
        } catch (const std::exception&) {
        }
    }
    // Empty when the dataset is closed, nothing bears the name or reading the value throws.
    setText(t);
}
