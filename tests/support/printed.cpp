/*
 * Reads printed PDFs back as text through pdftotext, and points the printer's pdf_folder setting
 * at a temporary folder for as long as a PrintedFolder lives.
 */
#include "support/printed.h"
#include "database/config.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString simplified(const QString& text) {
    // Splitting first keeps the line breaks, which QString::simplified would turn into blanks: "a
    // b\n c" gives "a b\nc".
    QStringList lines;
    for (const QString& l : text.split(u'\n')) lines << l.simplified();
    return lines.join(u'\n');
}

QString pdfText(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // False as well when pdftotext could not be started.
    if (!p.waitForFinished(60000)) return {};
    return simplified(QString::fromUtf8(p.readAllStandardOutput()));
}

QStringList pdfsIn(const QString& folder) {
    QStringList out;
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        out << f.absoluteFilePath();
    return out;
}

PrintedFolder::PrintedFolder() {
    Config::write(QStringLiteral("printer"), {{QStringLiteral("pdf_folder"), m_dir.path()}});
}

PrintedFolder::~PrintedFolder() {
    if (!QFileInfo::exists(Config::settingsFile())) return;
    // m_dir still exists here: members are destroyed after the destructor's body.
    if (Config::value(QStringLiteral("printer"), QStringLiteral("pdf_folder")).toString() == m_dir.path())
        Config::write(QStringLiteral("printer"), {{QStringLiteral("pdf_folder"), QString()}});
}
