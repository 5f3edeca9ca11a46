#pragma once
// The printer: every printed page of the program goes through one interface. A job is a number
// of A4 pages and a function that paints one page; the printer decides where the pages land.
//
//   Printer::current().print(job);   // the default printer, or a new PDF file of [printer] pdf_folder
//
// With the setting [printer] pdf_folder (read when each job starts) every job becomes a new PDF
// file in that folder instead of going to Qt's default printer.
#include <QPageLayout>
#include <QString>
#include <functional>

class QPainter;

struct PrintJob {
    QString title;                                          // the print job / document title
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int pageCount = 0;
    // Paints page 0..pageCount-1 on a fresh A4 page; the painter's origin is the paper's corner,
    // in the device's own units (see its logicalDpiX).
    std::function<void(QPainter&, int page)> paintPage;
    // Called before each page is painted (the status window's "Printing page %p").
    std::function<void(int page)> onPage;
};

class IPrinter {
public:
    virtual ~IPrinter() = default;
    // Prints every page of the job. Raises Exception when the job cannot be printed.
    virtual void print(const PrintJob& job) = 0;
    // Where the pages go, for messages ("the default printer", a folder).
    virtual QString description() const = 0;
};

// Qt's default printer (QPrinter), no dialog.
class SystemPrinter : public IPrinter {
public:
    void print(const PrintJob& job) override;
    QString description() const override;
};

// Each job becomes a new PDF file in a folder.
class PdfFolderPrinter : public IPrinter {
public:
    explicit PdfFolderPrinter(const QString& folder) : m_folder(folder) {}
    void print(const PrintJob& job) override;
    QString description() const override { return m_folder; }
    const QString& folder() const { return m_folder; }
private:
    QString m_folder;
};

namespace Printer {
// The printer the program prints on: the one installed (if any), otherwise a PdfFolderPrinter when
// [printer] pdf_folder is set, otherwise the SystemPrinter.
IPrinter& current();
// Replaces the printer (nullptr: back to the settings); the caller keeps ownership.
void install(IPrinter* printer);
// Writes the job to one PDF file (A4); raises Exception when the file cannot be written.
void writePdf(const PrintJob& job, const QString& fileName);
// The file name a job gets in a PDF folder: a new name, never one that exists.
QString newPdfFileName(const QString& folder, const QString& jobTitle);
}
