/*
 * Builds the cash register's datasets, their totals and the two report projects that print from
 * them, all on the connection held by DM. The constructor declares the fields, parameters and
 * aggregates of the datasets that need them, wires four report connections to three of the
 * datasets, and opens five datasets as its last step. Screens and reports share these datasets, so
 * a parameter changed and reopened for one user changes the rows for the others. The summary by
 * number stays closed until a caller gives it a register.
 */
#include "core/udmfinanceiro.h"
#include "core/moduledataset.h"
#include "core/udm.h"

// Stays null until the code that creates the module assigns it; the constructor does not.
TDmFinanceiro* DmFinanceiro = nullptr;

using DataModule::dataSet;
using DataModule::query;

namespace {

// Makes a report engine that goes to the preview instead of straight to a printer. The object name
// is set from the same text as the member, and the owner passed in becomes the engine's parent.
TRvSystem* engine(QObject* owner, const char* name, bool maximized) {
    auto* e = new TRvSystem(owner);
    e->setObjectName(QLatin1String(name));
    e->DefaultDest = ReportDestination::Preview;
    e->PreviewMaximized = maximized;
    return e;
}

constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
const QString Currency = QStringLiteral("R$##,##0.00");

// The fields of a register's summary, shared by the open register's and the one by number.
// The totals are money (cents), so that the balance is exact.
void summaryFields(TClientDataSet* ds, bool byNumber) {
    // CAIXA and DT_ABERTURA are required, while DT_FECHAMENTO is not, so a register that is still
    // open can be summarised without a closing time.
    ds->addField(QStringLiteral("CAIXA"), FieldType::Integer).setRequired(true);
    ds->addField(QStringLiteral("DT_ABERTURA"), FieldType::DateTime).setRequired(true);
    ds->addField(QStringLiteral("USUARIO"), FieldType::Text, 20);
    ds->addField(QStringLiteral("NM_USUARIO"), FieldType::Text, 50);
    ds->addField(QStringLiteral("DT_FECHAMENTO"), FieldType::DateTime);
    // The references are kept while further fields are added, because the by-number branch below
    // formats these four; the code relies on addField leaving earlier fields in place.
    TField& receitas = ds->addField(QStringLiteral("LANCAMENTORECEITAS"), FieldType::Integer);
    TField& despesas = ds->addField(QStringLiteral("LANCAMENTODESPESAS"), FieldType::Integer);
    TField& totalDespesas = ds->addField(QStringLiteral("TOTALDESPESAS"), FieldType::Money);
    TField& totalReceitas = ds->addField(QStringLiteral("TOTALRECEITAS"), FieldType::Money);
    // Only the summary by number gets left alignment, currency formats and the status text. CAIXA
    // is looked up by name here because no reference to it was kept above.
    if (byNumber) {
        ds->FieldByName(QStringLiteral("CAIXA")).setAlignment(Left);
        for (TField* f : {&receitas, &despesas, &totalDespesas, &totalReceitas}) f->setAlignment(Left);
        totalDespesas.setDisplayFormat(Currency);
        totalReceitas.setDisplayFormat(Currency);
        ds->addField(QStringLiteral("DESCRICAO_STATUS_CAIXA"), FieldType::Text, 100);
    }
    // Receipts less expenses: the balance of the register.
    ds->addAggregate(QStringLiteral("SALDOCAIXA"), QStringLiteral("SUM (TOTALRECEITAS) - SUM(TOTALDESPESAS)"), Currency);
}

} // namespace

