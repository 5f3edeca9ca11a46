#pragma once
// The word processor: a document template in RTF whose placeholders are filled with values, the
// filled copy written to a new file, and that file opened in the desktop's word processor.
//
//   WordProcessor::current().ensureAvailable();       // raises Exception naming what to install
//   const QString file = WordProcessor::fillCopy(templatePath, values, WordProcessor::receiptsFolder(), "recibo");
//   WordProcessor::current().open(file);
//
// The template is never written: every fill makes a new file, never one that exists.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class IWordProcessor {
public:
    virtual ~IWordProcessor() = default;
    // Raises Exception, with a message naming what to install, when no word processor can be started.
    virtual void ensureAvailable() = 0;
    // Shows the document in the word processor; raises Exception when it cannot be started.
    virtual void open(const QString& fileName) = 0;
};

// The desktop's default application for RTF documents (QDesktopServices); when the desktop has no
// launcher, LibreOffice (soffice or libreoffice on the PATH) started with the document.
class DesktopWordProcessor : public IWordProcessor {
public:
    void ensureAvailable() override;
    void open(const QString& fileName) override;
};

// A test implementation: records every document opened, or refuses as a missing word processor.
class RecordingWordProcessor : public IWordProcessor {
public:
    void ensureAvailable() override;
    void open(const QString& fileName) override;
    // When false, both calls raise the missing-word-processor error.
    void setAvailable(bool available) { m_available = available; }
    // When true, the word processor is found but fails to show the document.
    void setOpenFails(bool fails) { m_openFails = fails; }
    const QStringList& opened() const { return m_opened; }
private:
    bool m_available = true;
    bool m_openFails = false;
    QStringList m_opened;
};

namespace WordProcessor {

// A placeholder and the text that takes its place.
using Values = QList<QPair<QString, QString>>;

// The word processor the program uses: the one installed, otherwise the desktop's.
IWordProcessor& current();
// Replaces it (nullptr: back to the desktop's); the caller keeps ownership.
void install(IWordProcessor* wordProcessor);

// The message of the missing word processor, naming the package to install.
QString notAvailableMessage();

// The message of a document that neither the desktop's handler nor LibreOffice could open; names
// the office program found (empty: none found).
QString notOpenedMessage(const QString& fileName, const QString& officeProgram);

// Text written so that an RTF reader shows it literally: "\", "{" and "}" escaped, every character
// outside printable ASCII as \uN? (tab and line break as \tab and \line).
QByteArray rtfEscape(const QString& text);

// The RTF text with every occurrence of each placeholder replaced by its escaped value, in one pass
// from the start: a value is never searched again, so text that looks like a placeholder inside a
// value stays as typed. A placeholder the text lacks changes nothing.
QByteArray fill(const QByteArray& rtf, const Values& values);

// Reads the template, fills it and writes the copy to a new file of folder (created when missing),
// named baseName, the date and time and a sequence number, ".rtf"; answers the file's path.
// Raises Exception when the template cannot be read or the copy written.
QString fillCopy(const QString& templatePath, const Values& values, const QString& folder,
                 const QString& baseName);

// [receipts] folder in the settings; by default a "recibos" folder in the user's data folder.
QString receiptsFolder();

// The path of a program's document template: beside the program (or, for programs built into a
// folder of their own under the build folder, the one above it).
QString templatePath(const QString& fileName);

} // namespace WordProcessor
