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
