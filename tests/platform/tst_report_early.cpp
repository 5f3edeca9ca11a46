// The earlier build's route list: its report project is compiled into the program, so it prints
// "rptConsutatrajeto" without any file of the relatorios folder, through the output options.
#include "core/udmadministrativo.h"
#include "database/config.h"
#include "platform/report.h"
#include "platform/reportpreview.h"
#include "support/golden.h"
#include "support/gui.h"
#include "support/printed.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestReportEarly : public QObject {
    Q_OBJECT
private slots:
    void routeListFromTheProgramItself() {
        ProgramFixture fx(true);
        REQUIRE_TEST_DATABASE(fx.db);
        QTemporaryDir out;
        Config::write(QStringLiteral("printer"), {{QStringLiteral("pdf_folder"), out.path()}});
        TRvProject* project = DmAdministrativo->rvAdministrativo;
        QVERIFY(project->ProjectFile.startsWith(QStringLiteral(":/")));
        QVERIFY(QFile::exists(project->ProjectFile));

        DmAdministrativo->cdsConsultaTrajeto->Close();
        DmAdministrativo->cdsConsultaTrajeto->Params(0).setAsString(QStringLiteral("RODOVIARIA%"));
        DmAdministrativo->cdsConsultaTrajeto->Open();
        QString title;
        Gui::whenModal([&](QDialog* d) {
            title = d->windowTitle();
            if (auto* options = qobject_cast<TReportOutputOptions*>(d)) options->setChoice(TReportOutputOptions::Printer);
            d->accept();
        });
        project->ExecuteReport(QStringLiteral("rptConsutatrajeto"));
        QCOMPARE(title, QStringLiteral("Output Options"));

        const QStringList files = pdfsIn(out.path());
        QCOMPARE(files.size(), 1);
        QVERIFY_GOLDEN(pdfText(files[0]), "reports/early_rptConsutatrajeto.txt");

        // The later build's report is not in the program's own project.
        try {
            project->ExecuteReport(QStringLiteral("rpttrajeto"));
            QFAIL("no error");
        } catch (const Exception& e) {
            QVERIFY2(e.message().contains(QStringLiteral("\"rpttrajeto\" não encontrado")), qPrintable(e.message()));
        }
    }
};

QTEST_MAIN(TestReportEarly)
#include "tst_report_early.moc"
