#pragma once
// What the expense screen and the employee-advance screen share: both pay money out of the open
// cash register through proc_lancadespezaCaixa, for an item chosen from a drop-down list.
#include "database/money.h"

#include <QString>

class QObject;
class TClientDataSet;
class TSQLQuery;
class TSQLStoredProc;

namespace CashExpense {

// proc_lancadespezaCaixa @ID_ABERTURA_CAIXA, @ID_TIPO_LANCAMENTO, @VL_LANCAMENTO, @ID_FUNCIONARIO
// on the program's connection, named name, owned by owner.
TSQLStoredProc* newProc(const QString& name, QObject* owner);

// The idField of the row of list whose textField the item text names, by the rule of the list
// boxes (ignoring case, as a beginning); 0 when there is none.
int idOfItem(TClientDataSet* list, const QString& textField, const QString& idField, const QString& item);

// Runs proc for one expense of the register caixa: of type tipo and amount valor, for funcionario.
void post(TSQLStoredProc& proc, int caixa, int tipo, const Money& valor, int funcionario);

// The same in one transaction on the program's connection, after check has found the register
// caixa still open (ERegisterNotOpen otherwise, with nothing posted).
void postToOpenRegister(TSQLQuery& check, TSQLStoredProc& proc, int caixa, int tipo, const Money& valor, int funcionario);

} // namespace CashExpense
