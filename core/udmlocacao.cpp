#include "core/udmlocacao.h"
#include "core/moduledataset.h"
#include "core/udm.h"

TdmLocacao* dmLocacao = nullptr;

using DataModule::dataSet;
using DataModule::query;

TdmLocacao::TdmLocacao(QObject* parent) : QObject(parent) {
    Database* db = DM->SQLConnection();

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

    cdslistaLocados = dataSet(this, db, "cdslistaLocados", QStringLiteral("prs_radio_locado"));

    cdsParceiroRadio = dataSet(this, db, "cdsParceiroRadio", QStringLiteral("prs_parceiro_radio :amoto"));

    qryAtualizaLimiteMotoqueiro = query(this, db, "qryAtualizaLimiteMotoqueiro");
    qryIdLocacao = query(this, db, "qryIdLocacao");
    qrylancaCaixa = query(this, db, "qrylancaCaixa");
    QryLancaDevoluca = query(this, db, "QryLancaDevoluca");
    qryMovMotoqueiro = query(this, db, "qryMovMotoqueiro");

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

TdmLocacao::~TdmLocacao() = default;
