#pragma once
// The open cash register: its id, the check that it is still open, and the cash entry every
// posting of money taken in goes through (rental and return payments, petty receipts).
// Expenses and employee advances are paid out through their own procedure.
#include "database/money.h"
#include <functional>

class TSQLQuery;

// The id of the open cash register: the newest register still open (whoever opened it), 0 when
// none. Written by the main window (at its creation, right after it opens a register and at every
// key press) and by the closing of the register; the posting screens book against it.
extern int IdAberturaCaixa;

// Refuses (ERegisterNotOpen) unless register caixa is open in the database now. Meant to run
// inside the caller's transaction: on PostgreSQL it locks the register's row until the commit, so
// a closing at another desk waits for the caller or is seen by it. On a refusal the open registers
// (DmFinanceiro->cdsfechacaixa) are closed, so the main window reads them again at its next key
// press. qry is a query of the caller, on the caller's connection; its statement is replaced.
// (The posting procedures make the same check themselves: no cash entry reaches a register that
// is not open, whichever screen sends it.)
void VerificaCaixaAberto(TSQLQuery& qry, int caixa);

// Runs a posting that books money against the open register. When the posting procedures refuse
// the register (ERegisterNotOpen: closed at another desk, or none), the open registers are closed
// so that the main window reads them again at its next key press, and the refusal goes on.
void PostToOpenRegister(const std::function<void()>& posting);

// The kinds of money taken into the register.
enum class CashEntryType { RentalPayment = 1, ReturnPayment = 2, PettyReceipt = 3 };

// One cash entry (pri_movimento_Caixa) through qry, on qry's connection and inside the caller's
// transaction: valor of the given type into register caixa, with the rider and the operator.
// Nothing is entered for an amount of 0 or less. The procedure refuses (ERegisterNotOpen) a
// register that is not open. qry's statement is replaced.
void PostCashEntry(TSQLQuery& qry, int caixa, CashEntryType tipo, Money valor, int matricula, int usuario);
