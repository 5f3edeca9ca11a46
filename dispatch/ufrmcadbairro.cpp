/*
 * Inserts one row into bairro for each successful press of btnCadastra, then empties both boxes
 * and returns the focus to the first. The required-field check runs when a key reaches the button,
 * through the event filter, and again in the click handler.
 */
#include "dispatch/ufrmcadbairro.h"

#include "core/formutils.h"
#include "core/udm.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QEvent>
#include <QKeyEvent>

TfrmCadbairro* frmCadbairro = nullptr;

TfrmCadbairro::TfrmCadbairro(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setKeyPreview(true);
    QryCadbairro = new TSQLQuery(DM->SQLConnection(), this);
    QryCadbairro->setObjectName(QStringLiteral("QryCadbairro"));
    FormUtils::upperCase(edtBairro);
    FormUtils::upperCase(edtPonto);
    btnCadastra->installEventFilter(this);
    Guard::connect(btnCadastra, &QPushButton::clicked, this, [this] { btnCadastraClick(); });
    Guard::connect(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
    FormUtils::centreOnScreen(this);
}

void TfrmCadbairro::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if (key == Qt::Key_Escape)
        close();
}

bool TfrmCadbairro::eventFilter(QObject* watched, QEvent* event)
{
    // Every key that reaches "&Cadastra" runs the required-field check first.
    if (watched == btnCadastra && event->type() == QEvent::KeyPress)
        Guard::run([this] { btnCadastraKeyDown(); });
    return TForm::eventFilter(watched, event);
}

void TfrmCadbairro::btnCadastraKeyDown() { TServicos::tag(this); }

void TfrmCadbairro::btnCadastraClick()
{
    // A mouse click sends no key press, so the check is repeated here; if it throws, nothing is
    // inserted.
    TServicos::tag(this);
    QryCadbairro->Close();
    QryCadbairro->clearSQL();
    QryCadbairro->setSQL(QStringLiteral("insert into bairro(bairro,ponto) values (:abairro,:aPonto)"));
    // Both texts go in as bound parameters, so an apostrophe, as in "D'OESTE", does not end the
    // SQL string.
    QryCadbairro->ParamByName(QStringLiteral("abairro")).setAsString(edtBairro->text());
    QryCadbairro->ParamByName(QStringLiteral("aPonto")).setAsString(edtPonto->text());
    QryCadbairro->ExecSQL();
    Msg::Plain(QStringLiteral("Cadastro realizado com sucesso !"));
    // Emptied only once ExecSQL has returned: an insert that throws keeps the typing for another
    // try.
    edtBairro->clear();
    edtPonto->clear();
    edtBairro->setFocus();
}

void TfrmCadbairro::btnCancelaClick()
{
    // Drops what was typed and closes; nothing is stored.
    reject();
}
