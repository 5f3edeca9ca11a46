/*
 * Runs a program from the folder named by ZELVORA_BUILD_DIR, collecting its exit code and output,
 * and writes the settings file anew for a test.
 */
#include "support/programs.h"
#include "database/config.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

ProgramRun runProgram(const QString& program, const QStringList& args, const QByteArray& input) {
    QProcess p;
    p.setProgram(qEnvironmentVariable("ZELVORA_BUILD_DIR") + u'/' + program);
    p.setArguments(args);
    p.start();
    p.write(input);
    // Marks the end of input: a program that reads up to it would otherwise wait out the minute.
    p.closeWriteChannel();
    ProgramRun r;
    // Also false when the program cannot be started; code then stays -1, as after a crash.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    } else if (p.exitStatus() == QProcess::NormalExit) {
        r.code = p.exitCode();
    }
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

void writeSettings(const QStringList& databaseLines) {
    const QString file = Config::settingsFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("[database]\n");
    for (const QString& line : databaseLines) f.write(line.toUtf8() + '\n');
}
