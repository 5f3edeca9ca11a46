#include "core/udmlocacao.h"
#include "core/caixaaberto.h"
#include "core/moduledataset.h"
#include "core/udm.h"
#include "database/errors.h"

// Null until the code that creates the module stores the instance; the constructor does not do it.
TdmLocacao* dmLocacao = nullptr;

using DataModule::dataSet;
using DataModule::query;

TdmLocacao::TdmLocacao(QObject* parent) : TdmLocacao(*DM->SQLConnection(), parent) {}

TdmLocacao::TdmLocacao(Database& connection, QObject* parent) : QObject(parent), m_db(&connection) {
    Database* db = m_db;

    cdsRadioDisponivel = dataSet(this, db, "cdsRadioDisponivel", QStringLiteral("PRC_SEL_RADIO_DISPONIVEL :aRadio"));
    cdsRadioDisponivel->ParamByName(QStringLiteral("aRadio")).setDataType(FieldType::Integer);

    CdsProximoLimiteMotoqueiro = dataSet(this, db, "CdsProximoLimiteMotoqueiro",
                                         QStringLiteral("Proc_atualiza_limite_motoqueiro :aMotoqueiro"));
    CdsProximoLimiteMotoqueiro->ParamByName(QStringLiteral("aMotoqueiro")).setDataType(FieldType::Integer);
    CdsProximoLimiteMotoqueiro->addField(QStringLiteral("nr_matricula"), FieldType::Integer).setRequired(true);
    CdsProximoLimiteMotoqueiro->addField(QStringLiteral("vl_limite_debito"), FieldType::Money).setRequired(true);
    CdsProximoLimiteMotoqueiro->addField(QStringLiteral("vl_atualiza_limite_debito"), FieldType::Money);
    CdsProximoLimiteMotoqueiro->addField(QStringLiteral("novo_limite"), FieldType::Money);

    cdsSaldoMotoqueiro = dataSet(this, db, "cdsSaldoMotoqueiro", QStringLiteral("PRC_SALDO_MOTOQUEIRO :aSaldo"));
    cdsSaldoMotoqueiro->addField(QStringLiteral("Vl_Saldo"), FieldType::Money).setCurrency(true);

    // The open rental to be returned. The columns are typed here so that the amounts read as
    // money (the procedure answers cents).
    cdsConsultaDevolucao = dataSet(this, db, "cdsConsultaDevolucao", QStringLiteral("proc_consulta_devolucao_radio :aMatricula "));
    cdsConsultaDevolucao->addField(QStringLiteral("nm_motoqueiro"), FieldType::Text, 100);
    cdsConsultaDevolucao->addField(QStringLiteral("cd_radio"), FieldType::Integer);
    cdsConsultaDevolucao->addField(QStringLiteral("NR_SERIAL"), FieldType::Text, 30);
    cdsConsultaDevolucao->addField(QStringLiteral("Categoria_diaria"), FieldType::Text, 100);
    cdsConsultaDevolucao->addField(QStringLiteral("vl_limite_debito"), FieldType::Money);
    cdsConsultaDevolucao->addField(QStringLiteral("valor_locacao"), FieldType::Money);
    cdsConsultaDevolucao->addField(QStringLiteral("id_locacao"), FieldType::Integer);

    cdsTotalLocacaoMes = dataSet(this, db, "cdsTotalLocacaoMes",
                                 QStringLiteral("exec proc_Total_locacao_motoqueiro_mes :moto,:DataI ,:dataF"));
    cdsTotalLocacaoMes->ParamByName(QStringLiteral("moto")).setDataType(FieldType::Integer);

    cdsTotalLocacoesGerais = dataSet(this, db, "cdsTotalLocacoesGerais", QStringLiteral("exec proc_Total_locacao_motoqueiro :aMoto"));
    cdsTotalLocacoesGerais->ParamByName(QStringLiteral("aMoto")).setDataType(FieldType::Integer);

    cdsMotoqueirocomRadio = dataSet(this, db, "cdsMotoqueirocomRadio", QStringLiteral("prs_verifica_radio_locado :Motoqueiro"));

    cdsConsultaMotoqueiro = dataSet(this, db, "cdsConsultaMotoqueiro",
        QStringLiteral("select * from vw_cad_motoqueiro where matricula  like :matricula and dt_saida is null "));
    cdsConsultaMotoqueiro->setColumnType(QStringLiteral("Vl_Categoria"), FieldType::Money);
    cdsConsultaMotoqueiro->setColumnType(QStringLiteral("LIMITE_DEBITO"), FieldType::Money);
    cdsConsultaMotoqueiro->setColumnType(QStringLiteral("dt_saida"), FieldType::DateTime);

    cdslistaLocados = dataSet(this, db, "cdslistaLocados", QStringLiteral("prs_radio_locado"));
    cdslistaLocados->setColumnType(QStringLiteral("dt_locacao"), FieldType::DateTime);

    cdsParceiroRadio = dataSet(this, db, "cdsParceiroRadio", QStringLiteral("prs_parceiro_radio :amoto"));

    qryAtualizaLimiteMotoqueiro = query(this, db, "qryAtualizaLimiteMotoqueiro");
    qryIdLocacao = query(this, db, "qryIdLocacao");
    qrylancaCaixa = query(this, db, "qrylancaCaixa");
    QryLancaDevoluca = query(this, db, "QryLancaDevoluca");
    qryMovMotoqueiro = query(this, db, "qryMovMotoqueiro");
    qryConfereLimite = query(this, db, "qryConfereLimite");

    proc_LancaMovimentoMensal = new TSQLStoredProc(db, QStringLiteral("pri_motoqueiro_movimento"), this);
    proc_LancaMovimentoMensal->setObjectName(QStringLiteral("proc_LancaMovimentoMensal"));
    proc_LancaMovimentoMensal->addParam(QStringLiteral("@PIntMatricula"), FieldType::Integer);
    proc_LancaMovimentoMensal->addParam(QStringLiteral("@PIntLocacao"), FieldType::Integer);
    proc_LancaMovimentoMensal->addParam(QStringLiteral("@PBitCredito"), FieldType::Boolean);
    proc_LancaMovimentoMensal->addParam(QStringLiteral("@PDecMovimento"), FieldType::Money);
    proc_LancaMovimentoMensal->addParam(QStringLiteral("@PSntTipoMovimento"), FieldType::Integer);
    proc_LancaMovimentoMensal->addParam(QStringLiteral("@PIndUsuario"), FieldType::Integer);

    Proc_AberturaCaixa = new TSQLStoredProc(db, QStringLiteral("PRI_ABERTURA_CAIXA"), this);
    Proc_AberturaCaixa->setObjectName(QStringLiteral("Proc_AberturaCaixa"));
    Proc_AberturaCaixa->addParam(QStringLiteral("@PCdUsuario"), FieldType::Integer);
    Proc_AberturaCaixa->addParam(QStringLiteral("@retorno"), FieldType::Integer);

    // The datasets that open while the module loads, with their parameters empty.
    for (TClientDataSet* ds : {cdsSaldoMotoqueiro, cdsConsultaDevolucao, cdsTotalLocacaoMes, cdsConsultaMotoqueiro,
                               cdslistaLocados, cdsParceiroRadio})
        ds->Open();
}

