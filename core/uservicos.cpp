#include "core/uservicos.h"

#include "database/errors.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

const char* const kServicesFilterName = "TServicosKeyPreview";

// Controls that derive from an edit or a combo box but never take part in the required-field check:
// the data-aware ones and the masked ones.
bool isExcludedControl(const QObject* o)
{
    return o->inherits("TDBEdit") || o->inherits("TDBComboBox") || o->inherits("TDBLookupComboBox")
           || o->inherits("TMaskEdit");
}

// The edit inside a combo box or a spin box is part of that control, never a field of its own.
bool isInnerEdit(const QObject* o)
{
    const QObject* p = o->parent();
    return p && (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p));
}

} // namespace

void TServicos::EnterporTab(QWidget* form)
{
    if (!form)
        return;
    if (auto* f = qobject_cast<TForm*>(form)) {
        f->setKeyPreview(true);
        f->setOnKeyPress(&TServicos::DOKeyPress);
        return;
    }
    if (form->findChild<KeyPreviewFilter*>(QLatin1String(kServicesFilterName), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new KeyPreviewFilter(form, [form](QWidget*, QKeyEvent* event) {
        QChar key = keyPressChar(event);
        if (key.isNull())
            return false;
        // Enter on a focused push button presses the button, as on our own screens.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && form->focusWidget() && form->focusWidget()->inherits("QPushButton"))
            return false;
        DOKeyPress(form, key);
        return key.isNull();
    });
    filter->setObjectName(QLatin1String(kServicesFilterName));
}

void TServicos::DOKeyPress(QObject* sender, QChar& key)
{
    auto* form = qobject_cast<QWidget*>(sender);
    if (!form)
        return;
    if (key == QChar(13)) {
        key = QChar();
        SelectNextControl(form);
    } else if (key == QChar(27)) {
        key = QChar();
        TeclaEsc(form);
    }
}

void TServicos::TeclaEsc(QWidget* form)
{
    if (form)
        form->close();
}

void TServicos::SelectNextControl(QWidget* form)
{
    if (!form)
        return;
    QWidget* window = form->window();
    QWidget* start = window->focusWidget();
    if (!start)
        start = window;
    QWidget* w = start;
    // The focus chain is a ring over every widget of the window.
    for (;;) {
        w = w->nextInFocusChain();
        if (!w || w == start)
            return;
        if (w->window() != window)
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy())
            continue;
        if (!w->isEnabled() || !w->isVisibleTo(window))
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

QString TServicos::missingRequiredFields(QWidget* form)
{
    QString list;
    if (!form)
        return list;
    // findChildren walks the children depth-first in their order of creation: the form's own order.
    const QList<QWidget*> controls = form->findChildren<QWidget*>();
    for (QWidget* w : controls) {
        auto* combo = qobject_cast<QComboBox*>(w);
        if (combo && tagOf(combo) == 1 && !isExcludedControl(combo) && combo->currentText().isEmpty())
            list += imeNameOf(combo) + QChar(13);
    }
    for (QWidget* w : controls) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (!edit || tagOf(edit) != 1 || isExcludedControl(edit) || isInnerEdit(edit))
            continue;
        if (!edit->inputMask().isEmpty()) // masked boxes never take part
            continue;
        if (edit->text().isEmpty())
            list += imeNameOf(edit) + QChar(13);
    }
    return list;
}

void TServicos::tag(QWidget* form)
{
    const QString list = missingRequiredFields(form);
    if (!list.isEmpty())
        throw Exception(QStringLiteral("Informe:") + QChar(13) + list);
}
