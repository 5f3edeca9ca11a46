#pragma once
// The shared form services: Enter as Tab and Esc to close (installed by a screen, usually from its
// key-down handler), the required-field check, and the opener of modal screens.
#include "core/tform.h"

#include <QApplication>
#include <QChar>
#include <QPointer>
#include <memory>
#include <type_traits>

class QWidget;

// Never instantiated: the operations act only on the form passed to them.
class TServicos {
public:
    TServicos() = delete;

    // Turns the form's key preview on and makes DOKeyPress its key-press handler, replacing the one
    // it had. For a form that is not a TForm an equivalent filter is installed once.
    // Calling it again changes nothing.
    static void EnterporTab(QWidget* form);

    // The key-press handler installed above; sender is the form. Enter moves the focus to the next
    // control in tab order (wrapping) and Esc closes the form; both are swallowed (key = QChar()).
    // Every other character passes unchanged.
    static void DOKeyPress(QObject* sender, QChar& key);

    // Closes the form (a modal screen ends Rejected; its close handler runs).
    static void TeclaEsc(QWidget* form);

    // The required-field check: raises Exception("Informe:\r" + label + "\r" ...) naming every empty
    // required combo box, then every empty required edit, in the order the form holds them.
    // A required field: a QComboBox or an unmasked QLineEdit with tag 1; its label is its ImeName.
    static void tag(QWidget* form);

    // The list part of the message above (each label followed by "\r"); empty when all are filled.
    static QString missingRequiredFields(QWidget* form);

    // Moves the focus to the form's next control that takes the focus by Tab, after the one that
    // has it, starting again at the first after the last.
    static void SelectNextControl(QWidget* form);

};

// Opens a screen of class T modally and frees it when it closes. formVariable is the current value
// of the screen's global form variable: taken by value and never written, so that global stays as
// it was. The screen's creation handler runs right after construction (an exception there goes to
// the error box and the screen opens all the same); a tag of 0 or more becomes the screen's Tag
// after the creation handler and before the show handler. An exception thrown while the screen is
// constructed leaves AbreForm before anything is shown. The modal result is discarded.
// T needs a constructor taking the parent widget.
template <class T>
void AbreForm(T* formVariable, int tag)
{
    static_assert(std::is_base_of_v<QDialog, T>, "AbreForm opens dialogs");
    (void)formVariable;
    std::unique_ptr<T> owner(new T(QApplication::activeWindow()));
    QPointer<T> form(owner.get());
    if constexpr (std::is_base_of_v<TForm, T>)
        form->createForm();
    if (tag >= 0)
        setTag(form.data(), tag);
    form->exec();
    if (!form) // destroyed while open (with its parent): nothing left to free
        (void)owner.release();
}