// Has nothing to release by hand: the objects were created with this module as their owner.
TdmLocacao::~TdmLocacao() = default;

// ------------------------------------------------------------------------- the rental

int TdmLocacao::PostaLocacaoRadio(const TLocacaoRadio& locacao) {
    Transaction t(*m_db);
    const int id = GravaLocacao(locacao);
    ConfereLimite(locacao);
    LancaCaixa(locacao);
    AtualizaLimite(locacao);
    LancaMovimentoMotoqueiro(locacao, id);
    t.commit();
    return id;
}

// The rental record; answers the new rental's id. A rental that gives back no id is refused, so
// that nothing is ever posted against the id of an earlier rental.
int TdmLocacao::GravaLocacao(const TLocacaoRadio& l) {
    TSQLQuery* q = qryIdLocacao;
    q->Close();
    q->clearSQL();
    q->setSQL(QStringLiteral("exec pri_locacao :aRadio,:aMatricula,:aUsuario,:aCategoria,:aPagamento,:aValor,:aStatus "));
    q->ParamByName(QStringLiteral("aRadio")).setAsInteger(l.radio);
    q->ParamByName(QStringLiteral("aMatricula")).setAsInteger(l.matricula);
    q->ParamByName(QStringLiteral("aUsuario")).setAsInteger(l.usuario);
    q->ParamByName(QStringLiteral("acategoria")).setAsInteger(l.categoria);
    q->ParamByName(QStringLiteral("aPagamento")).setAsMoney(l.pagamento);
    q->ParamByName(QStringLiteral("aValor")).setAsMoney(l.valor);
    q->ParamByName(QStringLiteral("aStatus")).setAsInteger(2);
    q->Open();
    TField* id = q->FindField(QStringLiteral("ID_LOCACAO"));
    if (q->IsEmpty() || !id || id->IsNull())
        throw EDatabaseError(QStringLiteral("A locação não foi registrada: o banco de dados não informou o número da locação."));
    const int novo = int(id->AsInteger());
    q->Close();
    return novo;
}

