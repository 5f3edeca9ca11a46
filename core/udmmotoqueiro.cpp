/*
 * Builds the riders' datasets and the report of the rider statement in one constructor, on the
 * connection DM hands out, so DM has to exist before this module. The statement comes in two
 * halves, its rows and a one-row heading, from two procedures with the same three parameters; each
 * half reaches the report project through a connection of its own. Four datasets are opened as the
 * last step of the constructor, while the active-rider list, the heading and the last-rental query
 * wait for their callers.
 */
#include "core/udmmotoqueiro.h"
#include "core/moduledataset.h"
#include "core/periodo.h"
#include "core/udm.h"

// Null until code outside the constructor assigns it: building a TDMMotoqueiro does not set this
// pointer by itself.
TDMMotoqueiro* DMMotoqueiro = nullptr;

using DataModule::dataSet;
using DataModule::query;

namespace {
// The period asked, "dd/MM/yyyy a dd/MM/yyyy", for the printed statements' heading: from the
// second and third parameters (the first day's and the last day's texts).
void addPeriodo(TClientDataSet& d) {
    // Width 23 is an exact fit: two dates of 10 characters in dd/MM/yyyy plus the 3 characters of
    // " a ". A longer separator or date format needs a wider field. The parameters are read from
    // the dataset whenever the value is calculated, so nothing about the period is kept in the
    // closure.
    d.addCalculatedField(QStringLiteral("Periodo"), FieldType::Text, 23).setCalculation([](const TClientDataSet& ds) {
        auto dia = [&](int i) {
            return PeriodDay(ds.Params()[i].AsString()).toString(QStringLiteral("dd/MM/yyyy"));
        };
        // Parameters are taken by position, not by name: 0 is the rider, 1 the first day, 2 the
        // last day. A statement given to addPeriodo must keep that order; putting a new parameter
        // in front would shift the heading's dates.
        return QVariant(dia(1) + QStringLiteral(" a ") + dia(2));
    });
}
} // namespace

