#pragma once
// Documents read back through LibreOffice Writer: soffice --headless converts a file to plain text
// with a private profile folder, which is removed afterwards.
#include <QString>
#include <QStringList>

// Whether soffice is on the PATH.
bool writerInstalled();

// The text of the document, one paragraph a line, as Writer reads it; empty (with the reason in
// *error) when the conversion fails or takes more than two minutes.
QStringList writerLines(const QString& file, QString* error = nullptr);

// Use at the start of a test that reads documents back: skips when soffice is missing here, fails
// under CI, where it is installed.
#define REQUIRE_WRITER()                                                                              \
    do {                                                                                              \
        if (!writerInstalled()) {                                                                     \
            const char* why = "soffice (Debian package libreoffice-writer) is not installed";         \
            if (!qEnvironmentVariableIsEmpty("CI")) QFAIL(why);                                       \
            QSKIP(why);                                                                               \
        }                                                                                             \
    } while (0)
