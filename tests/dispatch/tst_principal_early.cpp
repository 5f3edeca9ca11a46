// The main window of the earlier build: its menu lacks the courtesy-voucher look-up and the
// employee-advance report, and "Ruas e antigas" has no shortcut.
#include "dispatch/ufrmprincipal.h"
#include "support/desk.h"
#include "support/gui.h"
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

// Creates the main window over a fresh fixture, with an operator added and the login answered
// beforehand, then checks its actions against fixed totals. The two absent entries are looked for
// both by action name and by caption, so one that came back under another name would still be
// found by its text.
class TestPrincipalEarly : public QObject {
    Q_OBJECT
private slots:
    void menuOfTheEarlierBuild() {
        ProgramFixture f(true);
        REQUIRE_TEST_DATABASE(f.db);
        Desk::addOperator(f.db);
        TfrmPrincipal w;
        frmPrincipal = &w;
        Desk::answerLogin();
        QVERIFY(w.FormCreate());
        QCOMPARE(w.actions().size(), 78);
        QVERIFY(!w.action(QStringLiteral("ac_Cortezia")));
        QVERIFY(!w.action(QStringLiteral("ac_ConsultaValeFuncionario")));
        QVERIFY(w.action(QStringLiteral("ac_Consultaruasantigas"))->shortcut().isEmpty());
        int inMenus = 0, withShortcut = 0;
        QStringList captions;
        for (QAction* a : w.actions()) {
            // An action counts here once it has been added to some widget; 78 actions against 74
            // leaves four attached to nothing.
            if (!a->associatedObjects().isEmpty()) ++inMenus;
            if (!a->shortcut().isEmpty()) ++withShortcut;
            captions << a->text();
        }
        QCOMPARE(inMenus, 74);
        QCOMPARE(withShortcut, 6);
        QVERIFY(!captions.contains(QStringLiteral("&Cortezia")));
        QVERIFY(!captions.contains(QStringLiteral("Con&sulta Vale funcionario")));
        // The list compares whole strings, so the ampersand and the trailing space are part of the
        // match.
        QVERIFY(captions.contains(QStringLiteral("&Ruas e antigas ")));
        frmPrincipal = nullptr;
        QVERIFY(f.msgs.ok());
    }
};

QTEST_MAIN(TestPrincipalEarly)
#include "tst_principal_early.moc"