// The new balance may reach minus the debit limit, not pass it: tested again on the rider's limit
// and balance as stored now, so that a debit posted or a limit lowered at another desk since the
// screen read them (also while its question was open) lets no rental past the limit. The rental
// record has locked the rider's row: no movement of his can come in between.
void TdmLocacao::ConfereLimite(const TLocacaoRadio& l) {
    TSQLQuery* q = qryConfereLimite;
    q->Close();
    q->setSQL(QStringLiteral("select m.vl_limite_debito as limite, coalesce(s.vl_saldo, 0) as saldo "
                             "from tb_motoqueiro m left join tb_saldo_motoqueiro s on s.nr_matricula = m.nr_matricula "
                             "where m.nr_matricula = :aMotoqueiro"));
    q->setColumnType(QStringLiteral("limite"), FieldType::Money);
    q->setColumnType(QStringLiteral("saldo"), FieldType::Money);
    q->ParamByName(QStringLiteral("aMotoqueiro")).setAsInteger(l.matricula);
    q->Open();
    const Money limite = q->FieldByName(QStringLiteral("limite")).AsMoney();
    const Money novoSaldo = q->FieldByName(QStringLiteral("saldo")).AsMoney() + l.pagamento - l.valor;
    q->Close();
    if (-novoSaldo > limite)
        throw Exception(QStringLiteral("Limite do motoqueiro insuficiente para uma nova locação !"));
    // The next limit shown was worked out from the limit shown: a limit changed since (by a
    // manager at another desk) would be overwritten by a figure nobody chose.
    if (l.valor <= Money() && l.limiteMostrado && *l.limiteMostrado != limite)
        throw Exception(QStringLiteral("O limite do motoqueiro foi alterado em outro terminal (agora %1); "
                                       "digite a matrícula de novo para ver o próximo limite.").arg(limite.toPlainString()));
}

// The cash entry of the payment, only when something was paid.
void TdmLocacao::LancaCaixa(const TLocacaoRadio& l) {
    PostCashEntry(*qrylancaCaixa, l.caixa, CashEntryType::RentalPayment, l.pagamento, l.matricula, l.usuario);
}

// A rider who pays no rental value gets the next debit limit.
void TdmLocacao::AtualizaLimite(const TLocacaoRadio& l) {
    if (l.valor > Money()) return;
    TSQLQuery* q = qryAtualizaLimiteMotoqueiro;
    q->Close();
    q->clearSQL();
    q->setSQL(QStringLiteral("update tb_motoqueiro set vl_limite_debito =:aLimite where nr_matricula =:aMotoqueiro"));
    q->ParamByName(QStringLiteral("aMotoqueiro")).setAsInteger(l.matricula);
    q->ParamByName(QStringLiteral("alimite")).setAsMoney(l.proximoLimite);
    q->ExecSQL();
}

