#pragma once
#include <QString>
#include <stdexcept>

// The base of every refusal the program raises; its message is what the error box shows.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }
private:
    QString m_message;
};

// A failure reported by the database: connection, statement or named procedure.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// The connection to the database server was lost (or could not be opened again). The message says
// which server, and what became of the posting under way. firstReport is true for the first error
// of an outage only: the ones after it, until the connection is back, repeat what was said.
class EConnectionLost : public EDatabaseError {
public:
    EConnectionLost(const QString& message, bool firstReport)
        : EDatabaseError(message), m_firstReport(firstReport) {}
    bool firstReport() const { return m_firstReport; }
private:
    bool m_firstReport;
};
