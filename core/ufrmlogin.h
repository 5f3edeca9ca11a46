#pragma once
// TfrmLogin: the operator's identification at start-up, and the login state it fills.
#include "core/tform.h"
#include "ui_ufrmlogin.h"
#include <QString>

// The login state: written once by a successful login, read for the whole run.
extern int IdUsuarioLogado;
extern int AcessoUsuario;
extern QString NomeUsuarioLogado;

class TfrmLogin : public TForm, public Ui::TfrmLogin {
    Q_OBJECT
public:
    explicit TfrmLogin(QWidget* parent = nullptr);

    void btnLoginClick();
    void btnCancelarClick();
};

// The login dialog while it is shown at start-up; nullptr otherwise.
extern TfrmLogin* frmLogin;
