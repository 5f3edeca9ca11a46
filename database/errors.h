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
