#pragma once
// The built programs run as the operator or the administrator runs them, with the environment of
// the test (the fixture's settings file through XDG_CONFIG_HOME).
#include <QByteArray>
#include <QString>
#include <QStringList>

struct ProgramRun {
    int code = -1;        // -1: it did not end normally within a minute
    QString out;
    QString err;
};

// Runs build/<program> with the arguments, input on its standard input, and waits for its end.
ProgramRun runProgram(const QString& program, const QStringList& args, const QByteArray& input = {});

// zelvora-db with the arguments.
inline ProgramRun zelvoraDb(const QStringList& args, const QByteArray& input = {}) {
    return runProgram(QStringLiteral("zelvora-db"), args, input);
}

// The settings file of the test written anew with these lines under [database] (and nothing else).
void writeSettings(const QStringList& databaseLines);