// The order of the steps matters: the datasets are made first because the report connections take
// their pointers, the project then takes the connections, and opening comes last, when the fields
// and parameter types are in place.
TDMMotoqueiro::TDMMotoqueiro(QObject* parent) : QObject(parent) {
    Database* db = DM->SQLConnection();

    // The rider lists are in the riders' numbers: without an order each engine answers the rows as
    // it reads them (PostgreSQL puts a rider whose row was changed last).
    CdsListaMotoqueiro = dataSet(this, db, "CdsListaMotoqueiro",
        QStringLiteral("Select * from tb_motoqueiro where dt_saida is null order by nr_matricula"));
    // The select names no columns, so the money and date columns get their types by name here
    // instead of through declared fields. A money or date column added to tb_motoqueiro needs its
    // own line, here and in cdsExMotoqueiro.
    CdsListaMotoqueiro->setColumnType(QStringLiteral("vl_limite_debito"), FieldType::Money);
    CdsListaMotoqueiro->setColumnType(QStringLiteral("vl_atualiza_limite_debito"), FieldType::Money);
    CdsListaMotoqueiro->setColumnType(QStringLiteral("dt_cadastro"), FieldType::DateTime);
    CdsListaMotoqueiro->setColumnType(QStringLiteral("dt_saida"), FieldType::DateTime);
    CdsListaMotoPlantao = dataSet(this, db, "CdsListaMotoPlantao", QStringLiteral("prs_radio_locado"));
    CdsListaMotoPlantao->setColumnType(QStringLiteral("dt_locacao"), FieldType::DateTime);
    // The exact complement of CdsListaMotoqueiro: dt_saida decides, so a rider is in one list or
    // the other. Filling in dt_saida moves the rider here once both lists are read again.
    cdsExMotoqueiro = dataSet(this, db, "cdsExMotoqueiro", QStringLiteral("select * from tb_motoqueiro where dt_saida is not null order by nr_matricula"));
    cdsExMotoqueiro->setColumnType(QStringLiteral("vl_limite_debito"), FieldType::Money);
    cdsExMotoqueiro->setColumnType(QStringLiteral("vl_atualiza_limite_debito"), FieldType::Money);
    cdsExMotoqueiro->setColumnType(QStringLiteral("dt_cadastro"), FieldType::DateTime);
    cdsExMotoqueiro->setColumnType(QStringLiteral("dt_saida"), FieldType::DateTime);

    cdsmotoqueiroAtendimento = dataSet(this, db, "cdsmotoqueiroAtendimento",
                                       QStringLiteral("PRC_PEDIDO_MOTO_PERIODO :MOTO,:DATAINICIO,:DATAFIM "));
    // Only the rider's number gets a type here; DATAINICIO and DATAFIM keep what the dataset gave
    // them.
    cdsmotoqueiroAtendimento->ParamByName(QStringLiteral("MOTO")).setDataType(FieldType::Integer);
    {
        TClientDataSet* d = cdsmotoqueiroAtendimento;
        d->addField(QStringLiteral("ID_PEDIDO"), FieldType::Integer).setRequired(true);
        d->addField(QStringLiteral("TELEFONE"), FieldType::Integer).setRequired(true);
        d->addField(QStringLiteral("SOLICITANTE"), FieldType::Text, 50).setRequired(true);
        d->addField(QStringLiteral("ENDEREÇO"), FieldType::Text, 123);
        d->addField(QStringLiteral("ANTIGA"), FieldType::Text, 20);
        d->addField(QStringLiteral("BAIRRO"), FieldType::Text, 50);
        d->addField(QStringLiteral("TRAJETO"), FieldType::Text, 510);
        d->addField(QStringLiteral("VALOR"), FieldType::Money).setRequired(true);
        d->addField(QStringLiteral("CATEGORIA_TELEFONE"), FieldType::Text, 30);
        d->addField(QStringLiteral("USUARIO"), FieldType::Text, 20);
        d->addField(QStringLiteral("Data"), FieldType::DateTime).setRequired(true);
        d->addField(QStringLiteral("OBS"), FieldType::Text, 200);
        // The rider's number is text of at most 4 characters in the rows, although the MOTO
        // parameter that selects them is an integer. Comparing the two needs a conversion.
        d->addField(QStringLiteral("ID_MOTOQUEIRO"), FieldType::Text, 4);
    }

    cdsExtratoDiariaMotoqueiro = dataSet(this, db, "cdsExtratoDiariaMotoqueiro",
                                         QStringLiteral("proc_extrato_diaria :Moto ,:DataInicio,:DataFim "));
    cdsExtratoDiariaMotoqueiro->ParamByName(QStringLiteral("Moto")).setDataType(FieldType::Integer);
    {
        TClientDataSet* d = cdsExtratoDiariaMotoqueiro;
        d->addField(QStringLiteral("Dt_lancamento"), FieldType::DateTime).setRequired(true);
        d->addField(QStringLiteral("DS_TIPO_LANCAMENTO"), FieldType::Text, 100).setRequired(true);
        d->addField(QStringLiteral("VL_LANCAMENTO"), FieldType::Money).setRequired(true).setCurrency(true);
        d->addField(QStringLiteral("NR_MATRICULA"), FieldType::Integer);
        d->addField(QStringLiteral("Nm_Usuario"), FieldType::Text, 100).setRequired(true);
        d->addField(QStringLiteral("VL_DESPESA"), FieldType::Money).setRequired(true);
        d->addField(QStringLiteral("VL_RECEITA"), FieldType::Money).setRequired(true);
        d->addField(QStringLiteral("VL_SALDO"), FieldType::Money);
        d->addField(QStringLiteral("Fl_Receita"), FieldType::Boolean).setRequired(true);
        d->addField(QStringLiteral("Nm_Motoqueiro"), FieldType::Text, 80);
        // Both totals run over the rows loaded for the period: entries of 20,00 and 35,00 give a
        // count of 2 and a sum of 55,00. The sum takes VL_LANCAMENTO as it stands and does not
        // look at Fl_Receita.
        d->addAggregate(QStringLiteral("TotalLancamentos"), QStringLiteral("count (nr_matricula)"));
        d->addAggregate(QStringLiteral("valorLancamentos"), QStringLiteral("sum (vl_lancamento)"), QStringLiteral("R$##,##0.00"));
        d->setAggregatesActive(true);
        addPeriodo(*d);
    }
    // A second name for the same object, not a copy: closing, filtering or reopening through
    // either pointer affects both.
    dsExtratoDiaria = cdsExtratoDiariaMotoqueiro;

    // The statement's heading, one row with the same parameters: the rider and the balances
    // before and after the period, printed also when the period has no entry.
    cdsExtratoSaldo = dataSet(this, db, "cdsExtratoSaldo", QStringLiteral("proc_extrato_saldo :Moto ,:DataInicio,:DataFim "));
    // The heading has parameters of its own, so a caller must put the same rider and days here as
    // in cdsExtratoDiariaMotoqueiro, or the heading and the rows describe different periods.
    cdsExtratoSaldo->ParamByName(QStringLiteral("Moto")).setDataType(FieldType::Integer);
    {
        TClientDataSet* d = cdsExtratoSaldo;
        d->addField(QStringLiteral("NR_MATRICULA"), FieldType::Integer);
        d->addField(QStringLiteral("Nm_Motoqueiro"), FieldType::Text, 100);
        d->addField(QStringLiteral("VL_SALDO_ANTERIOR"), FieldType::Money).setCurrency(true);
        d->addField(QStringLiteral("VL_SALDO_FINAL"), FieldType::Money).setCurrency(true);
        addPeriodo(*d);
    }

    // The rider's newest rental (tb_locacao_radio), its statement set where it runs.
    qryUltimalocacao = query(this, db, "qryUltimalocacao");
    // The types go by column name and are set before there is a statement, so the statement put in
    // later must return dt_locacao and dt_devolucao under these names.
    qryUltimalocacao->setColumnType(QStringLiteral("dt_locacao"), FieldType::DateTime);
    qryUltimalocacao->setColumnType(QStringLiteral("dt_devolucao"), FieldType::DateTime);

    RvSystem = new TRvSystem(this);
    RvSystem->setObjectName(QStringLiteral("RvSystem"));
    RvSystem->DefaultDest = ReportDestination::OutputOptions;
    RvSystem->PreviewMaximized = true;
    RvSystem->PreviewZoom = 100;

    rvCnnExtratoDiaria = new TRvDataSetConnection(QStringLiteral("rvCnnExtratoDiaria"), cdsExtratoDiariaMotoqueiro, this);
    rvCnnExtratoSaldo = new TRvDataSetConnection(QStringLiteral("rvCnnExtratoSaldo"), cdsExtratoSaldo, this);

    rvMotoqueiro = new TRvProject(this);
    rvMotoqueiro->setObjectName(QStringLiteral("rvMotoqueiro"));
    rvMotoqueiro->ProjectFile = ReportSettings::projectPath(QStringLiteral("Motoqueiro.rav"));
    rvMotoqueiro->Engine = RvSystem;
    rvMotoqueiro->Connections << rvCnnExtratoDiaria << rvCnnExtratoSaldo;

    // The datasets that open while the module loads, with their parameters empty.
    for (TClientDataSet* ds : {CdsListaMotoPlantao, cdsExMotoqueiro, cdsmotoqueiroAtendimento, cdsExtratoDiariaMotoqueiro})
        ds->Open();
}

// The report objects are created with this module as parent, so QObject deletes them and nothing
// is released by hand.
TDMMotoqueiro::~TDMMotoqueiro() = default;
