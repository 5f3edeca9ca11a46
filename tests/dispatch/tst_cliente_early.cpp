// The customer register of the earlier build: a double-click in a search grid hands nothing back.
#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "dispatch/ufrmcliente.h"
#include "dispatch/ufrmprincipal.h"
#include "platform/datasetmodel.h"
#include "support/gui.h"
#include <QLineEdit>
#include <QtTest>

// Opens the customer form through AbreForm, finds a customer by typed name and double-clicks the
// row. The dialog must stay open and no message may appear.
class TestClienteEarly : public QObject {
    Q_OBJECT
private slots:
    void gridDoubleClickDoesNothing() {
        ProgramFixture f(true);
        REQUIRE_TEST_DATABASE(f.db);
        // Starts false, so the test also fails if the handler never runs or never reaches the
        // double-click.
        bool open = false;
        Gui::whenModal([&](QDialog* d) {
            auto* form = qobject_cast<TfrmCliente*>(d);
            QVERIFY(form);
            form->Edtconsultanome->setFocus();
            Gui::type(form, QStringLiteral("MARIA"));
            QCOMPARE(form->grdNome->model()->rowCount(), 1);
            // Column 1 of the single row found; both clicks go to the viewport because visualRect
            // gives viewport coordinates.
            const QPoint cell = form->grdNome->visualRect(form->grdNome->model()->index(0, 1)).center();
            QTest::mouseClick(form->grdNome->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(form->grdNome->viewport(), Qt::LeftButton, {}, cell);
            open = form->isVisible();
            form->reject();
        });
        AbreForm(frmCliente, 3);
        QVERIFY(open);
        QVERIFY(f.msgs.isEmpty());
    }
};

QTEST_MAIN(TestClienteEarly)
#include "tst_cliente_early.moc"
