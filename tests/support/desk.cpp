/*
 * Brings the session to a known state, either by setting the program's globals directly or by
 * driving the real login dialog. logInWithOpenRegister takes the first way and needs no main
 * window; start takes the second. The globals outlast a single test, so what one test sets is
 * still there for the next unless resetSession runs between them.
 */
#include "support/desk.h"
#include "core/caixaaberto.h"
#include "core/ubusca.h"
#include "core/ufrmlogin.h"
#include "dispatch/ufrmprincipal.h"
#include "platform/guard.h"
#include "support/caixa.h"
#include "support/gui.h"
#include "support/screens.h"
#include <QLineEdit>
#include <QPushButton>

namespace Desk {

int addOperator(TestDatabase& db, const QString& acesso) {
    return db.addOperator(kLogin, QStringLiteral("Ana Paula"), acesso, kSenha);
}

int logInWithOpenRegister(TestDatabase& db, const QString& acesso) {
    const int id = addOperator(db, acesso);
    IdUsuarioLogado = id;
    IdAberturaCaixa = CashRegister::open(db.db(), id);
    return id;
}

void resetSession() {
    IdUsuarioLogado = 0;
    AcessoUsuario = 0;
    NomeUsuarioLogado.clear();
    IdAberturaCaixa = 0;
    IdLogradouroPedido = IdDestinoPedido = IdTrajetoPedido = 0;
    IdLogradouroCliente = IdBairroCliente = IdCategoriaCliente = IdCidadeCliente = 0;
}

void answerLogin(const QString& login, const QString& senha) {
    // This returns at once; the lambda runs later, inside the dialog's loop, and so holds its own
    // copies of the texts. A failed check leaves only the lambda, after which whenModal closes the
    // dialog.
    Gui::whenModal([login, senha](QDialog* d) {
        auto* dlg = qobject_cast<TfrmLogin*>(d);
        QVERIFY2(dlg, qPrintable(QStringLiteral("expected the login, got ") + QString::fromLatin1(d->metaObject()->className())));
        QTest::keyClicks(dlg->edtUsuario, login);
        QTest::keyClicks(dlg->edtSenha, senha);
        QTest::mouseClick(dlg->btnLogin, Qt::LeftButton);
    });
}

bool start(TfrmPrincipal& w, const QString& login, const QString& senha) {
    frmPrincipal = &w;
    // The answer is armed before FormCreate, because a modal login opened in there blocks until it
    // is answered.
    answerLogin(login, senha);
    // Stays false when an error cuts FormCreate short, so the window is then never shown.
    bool created = false;
    Guard::run([&] { created = w.FormCreate(); });
    if (!created) return false;
    w.showMaximized();
    return Gui::showActive(&w);
}

void call(TfrmPrincipal& w, const QString& telefone) {
    w.edtTelefone->setFocus();
    Gui::type(&w, telefone);
}

} // namespace Desk
