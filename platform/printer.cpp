/*
 * Sends a print job either to Qt's default printer or to a new PDF file. Both routes end in
 * paintPages, which drives the job's callbacks on whichever device was set up. Printer::current()
 * picks the target at each call: an installed printer first, then the pdf_folder setting, then the
 * system printer. The folder printer creates its folder, gets an unused name from newPdfFileName
 * and passes it to writePdf, which also works on its own.
 */
#include "platform/printer.h"
#include "database/config.h"
#include "database/errors.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <memory>

namespace {

// Not owned. current() dereferences it, so an installed printer must be taken out with
// install(nullptr) before it is destroyed.
IPrinter* g_installed = nullptr;

QPageLayout a4Layout(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Paints every page of the job on a device that is already set up, one new page between two.
template <class Device>
void paintPages(const PrintJob& job, Device& device) {
    // begin() already opens the first page, so newPage() is called from the second page on: 3
    // pages take 2 calls. If a callback throws, the painter's destructor ends the painting while
    // the caller's device still exists.
    QPainter painter;
    if (!painter.begin(&device))
        throw Exception(QStringLiteral("Não foi possível iniciar a impressão de \"%1\"").arg(job.title));
    for (int page = 0; page < job.pageCount; ++page) {
        if (page > 0 && !device.newPage()) {
            painter.end();
            throw Exception(QStringLiteral("Falha ao imprimir a página %1 de \"%2\"").arg(page + 1).arg(job.title));
        }
        if (job.onPage) job.onPage(page);
        if (job.paintPage) job.paintPage(painter, page);
    }
    painter.end();
}

} // namespace

// ---------------------------------------------------------------------------------------------

void SystemPrinter::print(const PrintJob& job) {
    if (QPrinterInfo::defaultPrinter().isNull())
        throw Exception(QStringLiteral("Nenhuma impressora padrão está instalada: \"%1\" não foi impresso").arg(job.title));
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    // Puts the painter's origin at the paper's corner, which PrintJob::paintPage counts on.
    printer.setFullPage(true);
    printer.setPageLayout(a4Layout(job.orientation));
    printer.setDocName(job.title);
    paintPages(job, printer);
}

QString SystemPrinter::description() const {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? QStringLiteral("(nenhuma impressora)") : info.printerName();
}

void PdfFolderPrinter::print(const PrintJob& job) {
    if (!QDir().mkpath(m_folder))
        throw Exception(QStringLiteral("Não foi possível criar a pasta %1").arg(m_folder));
    const QString file = Printer::newPdfFileName(m_folder, job.title);
    Printer::writePdf(job, file);
}

// ---------------------------------------------------------------------------------------------

namespace Printer {

IPrinter& current() {
    if (g_installed) return *g_installed;
    // The setting is read at every job, so a change takes effect at the next print.
    static std::unique_ptr<IPrinter> fromSettings;
    const QString folder = Config::value(QStringLiteral("printer"), QStringLiteral("pdf_folder")).toString().trimmed();
    if (!folder.isEmpty()) {
        auto* pdf = dynamic_cast<PdfFolderPrinter*>(fromSettings.get());
        // Replacing the object destroys the one handed out before, so a reference from current()
        // must not be kept across another call. On the first call the pointer is null, the cast
        // gives null and the printer is built.
        if (!pdf || pdf->folder() != folder) fromSettings = std::make_unique<PdfFolderPrinter>(folder);
    } else if (!dynamic_cast<SystemPrinter*>(fromSettings.get())) {
        fromSettings = std::make_unique<SystemPrinter>();
    }
    return *fromSettings;
}

void install(IPrinter* printer) { g_installed = printer; }

void writePdf(const PrintJob& job, const QString& fileName) {
    {
        // Turns an unwritable path into an Exception before any page is painted. WriteOnly also
        // empties an existing file of that name. The inner block closes the handle before
        // QPdfWriter opens the same file.
        QFile probe(fileName);
        if (!probe.open(QIODevice::WriteOnly))
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1").arg(fileName));
    }
    QPdfWriter writer(fileName);
    writer.setResolution(600);
    writer.setPageLayout(a4Layout(job.orientation));
    writer.setTitle(job.title);
    writer.setCreator(QStringLiteral("Zelvora Moto-Táxi 24:00"));
    paintPages(job, writer);
}

QString newPdfFileName(const QString& folder, const QString& jobTitle) {
    QString base = jobTitle.trimmed();
    // A run of other characters becomes one underscore: "Relatório de Corridas" gives
    // "Relat_rio_de_Corridas". This also leaves no "%" in the base that the second arg() below
    // could take for a placeholder.
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    if (base.isEmpty()) base = QStringLiteral("relatorio");
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    const QDir dir(folder);
    for (int n = 1;; ++n) {
        const QString name = dir.filePath(QStringLiteral("%1-%2-%3.pdf").arg(base, stamp).arg(n, 3, 10, QLatin1Char('0')));
        if (!QFile::exists(name)) return name;
    }
}

} // namespace Printer
