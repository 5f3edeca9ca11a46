#include "dispatch/ufrmprincipal.h"
#include "core/ufrmlogin.h"
#include <memory>

TfrmPrincipal* frmPrincipal = nullptr;

TfrmPrincipal::TfrmPrincipal(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Zelvora Moto-Táxi 24:00 Hs "));
}

TfrmPrincipal::~TfrmPrincipal() {
    if (frmPrincipal == this) frmPrincipal = nullptr;
}

bool TfrmPrincipal::FormCreate() {
    auto login = std::make_unique<TfrmLogin>(this);
    if (login->exec() != QDialog::Accepted) return false;
    login.reset();
    setWindowTitle(QStringLiteral("Zelvora Moto-Táxi 24:00") + QString(133, u' ') + NomeUsuarioLogado);
    return true;
}
