// The operator's login dialog and the main window's title after it.
#include "core/ufrmlogin.h"
#include "core/udmbusca.h"
#include "dispatch/ufrmprincipal.h"
#include "support/gui.h"
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using Gui::press;

// Drives the login dialog and the main window through simulated keys and clicks, against a new
// fixture and a handful of operators inserted for each case. The dialogs are modal, so a test
// hands its actions to Gui::whenModal first and then enters exec() or FormCreate(), which block
// while those actions run. Results are read from three places: the dialog's return code, the
// messages captured in f->msgs, and the globals IdUsuarioLogado, AcessoUsuario and
// NomeUsuarioLogado. Those globals outlive a case, so init() clears them before each one.
class TestLogin : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;

    // Resets the login state between cases: it is written once per run in the program.
    void resetState() { IdUsuarioLogado = 0; AcessoUsuario = 0; NomeUsuarioLogado.clear(); }

private slots:
    void init() {
        f = std::make_unique<ProgramFixture>(false);
        REQUIRE_TEST_DATABASE(f->db);
        f->db.addOperator(QStringLiteral("ana"), QStringLiteral("Ana Paula"), QStringLiteral("3"), QStringLiteral("segredo"));
        f->db.addOperator(QStringLiteral("JOSÉ"), QStringLiteral("José Lima"), QStringLiteral("1"), QStringLiteral("Çé1"));
        f->db.addOperator(QStringLiteral("bloq"), QStringLiteral("Bloqueado"), QStringLiteral("1"), QStringLiteral("x"), true);
        // Copies the password already stored for ANA, so DATA is meant to accept "segredo" too.
        // With bloqueado at 0, the blocking date is what sets this operator apart from ANA.
        f->db.db().exec(QStringLiteral("INSERT INTO usuario (usuario, senha, Nm_usuario, acesso, bloqueado, dt_bloqueio) "
                                       "SELECT 'DATA', senha, 'Com data', '1', 0, :d FROM usuario WHERE usuario = 'ANA'"),
                        {{"d", QDateTime(QDate(2026, 1, 1), QTime(0, 0))}});
        resetState();
    }
    // Checks that the message recorder has no failures of its own, listing them one per line,
    // before the fixture is released.
    void cleanup() {
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
    }

    // Values in each row follow the order of the addColumn calls, and login() fetches them by the
    // same names and types. Refused rows expect an empty name and access 0, the values left by
    // resetState().
    void login_data() {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("acesso");
        const QString invalid = QStringLiteral("Usuario ou senhas invalidos !");
        QTest::newRow("small letters reach the check in capitals") << "ana" << "segredo" << true
            << QStringLiteral("Seja bem vindo  \rAna Paula") << "Ana Paula" << 3;
        QTest::newRow("capitals") << "ANA" << "SEGREDO" << true << QStringLiteral("Seja bem vindo  \rAna Paula") << "Ana Paula" << 3;
        // Only unaccented letters change case: "josÉ" becomes "JOSÉ" and matches, while "josé" in
        // the row after next becomes "JOSé" and does not.
        QTest::newRow("accented capitals typed as stored") << "josÉ" << "Çé1" << true
            << QStringLiteral("Seja bem vindo  \rJosé Lima") << "José Lima" << 1;
        QTest::newRow("an accented small letter is not changed") << "josé" << "Çé1" << false << invalid << "" << 0;
        // The stored password starts with a capital Ç. The typed ç is not raised to it, so the
        // comparison fails, although "segredo" and "SEGREDO" both work for ana.
        QTest::newRow("accented password letters go unchanged") << "JOSÉ" << "çé1" << false << invalid << "" << 0;
        QTest::newRow("empty texts") << "" << "" << false << invalid << "" << 0;
        QTest::newRow("wrong password") << "ana" << "errada" << false << invalid << "" << 0;
        QTest::newRow("unknown operator") << "ninguem" << "segredo" << false << invalid << "" << 0;
        // The password is the one given to addOperator, so the refusal comes from the blocked
        // flag. The user sees the same text as for a wrong password.
        QTest::newRow("blocked operator") << "bloq" << "x" << false << invalid << "" << 0;
        QTest::newRow("operator with a blocking date") << "data" << "segredo" << false << invalid << "" << 0;
        QTest::newRow("the clear password is never stored") << "ana" << "" << false << invalid << "" << 0;
    }
    void login() {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        QFETCH(QString, nome);
        QFETCH(int, acesso);
        TfrmLogin dlg;
        int result = -1;
        // Must be registered before exec(), which does not return until the dialog closes.
        // Capturing dlg by reference is sound because dlg outlives that call.
        Gui::whenModal([&](QDialog*) {
            Gui::keyClicks(dlg.edtUsuario, usuario);
            Gui::keyClicks(dlg.edtSenha, senha);
            QTest::mouseClick(dlg.btnLogin, Qt::LeftButton);
        });
        result = dlg.exec();
        QCOMPARE(result == QDialog::Accepted, accepted);
        // Exactly one message per attempt, whether welcome or refusal.
        QCOMPARE(f->msgs.count(), 1);
        QVERIFY(f->msgs.last().kind == Msg::Kind::Plain);
        QCOMPARE(f->msgs.last().caption, QStringLiteral("Zelvora Moto-Táxi 24:00"));
        QCOMPARE(f->msgs.last().text, message);
        QCOMPARE(NomeUsuarioLogado, nome);
        QCOMPARE(AcessoUsuario, acesso);
        QCOMPARE(IdUsuarioLogado > 0, accepted);
        if (!accepted) {
            // The dialog stayed open with both boxes as typed (it was closed by the helper).
            QCOMPARE(dlg.edtUsuario->text(), usuario);
            QCOMPARE(dlg.edtSenha->text(), senha);
        }
    }

    // Enter walks the focus from user to password to the login button, and only the third press
    // submits. A refusal leaves the dialog usable for a second try.
    void wrongThenRightPasswordWithEnterAlone() {
        TfrmLogin dlg;
        bool leftOpen = false;
        Gui::whenModal([&](QDialog*) {
            // A failing check in here returns from the lambda only. The failure is still recorded,
            // and the test goes on after exec().
            QCOMPARE(dlg.focusWidget(), dlg.edtUsuario);
            Gui::type(&dlg, QStringLiteral("ana"));
            press(&dlg, Qt::Key_Return);
            QCOMPARE(dlg.focusWidget(), dlg.edtSenha);
            Gui::type(&dlg, QStringLiteral("errada"));
            QCOMPARE(dlg.edtSenha->displayText(), QStringLiteral("******"));   // each character shown as "*"
            press(&dlg, Qt::Key_Return);
            QCOMPARE(dlg.focusWidget(), dlg.btnLogin);
            press(&dlg, Qt::Key_Return);          // presses "&Logar": refused
            QVERIFY(dlg.isVisible());
            QCOMPARE(dlg.edtSenha->text(), QStringLiteral("errada"));
            press(&dlg, Qt::Key_Escape);          // Esc does nothing
            QVERIFY(dlg.isVisible());
            dlg.edtSenha->clear();
            QTest::keyClicks(dlg.edtSenha, QStringLiteral("segredo"));
            // Puts the focus straight on the button, so a single Enter submits. Key_Enter is the
            // keypad key, whereas the earlier presses use Key_Return.
            dlg.btnLogin->setFocus();
            press(&dlg, Qt::Key_Enter);
        }, &leftOpen);
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        // Still false because the login itself closed the dialog, not the helper.
        QVERIFY(!leftOpen);
        // The order matters: first the refusal, then the welcome.
        QCOMPARE(f->msgs.texts(), QStringList({QStringLiteral("Usuario ou senhas invalidos !"),
                                               QStringLiteral("Seja bem vindo  \rAna Paula")}));
        QCOMPARE(NomeUsuarioLogado, QStringLiteral("Ana Paula"));
    }

    void leavingWithoutLogin_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Sair") << false;
        QTest::newRow("close box") << true;
    }
    // The button and the window's close box must end alike: Rejected, no message and no operator
    // id.
    void leavingWithoutLogin() {
        QFETCH(bool, closeBox);
        TfrmLogin dlg;
        Gui::whenModal([&](QDialog*) {
            if (closeBox) dlg.close();
            else QTest::mouseClick(dlg.btnCancelar, Qt::LeftButton);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY(f->msgs.isEmpty());
        QCOMPARE(IdUsuarioLogado, 0);
    }

    // The checks pin down how far a login gets when acesso holds "gerente": the id is already set,
    // but the access level and name keep their reset values. An error message replaces the welcome
    // and the dialog stays open.
    void accessThatIsNotANumberShowsTheErrorAndKeepsTheDialog() {
        f->db.db().exec(QStringLiteral("UPDATE usuario SET acesso = 'gerente' WHERE usuario = 'ANA'"));
        TfrmLogin dlg;
        bool leftOpen = false;
        Gui::whenModal([&](QDialog*) {
            QTest::keyClicks(dlg.edtUsuario, QStringLiteral("ana"));
            QTest::keyClicks(dlg.edtSenha, QStringLiteral("segredo"));
            QTest::mouseClick(dlg.btnLogin, Qt::LeftButton);
        }, &leftOpen);
        dlg.exec();
        QVERIFY(leftOpen);
        QCOMPARE(f->msgs.count(), 1);
        QVERIFY(f->msgs.last().kind == Msg::Kind::Error);
        QVERIFY(IdUsuarioLogado > 0);
        QCOMPARE(AcessoUsuario, 0);
        QCOMPARE(NomeUsuarioLogado, QString());
    }

    void mainWindowTitledWithTheOperator() {
        TfrmPrincipal w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Zelvora Moto-Táxi 24:00 Hs "));
        Gui::whenModal([&](QDialog* d) {
            // FormCreate() creates the dialog itself, so the test reaches it only through the
            // pointer passed here. The cast is checked before its fields are used.
            auto* login = qobject_cast<TfrmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->edtUsuario, QStringLiteral("ana"));
            QTest::keyClicks(login->edtSenha, QStringLiteral("segredo"));
            QTest::mouseClick(login->btnLogin, Qt::LeftButton);
        });
        QVERIFY(w.FormCreate());
        // The " Hs " ending is gone after login. The base title has 23 characters, so with 133
        // spaces the name begins at position 156, counting from 0.
        QCOMPARE(w.windowTitle(), QStringLiteral("Zelvora Moto-Táxi 24:00") + QString(133, u' ') + QStringLiteral("Ana Paula"));
    }

    // The dialog opens centred on the desktop, not over the main window that is not shown yet.
    void dialogCentredOnTheDesktop() {
        TfrmPrincipal w;
        QPoint centre, screenCentre;
        Gui::whenModal([&](QDialog* d) {
            // Both centres are read while the dialog is open, since it belongs to FormCreate().
            // The available geometry leaves out areas such as a taskbar.
            centre = d->geometry().center();
            screenCentre = d->screen()->availableGeometry().center();
            d->reject();
        });
        // Rejecting the login makes FormCreate() return false.
        QVERIFY(!w.FormCreate());
        // Within a few pixels: the layout may settle the size a little once shown.
        QVERIFY2((centre - screenCentre).manhattanLength() <= 10,
                 qPrintable(QStringLiteral("dialog centre %1,%2; desktop centre %3,%4")
                                .arg(centre.x()).arg(centre.y()).arg(screenCentre.x()).arg(screenCentre.y())));
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
