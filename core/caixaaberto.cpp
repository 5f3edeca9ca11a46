/*
 * Keeps postings away from a register that is not open. VerificaCaixaAberto asks the database
 * itself, while PostToOpenRegister runs the caller's posting and reacts to its refusal; both close
 * cdsfechacaixa before the exception goes on. PostCashEntry only runs the procedure, so a caller
 * who wants that reaction wraps it in PostToOpenRegister.
 */
#include "core/caixaaberto.h"
#include "core/udmfinanceiro.h"
#include "database/errors.h"
#include "platform/dataset.h"

int IdAberturaCaixa = 0;

void VerificaCaixaAberto(TSQLQuery& qry, int caixa)
{
    bool aberto = false;
    // An id below 1 is refused without a query.
    if (caixa >= 1) {
        qry.Close();
        qry.setSQL(QStringLiteral("select id_abertura_caixa from tb_abertura_caixa "
                                  "where id_abertura_caixa = :acaixa and dt_fechamento is null {{FOR_UPDATE}}"));
        qry.ParamByName(QStringLiteral("acaixa")).setAsInteger(caixa);
        qry.Open();
        aberto = !qry.IsEmpty();
        qry.Close();
    }
    if (aberto) return;
    if (DmFinanceiro) DmFinanceiro->cdsfechacaixa->Close();
    throw ERegisterNotOpen(caixa);
}

void PostToOpenRegister(const std::function<void()>& posting)
{
    try {
        // Other exceptions pass through without touching cdsfechacaixa.
        posting();
    } catch (const ERegisterNotOpen&) {
        if (DmFinanceiro) DmFinanceiro->cdsfechacaixa->Close();
        throw;
    }
}

void PostCashEntry(TSQLQuery& qry, int caixa, CashEntryType tipo, Money valor, int matricula, int usuario)
{
    // Returns silently, before qry's statement is replaced.
    if (valor <= Money()) return;
    qry.Close();
    qry.clearSQL();
    qry.setSQL(QStringLiteral("exec pri_movimento_Caixa :aidcaixa,:atipoLancamento,:aValor ,:aMatricula,:aUsuario"));
    qry.ParamByName(QStringLiteral("aIdCaixa")).setAsInteger(caixa);
    qry.ParamByName(QStringLiteral("aTipolancamento")).setAsInteger(int(tipo));
    qry.ParamByName(QStringLiteral("aValor")).setAsMoney(valor);
    qry.ParamByName(QStringLiteral("aMatricula")).setAsInteger(matricula);
    qry.ParamByName(QStringLiteral("aUsuario")).setAsInteger(usuario);
    qry.ExecSQL();
}
