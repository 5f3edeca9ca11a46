/*
 * Turns an RTF template into a filled document and shows it through one replaceable word
 * processor. fillCopy reads the template, passes its bytes to fill, which escapes the values with
 * rtfEscape, and writes a new file whose path is what open takes. Asking ensureAvailable first
 * avoids writing a copy that nothing can show. Calls go through current(), so an object given to
 * install takes the place of the desktop for all its callers. Failures to read, write or open are
 * raised as Exception.
 */
#include "platform/wordprocessor.h"

#include "database/config.h"
#include "platform/exceptions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Not owned here: an installed object must outlive its use, or be taken out with install(nullptr)
// before it is destroyed.
IWordProcessor* g_installed = nullptr;

// The programs of LibreOffice that open a document given as their argument.
const char* const kOfficePrograms[] = {"soffice", "libreoffice", "lowriter"};

QString officeProgram()
{
    // The order of the list is the order of preference; the first program on the PATH wins.
    for (const char* program : kOfficePrograms) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!found.isEmpty()) return found;
    }
    return QString();
}

// Whether the desktop has an application for RTF documents.
bool desktopOpensRtf()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // Assumed without asking the system, so a missing handler shows only when open fails.
    return true;
#else
    if (!officeProgram().isEmpty()) return true;
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return false;
    // A handler may be registered under either type name, so one answer is enough.
    for (const char* type : {"application/rtf", "text/rtf"}) {
        QProcess query;
        query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(type)});
        // A query that has not ended after 5 seconds counts as no answer. It is killed and waited
        // for, so that the QProcess is not destroyed while its program still runs.
        if (!query.waitForFinished(5000)) { query.kill(); query.waitForFinished(); continue; }
        // The exit code alone does not prove a handler: the output must also name one.
        if (query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty()) return true;
    }
    return false;
#endif
}

} // namespace

void DesktopWordProcessor::ensureAvailable()
{
    if (!desktopOpensRtf()) throw Exception(WordProcessor::notAvailableMessage());
}

void DesktopWordProcessor::open(const QString& fileName)
{
    // Made absolute because the program that opens it need not share this process's working
    // directory.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    // The desktop's handler first; a desktop without a launcher (no xdg-open) still has LibreOffice,
    // started here with the document as its one argument.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
    const QString office = officeProgram();
    if (!office.isEmpty() && QProcess::startDetached(office, {path})) return;
    // An empty office here means none was found; the message words that case differently from a
    // failed start.
    throw Exception(WordProcessor::notOpenedMessage(path, office));
}

void RecordingWordProcessor::ensureAvailable()
{
    if (!m_available) throw Exception(WordProcessor::notAvailableMessage());
}

void RecordingWordProcessor::open(const QString& fileName)
{
    // Raised before the file is recorded, so opened() lists just the accepted documents.
    if (!m_available || m_openFails) throw Exception(WordProcessor::notAvailableMessage());
    m_opened << fileName;
}

namespace WordProcessor {

IWordProcessor& current()
{
    if (g_installed) return *g_installed;
    // Built on the first call that finds nothing installed, then kept until the program ends.
    static DesktopWordProcessor desktop;
    return desktop;
}

void install(IWordProcessor* wordProcessor) { g_installed = wordProcessor; }

QString notAvailableMessage()
{
    return QStringLiteral("Não foi possível abrir o editor de textos para mostrar o documento.\r"
                          "Instale o LibreOffice Writer (no Debian: apt-get install libreoffice-writer) "
                          "ou outro programa que abra documentos RTF.");
}

QString notOpenedMessage(const QString& fileName, const QString& officeProgram)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    const QString desktop = QStringLiteral("o programa do sistema para documentos RTF não o abriu");
#else
    const QString desktop = QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()
        ? QStringLiteral("falta o xdg-open, que abre o documento no programa do computador "
                         "(no Debian: apt-get install xdg-utils)")
        : QStringLiteral("o xdg-open não encontrou programa para documentos RTF");
#endif
    const QString office = officeProgram.isEmpty()
        ? QStringLiteral("o LibreOffice não foi encontrado (soffice ou libreoffice no PATH; no Debian: "
                         "apt-get install libreoffice-writer)")
        : QStringLiteral("o LibreOffice (%1) não pôde ser iniciado").arg(officeProgram);
    // One arg call fills all three places, so a "%2" inside the file name is not taken for a place
    // to fill.
    return QStringLiteral("Não foi possível abrir o documento %1 no editor de textos:\r%2;\r%3.")
        .arg(fileName, desktop, office);
}

