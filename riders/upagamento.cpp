/*
 * Turns the typed payment into Money: "7" gives 7 reais, while an empty text, "-5" or "100"
 * throws.
 */
#include "riders/upagamento.h"
#include "database/errors.h"
#include <QRegularExpression>

Money PagamentoDiaria(const QString& texto) {
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,2}$"));
    if (!inteiro.match(texto).hasMatch())
        throw Exception(QStringLiteral("Pagamento inválido: informe o valor pago em reais inteiros, de 0 a 99."));
    return Money::fromUnits(texto.toInt());
}
