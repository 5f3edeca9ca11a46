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

// A posting refused because the cash register it books against is not open: closed (at this desk
// or another), never opened, or none at all (0). Nothing of the posting is stored.
class ERegisterNotOpen : public EDatabaseError {
public:
    explicit ERegisterNotOpen(long long caixa)
        : EDatabaseError(caixa < 1
              ? QStringLiteral("Não há caixa aberto. Nenhum lançamento foi feito.")
              : QStringLiteral("O caixa %1 não está mais aberto (foi fechado em outro terminal). "
                               "Nenhum lançamento foi feito.").arg(caixa)),
          m_caixa(caixa) {}
    long long caixa() const { return m_caixa; }
private:
    long long m_caixa;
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