void TdmLocacao::movimento(const TLocacaoRadio& l, int idLocacao, bool credito, Money valor) {
    TSQLStoredProc* p = proc_LancaMovimentoMensal;
    p->Params(0).setAsInteger(l.matricula);
    p->Params(1).setAsInteger(idLocacao);
    p->Params(2).setAsBoolean(credito);
    p->Params(3).setAsMoney(valor);
    p->Params(4).setAsInteger(1);
    p->Params(5).setAsInteger(l.usuario);
    p->ExecProc();
}

// The rider's account: the debit of the rental value (when there is one) and the credit of the
// payment (always when there is no rental value, even of 0).
void TdmLocacao::LancaMovimentoMotoqueiro(const TLocacaoRadio& l, int idLocacao) {
    if (l.valor > Money()) {
        movimento(l, idLocacao, false, l.valor);
        if (l.pagamento > Money()) movimento(l, idLocacao, true, l.pagamento);
    } else {
        movimento(l, idLocacao, true, l.pagamento);
    }
}

// ------------------------------------------------------------------------- the return

void TdmLocacao::PostaDevolucaoRadio(const TDevolucaoRadioPostada& devolucao) {
    Transaction t(*m_db);
    GravaDevolucao(devolucao);
    LancaMovimentoMotoqueiro(devolucao);
    LancaCaixa(devolucao);
    t.commit();
}

// The return record: the rental closes and the radio's status becomes 5 (returned).
void TdmLocacao::GravaDevolucao(const TDevolucaoRadioPostada& d) {
    TSQLQuery* q = QryLancaDevoluca;
    q->Close();
    q->clearSQL();
    q->setSQL(QStringLiteral("exec pri_devolucao :aIdLocacao,:aUsuario,:aVlpagamento,:aIdstatusRadio"));
    q->ParamByName(QStringLiteral("aIdlocacao")).setAsInteger(d.idLocacao);
    q->ParamByName(QStringLiteral("aUsuario")).setAsInteger(d.usuario);
    q->ParamByName(QStringLiteral("avlPagamento")).setAsMoney(d.pagamento);
    q->ParamByName(QStringLiteral("aIdstatusRadio")).setAsInteger(5);
    q->ExecSQL();
}

// The credit of the payment on the rider's account, for every return, also of 0.
void TdmLocacao::LancaMovimentoMotoqueiro(const TDevolucaoRadioPostada& d) {
    TSQLQuery* q = qryMovMotoqueiro;
    q->Close();
    q->clearSQL();
    q->setSQL(QStringLiteral(
        "exec pri_motoqueiro_movimento :aMatricula,:aidlocacao,:atipocredito,:aPagamento,:atipomovimento,:aUsuario"));
    q->ParamByName(QStringLiteral("aMatricula")).setAsInteger(d.matricula);
    q->ParamByName(QStringLiteral("aIdLocacao")).setAsInteger(d.idLocacao);
    q->ParamByName(QStringLiteral("atipocredito")).setAsInteger(1);
    q->ParamByName(QStringLiteral("aPagamento")).setAsMoney(d.pagamento);
    q->ParamByName(QStringLiteral("aTipoMovimento")).setAsInteger(1);
    q->ParamByName(QStringLiteral("aUsuario")).setAsInteger(d.usuario);
    q->Open();
    q->Close();
}

// The cash entry of the payment, only when something was paid.
void TdmLocacao::LancaCaixa(const TDevolucaoRadioPostada& d) {
    PostCashEntry(*qrylancaCaixa, d.caixa, CashEntryType::ReturnPayment, d.pagamento, d.matricula, d.usuario);
}
