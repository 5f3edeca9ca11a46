#include "core/ufrmlogin.h"
#include "core/formutils.h"
#include "core/udmbusca.h"
#include "core/logincheck.h"
#include "core/uservicos.h"
#include "database/schema.h"
#include "platform/conversions.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include <QStyle>

// Both numbers are 0 and the name is empty until a login succeeds.
int IdUsuarioLogado = 0;
int AcessoUsuario = 0;
QString NomeUsuarioLogado;
TfrmLogin* frmLogin = nullptr;

TfrmLogin::TfrmLogin(QWidget* parent) : TForm(parent) {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // The picture is the style's own: a form file cannot name it.
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(24, 24));
    FormUtils::limitToColumn(edtUsuario, Schema::textLength(QStringLiteral("usuario"), QStringLiteral("usuario")));
    // Centred on the desktop: its owner, the main window, is not shown yet when it opens.
    FormUtils::centreOnScreen(this);

    // Enter moves to the next control (a focused button is pressed before this sees the key);
    // Esc does nothing.
    setOnKeyPress([this](QObject*, QChar& key) {
        if (key == QChar(13)) {
            key = QChar();
            TServicos::SelectNextControl(this);
        } else if (key == QChar(27)) {
            key = QChar();
        }
    });

    Guard::connect(btnLogin, &QPushButton::clicked, this, [this] { btnLoginClick(); });
    Guard::connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    edtUsuario->setFocus();
}

// The row is read straight after the check, which relies on ConfereLogin having left
// cdsVerificaUsuario on the user it accepted. Keep other uses of that dataset out from between the
// two.
void TfrmLogin::btnLoginClick() {
    const QString senha = edtSenha->text();
    const QString usuario = edtUsuario->text();
    if (ConfereLogin(usuario, senha)) {
        TClientDataSet* ds = DMBUSCA->cdsVerificaUsuario;
        IdUsuarioLogado = int(ds->FieldByName(QStringLiteral("id_usuario")).AsInteger());
        // The access level is read as text and converted, so the column must hold a whole number.
        AcessoUsuario = StrToInt(ds->FieldByName(QStringLiteral("acesso")).AsString());
        NomeUsuarioLogado = ds->FieldByName(QStringLiteral("Nm_usuario")).AsString();
        Msg::Plain(QStringLiteral("Seja bem vindo  ") + QChar(13) + NomeUsuarioLogado);
        // Accepting comes last, so the globals are already filled when the caller sees the
        // accepted result.
        accept();
    } else {
        // One message covers both an unknown user and a wrong password, and the typed text stays
        // in the fields.
        Msg::Plain(QStringLiteral("Usuario ou senhas invalidos !"));
    }
}

// The caller recognises a cancelled login by the rejected result.
void TfrmLogin::btnCancelarClick() {
    reject();
}
