#pragma once
// The cash register as the tests set it up, through the procedures the screens call: opened for
// an operator, with entries and expenses posted in cents.
#include "database/database.h"
#include <QtGlobal>

namespace Caixa {

// Opens the register for the operator (or finds the one open); answers its id.
int abre(Database& db, int usuario);

// A cash entry as the rental screens book it (pri_movimento_Caixa).
void entrada(Database& db, qint64 caixa, int tipo, qint64 cents, int moto, int usuario);

// An expense as the expense and advance screens book it (proc_lancadespezaCaixa).
void despesa(Database& db, qint64 caixa, int tipo, qint64 cents, int funcionario);

} // namespace Caixa
