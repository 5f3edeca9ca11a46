#pragma once
// Printed PDFs: a temporary folder set as the printer's PDF folder ([printer] pdf_folder), the
// PDFs found in a folder, and their text as pdftotext reads it.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A page's text with the blanks of every line collapsed.
QString simplified(const QString& text);

// The text of a PDF as pdftotext reads it, blanks collapsed on every line; empty when pdftotext
// does not finish within a minute.
QString pdfText(const QString& file);

// The PDFs in folder, full paths, in the order of their names.
QStringList pdfsIn(const QString& folder);

// A temporary folder the printer writes its PDFs to while the test runs: set as [printer]
// pdf_folder when made, and taken out of the settings again when it goes, unless another folder
// took its place (a test's settings file goes with its database's folder: then nothing is written).
class PrintedFolder {
public:
    PrintedFolder();
    ~PrintedFolder();
    PrintedFolder(const PrintedFolder&) = delete;
    PrintedFolder& operator=(const PrintedFolder&) = delete;
    QString path() const { return m_dir.path(); }
    // The PDFs printed into the folder, full paths, in the order of their names.
    QStringList files() const { return pdfsIn(path()); }

private:
    QTemporaryDir m_dir;
};
