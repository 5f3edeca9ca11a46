// The earlier build: the route screen prints its own route list "rptConsutatrajeto" (through the
// output options), and the shift screen's grid has no row colours.
#include "core/udmadministrativo.h"
#include "core/uservicos.h"
#include "dispatch/ufrmconsultapedido.h"
#include "dispatch/ufrmtrajeto.h"
#include "platform/datasetmodel.h"
#include "platform/reportpreview.h"
#include "support/gui.h"
#include "support/printed.h"
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Each test builds its own fixture and sets a whenModal callback before AbreForm opens the screen.
// The callback gets the dialog as a plain QDialog, so it is cast and checked before use.
class TestTrajetoEarly : public QObject {
    Q_OBJECT
private slots:
    void routeListOfTheEarlierBuild() {
        ProgramFixture f(true);
        REQUIRE_TEST_DATABASE(f.db);
        // Declared before the print and read after the screen has closed: the one PDF found there
        // is the printed list.
        PrintedFolder out;
        QString title;
        Gui::whenModal([&](QDialog* d) {
            auto* s = qobject_cast<TfrmTrajeto*>(d);
            QVERIFY(s);
            QTest::keyClicks(s->edtTrajeto, QStringLiteral("RODOVIARIA/"));
            // Set inside the first callback, before the print button is clicked, since the options
            // dialog opens over the route screen. The printer is chosen before accept(), which
            // closes the dialog with that choice.
            Gui::whenModal([&](QDialog* o) {
                title = o->windowTitle();
                if (auto* options = qobject_cast<TReportOutputOptions*>(o)) options->setChoice(TReportOutputOptions::Printer);
                o->accept();
            });
            QTest::mouseClick(s->btnImprimir, Qt::LeftButton);
        });
        AbreForm(frmTrajeto, -1);
        QCOMPARE(title, QStringLiteral("Output Options"));
        QVERIFY(f.msgs.isEmpty());
        const QStringList files = out.files();
        QCOMPARE(files.size(), 1);
        const QString text = pdfText(files[0]);
        QVERIFY2(text.contains(QStringLiteral("Consulta de trajetos")), qPrintable(text));
        // Route, category, day fare and night fare, in this order. The total of 2 below confirms
        // that the search limited the list.
        QVERIFY2(text.contains(QStringLiteral("RODOVIARIA/CENTRO CENTRO R$ 5,00 R$ 6,00")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("RODOVIARIA/SANTA RITA MEDIA DISTANCIA R$ 9,00 R$ 11,00")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Trajetos listados: 2")), qPrintable(text));
    }

    void shiftGridWithoutColours() {
        ProgramFixture f(true);
        REQUIRE_TEST_DATABASE(f.db);
        Gui::whenModal([&](QDialog* d) {
            auto* s = qobject_cast<TfrmconsultaPedido*>(d);
            QVERIFY(s);
            // A fixed date with eight orders in the sample data; the date is used once its radio
            // button is chosen.
            s->dtpData->setDate(QDate(2026, 12, 20));
            s->rbData->setChecked(true);
            QTest::mouseClick(s->btnConsulta, Qt::LeftButton);
            QCOMPARE(s->grdconsulta->model()->rowCount(), 8);
            // An invalid background value means that the model gives no colour, which is more than
            // a white one. The count is checked first, so the loop cannot pass over an empty grid.
            for (int r = 0; r < 8; ++r)
                QVERIFY(!s->grdconsulta->model()->data(s->grdconsulta->model()->index(r, 1), Qt::BackgroundRole).isValid());
        });
        AbreForm(frmconsultaPedido, -1);
    }
};

QTEST_MAIN(TestTrajetoEarly)
#include "tst_trajeto_early.moc"
