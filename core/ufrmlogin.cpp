#include "core/ufrmlogin.h"
#include "core/formutils.h"
#include "core/udmbusca.h"
#include "core/logincheck.h"
#include "core/uservicos.h"
#include "database/schema.h"
#include "platform/conversions.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

int IdUsuarioLogado = 0;
int AcessoUsuario = 0;
QString NomeUsuarioLogado;
TfrmLogin* frmLogin = nullptr;

TfrmLogin::TfrmLogin(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Identificação do Usuário"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFixedSize(378, 141);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setKeyPreview(true);

    QFont bold(QStringLiteral("Tahoma"), 10, QFont::Bold);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(105, 125);
    Image1->setScaledContents(true);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(24, 24));

    auto* lblUsuario = new QLabel(QStringLiteral("Usuário "), this);
    lblUsuario->setFont(bold);
    edtUsuario = new QLineEdit(this);
    edtUsuario->setObjectName(QStringLiteral("edtUsuario"));
    FormUtils::limitToColumn(edtUsuario, Schema::textLength(QStringLiteral("usuario"), QStringLiteral("usuario")));
    edtUsuario->setFont(bold);
    edtUsuario->setFixedWidth(250);
    auto* lblSenha = new QLabel(QStringLiteral("Senha"), this);
    lblSenha->setFont(bold);
    edtSenha = new QLineEdit(this);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setFont(bold);
    edtSenha->setFixedWidth(250);
    edtSenha->setEchoMode(QLineEdit::Password);

    btnLogin = new QPushButton(QStringLiteral("&Logar"), this);
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    btnCancelar = new QPushButton(QStringLiteral("&Sair"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    for (QPushButton* b : {btnLogin, btnCancelar}) { b->setAutoDefault(false); b->setDefault(false); }

    auto* fields = new QVBoxLayout;
    fields->setSpacing(2);
    fields->addWidget(lblUsuario);
    fields->addWidget(edtUsuario);
    fields->addWidget(lblSenha);
    fields->addWidget(edtSenha);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnLogin);
    buttons->addWidget(btnCancelar);
    buttons->addStretch();
    fields->addLayout(buttons);
    auto* grid = new QHBoxLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(Image1);
    grid->addLayout(fields);

    setTabOrder(edtUsuario, edtSenha);
    setTabOrder(edtSenha, btnLogin);
    setTabOrder(btnLogin, btnCancelar);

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

void TfrmLogin::btnLoginClick() {
    const QString senha = edtSenha->text();
    const QString usuario = edtUsuario->text();
    if (ConfereLogin(usuario, senha)) {
        TClientDataSet* ds = DMBUSCA->cdsVerificaUsuario;
        IdUsuarioLogado = int(ds->FieldByName(QStringLiteral("id_usuario")).AsInteger());
        AcessoUsuario = StrToInt(ds->FieldByName(QStringLiteral("acesso")).AsString());
        NomeUsuarioLogado = ds->FieldByName(QStringLiteral("Nm_usuario")).AsString();
        Msg::Plain(QStringLiteral("Seja bem vindo  ") + QChar(13) + NomeUsuarioLogado);
        accept();
    } else {
        Msg::Plain(QStringLiteral("Usuario ou senhas invalidos !"));
    }
}

void TfrmLogin::btnCancelarClick() {
    reject();
}
