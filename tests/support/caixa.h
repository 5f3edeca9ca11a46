#pragma once
// The cash register as the tests set it up, through the procedures the screens call: opened for
// an operator, with entries and expenses posted in cents.
#include "database/database.h"
#include <QtGlobal>

namespace CashRegister {

// Opens the register for the operator (or finds the one open); answers its id.
int open(Database& db, int usuario);

// A cash entry as the rental screens book it (pri_movimento_Caixa).
void postEntry(Database& db, qint64 caixa, int tipo, qint64 cents, int moto, int usuario);

// An expense as the expense and advance screens book it (proc_lancadespezaCaixa).
void postExpense(Database& db, qint64 caixa, int tipo, qint64 cents, int funcionario);

} // namespace CashRegister
