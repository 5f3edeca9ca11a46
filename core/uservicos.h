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

// The operator login check: true when the user name and password identify an operator who is not
// blocked. Both texts go in capitals (only a to z change). Leaves DMBUSCA->cdsVerificaUsuario open
// on the matching rows, so the caller reads the first row's columns.
bool ConfereLogin(const QString& usuario, const QString& senha);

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

// ---------------------------------------------------------------- document numbers, amount in words
// Pure routines without state. A text that cannot be read as a number raises EConvertError, which
// they never catch: the caller's error box shows it.

#include "database/money.h"

#ifndef ZELVORA_EARLY_BUILD
// Driver's-licence number checks. The text, cleared of leading and trailing blanks and control
// characters, is read as a number (any fraction rounded off) and written with at least eleven
// (nine) digits, leading zeros added. A number whose digits but the last are all the same fails.
// Eleven digits: d1..d9 weighted 2..10, sum mod 11 gives 0 for 0 or 1, else 11 - r; it must
// equal d10 (d11 is not checked). Nine digits: d1..d8 weighted 2..9, sum mod 11 gives 0 for 10,
// else r; it must equal d9. A number below zero is no licence number: false.
bool ValidaCnh11(const QString& cnh);
bool ValidaCnh9(const QString& cnh);
// ValidaCnh11, or ValidaCnh9 when that answers false.
bool ValidaCnh(const QString& cnh);
#endif

// The two CPF check digits of characters 1 to 9 must be characters 10 and 11. The text is taken
// as typed (no trimming, no separators removed): a non-digit among the first nine characters, or
// fewer than nine characters, raises EConvertError; nine or ten characters answer false;
// characters after the eleventh are ignored.
bool ValidaCpf(const QString& cpf);

// texto with every occurrence of procurado replaced by substituto, searching again from the start
// after each replacement, so that an occurrence formed by a replacement and its neighbours is
// replaced in turn (a run of blanks with "  " -> " " ends as one blank). An empty procurado
// changes nothing; a substituto that contains procurado replaces each original occurrence once.
QString SubstituiTexto(const QString& procurado, const QString& substituto, const QString& texto);

// The words, in capitals, of a whole number from 1 to 999 ("VINTE E UM", "CENTO E DEZ", "CENTO");
// the empty text for 0 or less.
QString CentenaExtenso(int numero);

// The amount in Portuguese words, in capitals, ending in one blank ("UM MIL E CEM REAIS ",
// "UM REAL E UM CENTAVO "); the empty text below one centavo (so also for amounts below zero).
// Raises Exception for amounts of one quadrillion reais or more.
QString ValorExtenso(Money valor);
