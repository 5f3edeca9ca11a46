/*
 * Runs the register's stored procedures with named parameters, turning whole cents into the money
 * type on the way; the id from open is what both posting functions take as caixa.
 */
#include "support/caixa.h"
#include "database/money.h"

namespace CashRegister {

int open(Database& db, int usuario) {
    // The id is the first cell of the first row. value(0) answers an empty default at either step,
    // so a result without rows gives 0.
    return db.call(QStringLiteral("PRI_ABERTURA_CAIXA"), {{QStringLiteral("@PCdUsuario"), usuario}}).rows.value(0).value(0).toInt();
}

void postEntry(Database& db, qint64 caixa, int tipo, qint64 cents, int moto, int usuario) {
    db.call(QStringLiteral("pri_movimento_Caixa"),
            {{QStringLiteral("@aIdCaixa"), caixa}, {QStringLiteral("@aTipoLancamento"), tipo},
             {QStringLiteral("@aValor"), QVariant::fromValue(Money::fromCents(cents))},
             {QStringLiteral("@aMatricula"), moto}, {QStringLiteral("@aUsuario"), usuario}});
}

void postExpense(Database& db, qint64 caixa, int tipo, qint64 cents, int funcionario) {
    db.call(QStringLiteral("proc_lancadespezaCaixa"),
            {{QStringLiteral("@ID_ABERTURA_CAIXA"), caixa}, {QStringLiteral("@ID_TIPO_LANCAMENTO"), tipo},
             {QStringLiteral("@VL_LANCAMENTO"), QVariant::fromValue(Money::fromCents(cents))},
             {QStringLiteral("@ID_FUNCIONARIO"), funcionario}});
}

} // namespace CashRegister