TDmFinanceiro::TDmFinanceiro(QObject* parent) : QObject(parent) {
    // DM must already exist with its connection: it is dereferenced here, before anything else is
    // built.
    Database* db = DM->SQLConnection();

    cdsfechacaixa = dataSet(this, db, "cdsfechacaixa",
        QStringLiteral("select * from vw_caixa_aberto order by id_abertura_caixa desc  "));
    cdsfechacaixa->addField(QStringLiteral("id_abertura_caixa"), FieldType::Integer).setRequired(true);
    cdsfechacaixa->addField(QStringLiteral("dt_abertura"), FieldType::DateTime).setRequired(true);
    cdsfechacaixa->addField(QStringLiteral("cd_usuario"), FieldType::Integer).setRequired(true);
    cdsfechacaixa->addField(QStringLiteral("dt_fechamento"), FieldType::DateTime);
    cdsfechacaixa->addField(QStringLiteral("usuario"), FieldType::Text, 20);
    cdsfechacaixa->addField(QStringLiteral("nm_usuario"), FieldType::Text, 50);

    // The procedure takes no parameter, so the caller cannot choose the register here; reopening
    // the dataset is what refreshes the movements.
    cdsCaixaPlantao = dataSet(this, db, "cdsCaixaPlantao", QStringLiteral("DBO.PRS_CONSULTA_CAIXA_ABERTO"));
    cdsCaixaPlantao->addField(QStringLiteral("HORA"), FieldType::Text, 6);
    cdsCaixaPlantao->addField(QStringLiteral("DS_TIPO_LANCAMENTO"), FieldType::Text, 100).setRequired(true);
    cdsCaixaPlantao->addField(QStringLiteral("VL_LANCAMENTO"), FieldType::Money).setRequired(true).setAlignment(Left);
    // A movement without a rider (an expense, an advance) carries 0, so that counting the rider
    // counts every movement; it is shown blank, as printed.
    cdsCaixaPlantao->addField(QStringLiteral("NR_MATRICULA"), FieldType::Integer).setAlignment(Left).setDisplayFormat(QStringLiteral("#"));
    cdsCaixaPlantao->addField(QStringLiteral("VL_DESPESA"), FieldType::Money).setRequired(true).setAlignment(Left);
    cdsCaixaPlantao->addField(QStringLiteral("VL_RECEITA"), FieldType::Money).setRequired(true).setAlignment(Left);
    cdsCaixaPlantao->addField(QStringLiteral("VL_SALDO"), FieldType::Money).setAlignment(Left);
    cdsCaixaPlantao->addField(QStringLiteral("Fl_Receita"), FieldType::Boolean).setRequired(true);
    cdsCaixaPlantao->addField(QStringLiteral("ID_ABERTURA_CAIXA"), FieldType::Integer).setRequired(true).setAlignment(Left);
    cdsCaixaPlantao->addField(QStringLiteral("dt_abertura"), FieldType::DateTime);
    cdsCaixaPlantao->addField(QStringLiteral("nm_Usuario"), FieldType::Text, 50);
    cdsCaixaPlantao->addField(QStringLiteral("Usuario"), FieldType::Text, 20);
    // Counts movements, not riders: rows with riders 12, 0 and 0 give 3. The 0 has to arrive as a
    // value, since a count over a column leaves nulls out.
    cdsCaixaPlantao->addAggregate(QStringLiteral("TOTALLANCAMENTOS"), QStringLiteral("COUNT (NR_MATRICULA) "));
    cdsCaixaPlantao->addAggregate(QStringLiteral("TOTALRECEITA"), QStringLiteral("SUM (VL_RECEITA)"), Currency);
    cdsCaixaPlantao->addAggregate(QStringLiteral("TOTALSAIDAS"), QStringLiteral("SUM (VL_DESPESA)"), Currency);
    // The balance adds up VL_SALDO over the rows, so each row must carry its own signed effect and
    // not a running balance: a receipt of 50.00 and an expense of 20.00, carried as 50.00 and
    // -20.00, give 30.00.
    cdsCaixaPlantao->addAggregate(QStringLiteral("SALDOCAIXA"), QStringLiteral("SUM (VL_SALDO)"), Currency);

    cdsCaixa = dataSet(this, db, "cdsCaixa", QStringLiteral("PRS_CONSULTA_CAIXA_RELATORIO :dataInicial,:datafinal "));
    // Both ends of the period are bound as text, so the caller must write them in a form the
    // database can read as date-times. The procedure receives them by position, start first.
    cdsCaixa->ParamByName(QStringLiteral("dataInicial")).setDataType(FieldType::Text);
    cdsCaixa->ParamByName(QStringLiteral("datafinal")).setDataType(FieldType::Text);
    // Not a column of the procedure: the value is filled in on the client by cdsCaixaCalcFields.
    cdsCaixa->addCalculatedField(QStringLiteral("RecNo"), FieldType::Integer).setAlignment(Left);
    cdsCaixa->addField(QStringLiteral("HORA"), FieldType::Text, 6);
    cdsCaixa->addField(QStringLiteral("DS_TIPO_LANCAMENTO"), FieldType::Text, 100).setRequired(true);
    cdsCaixa->addField(QStringLiteral("VL_LANCAMENTO"), FieldType::Money).setRequired(true).setCurrency(true).setAlignment(Left);
    cdsCaixa->addField(QStringLiteral("NR_MATRICULA"), FieldType::Integer).setAlignment(Left).setDisplayFormat(QStringLiteral("#"));
    cdsCaixa->addField(QStringLiteral("Usuario"), FieldType::Text, 20);
    cdsCaixa->addField(QStringLiteral("VL_DESPESA"), FieldType::Money).setRequired(true).setCurrency(true).setAlignment(Left);
    cdsCaixa->addField(QStringLiteral("VL_RECEITA"), FieldType::Money).setRequired(true).setCurrency(true).setAlignment(Left);
    cdsCaixa->addField(QStringLiteral("VL_SALDO"), FieldType::Money).setCurrency(true).setAlignment(Left);
    cdsCaixa->addField(QStringLiteral("Fl_Receita"), FieldType::Boolean).setRequired(true);
    // As in cdsCaixaPlantao, this total counts every movement only while those without a rider
    // carry 0.
    cdsCaixa->addAggregate(QStringLiteral("TotalLancamento"), QStringLiteral("count (nr_matricula)"));
    cdsCaixa->addAggregate(QStringLiteral("totaldespeza"), QStringLiteral("sum(vl_despesa)"), Currency);
    cdsCaixa->addAggregate(QStringLiteral("TotalSaldo"), QStringLiteral("sum(vl_saldo)"), Currency);
    cdsCaixa->addAggregate(QStringLiteral("totalreceita"), QStringLiteral("sum(vl_receita)"), Currency);
    // Connected before the Open at the end of the constructor, so that rows are numbered from the
    // first load on.
    cdsCaixa->setOnCalcFields([this](TClientDataSet& ds) { cdsCaixaCalcFields(ds); });

    // It is first opened with ACAIXA empty; to see a register, set the parameter and reopen.
    CdsDetalhescaixaAberto = dataSet(this, db, "CdsDetalhescaixaAberto", QStringLiteral("PROC_VISUALIZA_CAIXA :ACAIXA"));
    CdsDetalhescaixaAberto->ParamByName(QStringLiteral("ACAIXA")).setDataType(FieldType::Integer);
    summaryFields(CdsDetalhescaixaAberto, false);

    // Left out of the opening loop below: the caller sets acaixa and then opens it. It shares its
    // field list with the dataset above, so a column added in summaryFields must be answered by
    // both procedures.
    cdsCaixaNumero = dataSet(this, db, "cdsCaixaNumero", QStringLiteral("PRS_CONSULTA_CAIXA_Numero :acaixa"));
    cdsCaixaNumero->ParamByName(QStringLiteral("acaixa")).setDataType(FieldType::Integer);
    summaryFields(cdsCaixaNumero, true);

    cdsNumerocaixa = dataSet(this, db, "cdsNumerocaixa",
        QStringLiteral("select  id_abertura_caixa from tb_abertura_caixa order by id_abertura_Caixa desc "));

    qryStatusCaixa = query(this, db, "qryStatusCaixa");

    // Each project has its own engine, so that one can preview maximised and the other not.
    Rvsfinanceiro = engine(this, "Rvsfinanceiro", true);
    rvsysfechacaixa = engine(this, "rvsysfechacaixa", false);
    // This connection and the next offer the same dataset under two names. They share its current
    // row and contents, so reopening cdsCaixaPlantao affects the reports that use either.
    rvConCaixaaberto = new TRvDataSetConnection(QStringLiteral("rvConCaixaaberto"), cdsCaixaPlantao, this);
    rvConCaixaPlantao = new TRvDataSetConnection(QStringLiteral("rvConCaixaPlantao"), cdsCaixaPlantao, this);
    rvCnnConsultaCaixaDia = new TRvDataSetConnection(QStringLiteral("rvCnnConsultaCaixaDia"), cdsCaixa, this);
    // Supplies the list of open registers, cdsfechacaixa; neither summary dataset is connected to
    // the reports here.
    rvCondetalhescaixa = new TRvDataSetConnection(QStringLiteral("rvCondetalhescaixa"), cdsfechacaixa, this);
    const QList<TRvDataSetConnection*> connections{rvConCaixaaberto, rvConCaixaPlantao, rvCnnConsultaCaixaDia, rvCondetalhescaixa};

    rvFinanceiro = new TRvProject(this);
    rvFinanceiro->setObjectName(QStringLiteral("rvFinanceiro"));
    rvFinanceiro->ProjectFile = ReportSettings::projectPath(QStringLiteral("Financeiro.rav"));
    rvFinanceiro->Engine = Rvsfinanceiro;
    rvFinanceiro->Connections = connections;

    // Uses the same report file and the same connections as rvFinanceiro; only the engine, and
    // with it the preview window, differs.
    RvFECHACAIXA = new TRvProject(this);
    RvFECHACAIXA->setObjectName(QStringLiteral("RvFECHACAIXA"));
    RvFECHACAIXA->ProjectFile = ReportSettings::projectPath(QStringLiteral("Financeiro.rav"));
    RvFECHACAIXA->Engine = rvsysfechacaixa;
    RvFECHACAIXA->Connections = connections;

    // Loaded with the module, the parameterised ones with their parameters empty.
    for (TClientDataSet* ds : {cdsfechacaixa, cdsCaixaPlantao, cdsCaixa, CdsDetalhescaixaAberto, cdsNumerocaixa})
        ds->Open();
}

TDmFinanceiro::~TDmFinanceiro() = default;

// The number is the row's position in the loaded set, not a stored id, so it must not be used to
// find a movement again after a reload.
void TDmFinanceiro::cdsCaixaCalcFields(TClientDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("RecNo")).setAsInteger(DataSet.RecNo());
}
