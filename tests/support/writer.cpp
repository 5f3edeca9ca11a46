/*
 * Turns a document into lines of text by having soffice convert it inside a temporary folder, then
 * reading the file it wrote. A failure gives an empty list; so does an empty document, but that
 * leaves *error untouched.
 */
#include "support/writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {
QString soffice() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }
}

bool writerInstalled() { return !soffice().isEmpty(); }

QStringList writerLines(const QString& file, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return QStringList();
    };
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/zelvora-writer-XXXXXX"));
    if (!work.isValid()) return fail(QStringLiteral("no temporary folder"));
    // With its own profile this run does not hand its request over to a LibreOffice the same user
    // already has open.
    const QString profile = work.filePath(QStringLiteral("profile"));
    const QString out = work.filePath(QStringLiteral("out"));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice(), {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                        QStringLiteral("--headless"), QStringLiteral("--norestore"),
                        QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                        QStringLiteral("--outdir"), out, QFileInfo(file).absoluteFilePath()});
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return fail(QStringLiteral("soffice did not finish"));
    }
    // Only the last suffix is replaced: report.v2.odt is looked for as report.v2.txt.
    QFile txt(QDir(out).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".txt")));
    // The missing file is the sign of failure; the merged channels bring soffice's error messages
    // into the reason.
    if (!txt.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("soffice wrote no text: ") + QString::fromLocal8Bit(p.readAll()));
    QString text = QString::fromUtf8(txt.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Empty lines inside the text stay, those at the end go: "a\n\nb\n\n" gives "a", "" and "b".
    QStringList lines = text.split(u'\n');
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}
