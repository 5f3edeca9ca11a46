/*
 * Runs a named report from a project file and delivers it to a printer, a preview window or a PDF
 * file. ExecuteReport resolves the report's connections to datasets, opens the closed ones, checks
 * the names, settles the destination, lays the pages out once and then prints or previews that one
 * document. Dialogs and the status window appear only under a QApplication; otherwise the output
 * is printed. ReportSettings::projectPath finds the project file from the settings or near the
 * program.
 */
#include "platform/report.h"
#include "database/config.h"
#include "database/errors.h"
#include "platform/tclientdataset.h"
#include "platform/printer.h"
#include "platform/reportengine.h"
#include "platform/reportpreview.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <memory>

namespace {

QWidget* dialogParent() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    // A modal window comes first, so that a dialog opened from it is parented to it and not to the
    // window it blocks.
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

bool hasWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// The datasets a run opened itself, closed again when the run ends (whatever way it ends).
class OpenedForRun {
public:
    // A dataset that is already active is left out of the list, so the caller's open datasets stay
    // open. It is listed after Open() succeeds, and one shared by two connections is listed once.
    void open(TClientDataSet* ds) {
        if (ds->Active()) return;
        ds->Open();
        m_opened << ds;
    }
    ~OpenedForRun() {
        // The QPointer turns null if a dataset is destroyed during the run. Exceptions are
        // swallowed because one leaving a destructor while another unwinds would end the program.
        for (const QPointer<TClientDataSet>& ds : m_opened)
            if (ds) { try { ds->Close(); } catch (...) {} }
    }
private:
    QList<QPointer<TClientDataSet>> m_opened;
};

PrintJob jobFor(const Report::Document& doc, const QString& title) {
    PrintJob job;
    job.title = title;
    job.orientation = doc.orientation;
    job.pageCount = doc.pageCount();
    // The document is captured by reference and must outlive the job. onPage is left for the
    // caller to set.
    job.paintPage = [&doc](QPainter& p, int page) { doc.paint(p, page); };
    return job;
}

} // namespace

void TRvProject::ExecuteReport(const QString& reportName) {
    // The project and the report first: a missing one prints nothing and shows no window.
    const Report::Project project = Report::loadProject(ProjectFile);
    const Report::ReportDef* report = project.find(reportName);
    if (!report)
        throw Exception(QStringLiteral("Relatório \"%1\" não encontrado em %2").arg(reportName.trimmed(), ProjectFile));

    Report::DataSets sets;
    for (const QString& name : report->connections) {
        TRvDataSetConnection* found = nullptr;
        for (TRvDataSetConnection* c : Connections)
            if (c && c->objectName().compare(name, Qt::CaseInsensitive) == 0) { found = c; break; }
        if (!found || !found->DataSet())
            throw Exception(QStringLiteral("Relatório \"%1\": a conexão \"%2\" não existe no projeto %3")
                                .arg(report->name, name, ProjectFile));
        sets.insert(name, found->DataSet());
    }

    // Datasets closed when the run starts are opened for it and closed again after it; the names
    // the report reads are checked before any window opens.
    OpenedForRun opened;
    // The guard is declared before the document and the windows, so the datasets stay open until
    // the preview has closed, and are closed on a cancel or an exception too.
    for (TClientDataSet* ds : sets) opened.open(ds);
    Report::check(*report, sets);

    const TRvSystem defaults;
    const TRvSystem& engine = Engine ? *Engine : defaults;
    ReportDestination dest = Engine ? Engine->DefaultDest : ReportDestination::Preview;
    QString pdfFile;

    if (dest == ReportDestination::OutputOptions) {
        if (!hasWidgets()) {
            dest = ReportDestination::Printer;
        } else {
            TReportOutputOptions options(engine.TitleSetup, report->name, dialogParent());
            // A cancel ends the run before the layout starts.
            if (options.exec() != QDialog::Accepted) return;
            switch (options.choice()) {
            case TReportOutputOptions::Printer: dest = ReportDestination::Printer; break;
            case TReportOutputOptions::Preview: dest = ReportDestination::Preview; break;
            // A PDF file travels as the Printer destination with a file name; the print lambda
            // below sends a non-empty name to writePdf.
            case TReportOutputOptions::File: dest = ReportDestination::Printer; pdfFile = options.fileName(); break;
            }
        }
    }

    std::unique_ptr<TReportStatus> status;
    if (hasWidgets()) status = std::make_unique<TReportStatus>(engine.TitleStatus, dialogParent());
    // Layout reports pages counted from 1, while the print job counts from 0, hence the page + 1
    // in the print lambda.
    Report::Document doc = Report::layout(*report, sets, [&](int page) {
        if (status) status->showPage(engine.StatusFormat, page);
    });
    doc.title = engine.SystemPrinterTitle.isEmpty() ? report->name : engine.SystemPrinterTitle;

    auto print = [&](const QString& file) {
        PrintJob job = jobFor(doc, doc.title);
        job.onPage = [&](int page) {
            if (status) status->showPage(engine.PrinterStatusFormat, page + 1);
        };
        if (file.isEmpty()) Printer::current().print(job);
        else Printer::writePdf(job, file);
        if (status) status->hide();
    };

    if (dest == ReportDestination::Printer || !hasWidgets()) {
        print(pdfFile);
        return;
    }
    if (status) status->hide();
    // Printing from the preview reuses the finished document without reading the datasets again.
    // The lambda captures locals by reference, which holds because exec() returns before they go
    // out of scope.
    TReportPreview preview(doc, engine.TitlePreview, [&] { print(QString()); }, engine.PreviewZoom, dialogParent());
    if (Engine && Engine->PreviewMaximized) preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}

namespace ReportSettings {

QString projectPath(const QString& fileName) {
    const QString folder = Config::value(QStringLiteral("reports"), QStringLiteral("folder")).toString().trimmed();
    // A configured folder wins without a check that the file exists there.
    if (!folder.isEmpty()) return QDir(folder).filePath(fileName);
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QString beside = appDir.filePath(QStringLiteral("relatorios/") + fileName);
    if (QFileInfo::exists(beside)) return beside;
    // Programs built into a folder of their own under the build folder (the test programs) use
    // the build folder's relatorios.
    const QString above = QDir::cleanPath(appDir.filePath(QStringLiteral("../relatorios/") + fileName));
    if (QFileInfo::exists(above)) return above;
    // With no file in either place the path beside the program is returned, so the later "not
    // found" error names that one.
    return beside;
}

} // namespace ReportSettings