QByteArray rtfEscape(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            // The space ends the control word and is not shown; without it, following letters
            // would be read as part of the word.
            out += "\\tab ";
        } else if (u == u'\n') {
            out += "\\line ";
        } else if (u == u'\r') {
            // A carriage return before a line feed is part of the same line break.
        } else if (u >= 0x20 && u < 0x7F) {
            out += char(u);
        } else {
            // RTF takes a signed 16-bit number; "?" is what a reader without Unicode shows.
            // Characters beyond the first plane arrive here as their two surrogates.
            out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
        }
    }
    return out;
}

QByteArray fill(const QByteArray& rtf, const Values& values)
{
    QList<QPair<QByteArray, QByteArray>> pairs;
    // Values are escaped once, before the scan. An empty placeholder is dropped because it would
    // match everywhere without moving i forward, and the loop would not end. Placeholders are
    // compared as unescaped UTF-8 bytes, so one split by formatting codes in the template is not
    // found.
    for (const auto& [placeholder, value] : values)
        if (!placeholder.isEmpty()) pairs.append({placeholder.toUtf8(), rtfEscape(value)});
    QByteArray out;
    out.reserve(rtf.size() + 256);
    qsizetype i = 0;
    while (i < rtf.size()) {
        bool replaced = false;
        // The first match in list order wins. With "#A" listed before "#AB", the text "#AB"
        // becomes the value of "#A" followed by "B", so longer placeholders must come first.
        for (const auto& [placeholder, value] : pairs) {
            // The length is tested first because sliced requires the whole range to lie inside the
            // array.
            if (rtf.size() - i >= placeholder.size()
                && QByteArrayView(rtf).sliced(i, placeholder.size()) == QByteArrayView(placeholder)) {
                out += value;
                i += placeholder.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += rtf[i++];
    }
    return out;
}

QString fillCopy(const QString& templatePath, const Values& values, const QString& folder, const QString& baseName)
{
    QFile source(templatePath);
    if (!source.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o modelo %1: %2").arg(templatePath, source.errorString()));
    // Filled in memory before the folder is touched, so an unreadable template leaves nothing
    // behind.
    const QByteArray filled = fill(source.readAll(), values);

    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        throw Exception(QStringLiteral("Não foi possível criar a pasta %1").arg(folder));
    // Taken once, so only the number changes between attempts: "-001.rtf" is followed by
    // "-002.rtf". Three digits are a minimum width, not a limit.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int n = 1;; ++n) {
        const QString name = dir.filePath(QStringLiteral("%1-%2-%3.rtf").arg(baseName, stamp).arg(n, 3, 10, QLatin1Char('0')));
        if (QFile::exists(name)) continue;
        QFile copy(name);
        // NewOnly: a file that appeared meanwhile is never overwritten.
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // A name taken since the check above just moves on to the next number; any other
            // failure would repeat for every number, so it is raised.
            if (QFile::exists(name)) continue;
            throw Exception(QStringLiteral("Não foi possível gravar o documento %1: %2").arg(name, copy.errorString()));
        }
        // write may only fill Qt's buffer; flush brings out an error such as a full disk while the
        // copy can still be removed.
        if (copy.write(filled) != filled.size() || !copy.flush()) {
            // Read before close, which clears the error.
            const QString error = copy.errorString();
            copy.close();
            QFile::remove(name);
            throw Exception(QStringLiteral("Não foi possível gravar o documento %1: %2").arg(name, error));
        }
        copy.close();
        return name;
    }
}

QString receiptsFolder()
{
    // Trimmed, so a setting of blanks counts as not set.
    const QString folder = Config::value(QStringLiteral("receipts"), QStringLiteral("folder")).toString().trimmed();
    if (!folder.isEmpty()) return folder;
    return QDir(Config::dataFolder()).filePath(QStringLiteral("recibos"));
}

QString templatePath(const QString& fileName)
{
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QString beside = appDir.filePath(fileName);
    if (QFileInfo::exists(beside)) return beside;
    const QString above = QDir::cleanPath(appDir.filePath(QStringLiteral("../") + fileName));
    if (QFileInfo::exists(above)) return above;
    // Found in neither place: the path beside the program is answered, and fillCopy's error then
    // names it.
    return beside;
}

} // namespace WordProcessor
