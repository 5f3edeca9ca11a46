#pragma once
// The call desk as the tests start it: the operator the login dialog is answered with, the
// session of an earlier test cleared, the main window created, logged in and shown.
#include <QString>

class TestDatabase;
class TfrmPrincipal;

namespace Desk {

// The operator the desk tests log in with.
inline const QString kLogin = QStringLiteral("ana");
inline const QString kSenha = QStringLiteral("segredo");

// Adds the desk operator (Ana Paula) with the access level; answers the id.
int addOperator(TestDatabase& db, const QString& acesso = QStringLiteral("3"));

// Adds the desk operator and makes her the logged-in one, with a register open for her
// (IdUsuarioLogado, IdAberturaCaixa); answers her id.
int logInWithOpenRegister(TestDatabase& db, const QString& acesso = QStringLiteral("3"));

// Clears what an earlier test left of the session: the logged-in operator, the open register and
// the street, destination, route, neighbourhood, category and city chosen last.
void resetSession();

// Answers the next modal dialog, which must be the login, with these credentials.
void answerLogin(const QString& login = kLogin, const QString& senha = kSenha);

// The main window as the program starts it: made the program's main window, created (an error
// escaping the creation goes to the error box, as in the program) with the login answered, shown
// maximised and active. False when the creation or the activation failed.
bool start(TfrmPrincipal& w, const QString& login = kLogin, const QString& senha = kSenha);

// A telephone number typed into the call desk's telephone box.
void call(TfrmPrincipal& w, const QString& telefone);

} // namespace Desk
