/*
 * Posts expenses to a cash register through a stored procedure and turns list text into the id it
 * needs. Parameters are filled by position, so post() depends on the order in which newProc() adds
 * them.
 */
#include "cash/cashexpense.h"

#include "core/caixaaberto.h"
#include "core/udm.h"
#include "platform/dataset.h"

namespace CashExpense {

TSQLStoredProc* newProc(const QString& name, QObject* owner)
{
    auto* proc = new TSQLStoredProc(DM->SQLConnection(), QStringLiteral("proc_lancadespezaCaixa"), owner);
    proc->setObjectName(name);
    proc->addParam(QStringLiteral("@ID_ABERTURA_CAIXA"), FieldType::Integer);
    proc->addParam(QStringLiteral("@ID_TIPO_LANCAMENTO"), FieldType::Integer);
    proc->addParam(QStringLiteral("@VL_LANCAMENTO"), FieldType::Money);
    proc->addParam(QStringLiteral("@ID_FUNCIONARIO"), FieldType::Integer);
    return proc;
}

int idOfItem(TClientDataSet* list, const QString& textField, const QString& idField, const QString& item)
{
    // Empty text is a beginning of any entry, so it is answered before the partial-key search
    // could pick a row.
    if (item.isEmpty())
        return 0;
    if (!list->Locate(textField, item, LocateOption::CaseInsensitive | LocateOption::PartialKey))
        return 0;
    return int(list->FieldByName(idField).AsInteger());
}

void post(TSQLStoredProc& proc, int caixa, int tipo, const Money& valor, int funcionario)
{
    proc.Params(0).setAsInteger(caixa);
    proc.Params(1).setAsInteger(tipo);
    proc.Params(2).setAsMoney(valor);
    proc.Params(3).setAsInteger(funcionario);
    proc.ExecProc();
}

void postToOpenRegister(TSQLQuery& check, TSQLStoredProc& proc, int caixa, int tipo, const Money& valor, int funcionario)
{
    // The register check and the posting share this transaction; if either throws, control leaves
    // before commit().
    Transaction t(*DM->SQLConnection());
    VerificaCaixaAberto(check, caixa);
    post(proc, caixa, tipo, valor, funcionario);
    t.commit();
}

} // namespace CashExpense
