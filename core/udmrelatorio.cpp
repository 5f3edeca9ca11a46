/*
 * Sets up the datasets behind the management reports, each bound to one stored procedure on DM's
 * connection, so DM must exist first. Where columns are declared here, their types, display and
 * totals are fixed by this code; the remaining datasets take the columns their procedure returns.
 * The constructor finishes by opening all but three: cdsRelExtratoMotoqueiro,
 * cdsRelValeFuncionario and ClientDataSet1 stay closed until a caller opens them. A report
 * therefore sets its parameters and reads its dataset again, rather than counting on the rows
 * loaded at the start.
 */
#include "core/udmrelatorio.h"
#include "core/moduledataset.h"
#include "core/udm.h"

TDmRelatorio* DmRelatorio = nullptr;

using DataModule::dataSet;

namespace {

// The fields of the orders of a period; the earlier build has no telephone category.
void orderFields(TClientDataSet* ds, bool withCategory) {
    // The order number is the only required field of the common set; the telephone, requester,
    // value and rider may be empty in a row.
    ds->addField(QStringLiteral("ID_PEDIDO"), FieldType::Integer).setRequired(true);
    ds->addField(QStringLiteral("TELEFONE"), FieldType::Integer);
    ds->addField(QStringLiteral("SOLICITANTE"), FieldType::Text, 50);
    ds->addField(QStringLiteral("ENDEREÇO"), FieldType::Text, 123);
    ds->addField(QStringLiteral("ANTIGA"), FieldType::Text, 20);
    ds->addField(QStringLiteral("BAIRRO"), FieldType::Text, 50);
    ds->addField(QStringLiteral("TRAJETO"), FieldType::Text, 510);
    ds->addField(QStringLiteral("VALOR"), FieldType::Money);
    ds->addField(QStringLiteral("CATEGORIA_TELEFONE"), FieldType::Text, 30);
    ds->addField(QStringLiteral("USUARIO"), FieldType::Text, 20);
    ds->addField(QStringLiteral("OBS"), FieldType::Text, 200);
    ds->addField(QStringLiteral("ID_MOTOQUEIRO"), FieldType::Text, 4);
    ds->addField(QStringLiteral("DAtacad"), FieldType::DateTime);
    // Required once declared, so a caller passes true only for a procedure that returns
    // ID_CATEGORIA in its rows.
    if (withCategory) ds->addField(QStringLiteral("ID_CATEGORIA"), FieldType::Integer).setRequired(true);
}

// Shared by cdsrelMovimentoCaixaAno and ClientDataSet1, which run the same statement: a change in
// the columns of proc_rel_Caixa_Anual is made once, here.
void annualCashFields(TClientDataSet* ds) {
    ds->addField(QStringLiteral("mesId"), FieldType::Integer);
    ds->addField(QStringLiteral("lancamentos"), FieldType::Integer);
    ds->addField(QStringLiteral("receita"), FieldType::Money).setCurrency(true);   // shown as money, not cents
    ds->addField(QStringLiteral("Mes"), FieldType::Text, 9);
    ds->addField(QStringLiteral("Status"), FieldType::Text, 20);
}

// Short names for the parameter lists in the constructor, which pair each parameter with its type.
constexpr FieldType Int = FieldType::Integer;
constexpr FieldType Txt = FieldType::Text;

} // namespace

TDmRelatorio::TDmRelatorio(QObject* parent) : QObject(parent) {
    Database* db = DM->SQLConnection();

    cdsRelPedidoMes = dataSet(this, db, "cdsRelPedidoMes", QStringLiteral("proc_Conta_pedido :mes,:ano"), {{"mes", Int}, {"ano", Int}});
    cdsRelPedidoMes->addField(QStringLiteral("dia"), FieldType::Integer);
    cdsRelPedidoMes->addField(QStringLiteral("total"), FieldType::Integer);
    cdsRelPedidoMes->addField(QStringLiteral("status"), FieldType::Text, 8);
    cdsRelPedidoMes->addCalculatedField(QStringLiteral("RecNo"), FieldType::Integer);   // no handler: stays empty
    // One counts rows, the other adds their figures: days with totals 40, 35 and 0 give totaldias
    // 3 and totalcorridas 75. A day returned with 0 rides still counts as a day.
    cdsRelPedidoMes->addAggregate(QStringLiteral("totaldias"), QStringLiteral("count (dia)"));
    cdsRelPedidoMes->addAggregate(QStringLiteral("totalcorridas"), QStringLiteral("sum (total)"));

    cdsrelMovimentoCaixaAno = dataSet(this, db, "cdsrelMovimentoCaixaAno", QStringLiteral("proc_rel_Caixa_Anual :ano"), {{"ano", Int}});
    annualCashFields(cdsrelMovimentoCaixaAno);
    // Summed, not counted, because each row already carries a number of entries: rows with 10 and
    // 15 entries give 25, where a count would give 2.
    cdsrelMovimentoCaixaAno->addAggregate(QStringLiteral("totalLancamentos"), QStringLiteral("sum (lancamentos)"));
    cdsrelMovimentoCaixaAno->addAggregate(QStringLiteral("vltotalLancamentos"), QStringLiteral("sum (receita)"), QStringLiteral("R$ ##,##0.00"));

#ifdef ZELVORA_EARLY_BUILD
    constexpr bool orderCategory = false;
#else
    // The usual case: cdsConsultapedido has ID_CATEGORIA unless ZELVORA_EARLY_BUILD is defined.
    // The choice is made when compiling, so one program cannot switch between the two.
    constexpr bool orderCategory = true;
#endif
    cdsConsultapedido = dataSet(this, db, "cdsConsultapedido", QStringLiteral("exec proc_consulta_Pedido :dataI, :dataF"));
    orderFields(cdsConsultapedido, orderCategory);
    cdsConsultapedido->addCalculatedField(QStringLiteral("RecNo"), FieldType::Integer);
    // Attached before the opening loop at the end, so the rows of the first load are numbered too.
    // The lambda holds this, which is sound as long as the dataset does not outlive the module.
    cdsConsultapedido->setOnCalcFields([this](TClientDataSet& ds) { cdsConsultapedidoCalcFields(ds); });

    // Statistics by criterion: their columns come from what the procedures return.
    cdsChamadasBairro = dataSet(this, db, "cdsChamadasBairro", QStringLiteral("PROC_CHAMAS_BAIRRO :DATAINICIO,:DATAFIM"));
    // The names of the period's parameters differ from one statistic to the next: datainicial and
    // dataFinal here, DataInicial and dataFim for cdsRelLogradouro, DATAINICO and DATAFIM for
    // cdsRelClienteFixo. Code that sets them by name must use the names of the dataset at hand;
    // shared code can go by position, first day 0 and last day 1.
    cdsRelmotoqueiro = dataSet(this, db, "cdsRelmotoqueiro", QStringLiteral("exec PRS_REL_MOTOQUEIRO :datainicial ,:dataFinal"));
    cdsRelLogradouro = dataSet(this, db, "cdsRelLogradouro", QStringLiteral("exec PRS_REL_LOGRADOURO :DataInicial ,:dataFim"));
    cdsRelSetor = dataSet(this, db, "cdsRelSetor", QStringLiteral("exec PRC_CORRIDA_SETOR :datainicial ,:DataFim"));
    cdsReltelefone = dataSet(this, db, "cdsReltelefone", QStringLiteral("exec PRS_REL_CATEGORIA_TELEFONE :datainicial ,:datafim "));
    cdsReltP = dataSet(this, db, "cdsReltP", QStringLiteral(" EXEC PROC_RELTELEFONE_PUBLICO :DATAINICIO ,:DATAFIM "));
    cdsRelClienteFixo = dataSet(this, db, "cdsRelClienteFixo", QStringLiteral("exec PRS_REL_CLIENTE_PEDIDO :DATAINICO ,:DATAFIM "));
    cdsRelUsuario = dataSet(this, db, "cdsRelUsuario", QStringLiteral("PROC_CHAMADAS_USUARIO :DATAINICIO ,:DATAFIM "));

    cdsRelExtratoMotoqueiro = dataSet(this, db, "cdsRelExtratoMotoqueiro", QStringLiteral("Prc_Extrato_Motoqueiro :dataInicio ,:datafim "));
    cdsRelExtratoMotoqueiro->addField(QStringLiteral("nr_matricula"), FieldType::Integer);
    // The field name has a ç but no tilde on the o; code and reports that look it up must write it
    // the same way.
    cdsRelExtratoMotoqueiro->addField(QStringLiteral("locaçoes"), FieldType::Integer);
    cdsRelExtratoMotoqueiro->addField(QStringLiteral("Recebimentos"), FieldType::Money).setCurrency(true);
    cdsRelExtratoMotoqueiro->addField(QStringLiteral("Situacao"), FieldType::Text, 17);

    cdsRelLocacaoTurno = dataSet(this, db, "cdsRelLocacaoTurno", QStringLiteral("exec PRS_LOCACAO_TURNO :dataInicio ,:datafim "));
    cdsSaidaMotoqueiro = dataSet(this, db, "cdsSaidaMotoqueiro", QStringLiteral("proc_saida_motoqueiro :datainicio ,:Datafim "));

    cdsMotoqueiroAusente = dataSet(this, db, "cdsMotoqueiroAusente", QStringLiteral("exec PRC_MOTOQUEIRO_AUSENTE :turno"), {{"turno", Int}});
    // The shift is text here but an integer in cdsMotoqueiroAusente just above, so one value
    // cannot be passed to both without converting it.
    cdsRelMotoTurno = dataSet(this, db, "cdsRelMotoTurno", QStringLiteral("PRS_MOTOQUEIRO_TURNO :Turno"), {{"Turno", Txt}});
    cdsDiasTrabalhado = dataSet(this, db, "cdsDiasTrabalhado", QStringLiteral("proc_DIA_TRABALHADO :datai ,:dataF"));

    cdsMovimentacaoMotoqueiro = dataSet(this, db, "cdsMovimentacaoMotoqueiro",
        QStringLiteral("PROC_MOVIMENTO_LOCACAO_MOTOQUEIRO :aMoto ,:adataI ,:adataf "), {{"aMoto", Int}});
    cdsMovimentacaoMotoqueiro->addField(QStringLiteral("ID_LOCACAO"), FieldType::Integer).setRequired(true);
    cdsMovimentacaoMotoqueiro->addField(QStringLiteral("CD_RADIO"), FieldType::Integer).setRequired(true);
    cdsMovimentacaoMotoqueiro->addField(QStringLiteral("NR_MATRICULA"), FieldType::Integer).setRequired(true);
    cdsMovimentacaoMotoqueiro->addField(QStringLiteral("RETIRADA"), FieldType::DateTime).setRequired(true);
    cdsMovimentacaoMotoqueiro->addField(QStringLiteral("PG_RETIRADA"), FieldType::Money).setCurrency(true);
    cdsMovimentacaoMotoqueiro->addField(QStringLiteral("USUARIOR"), FieldType::Text, 20);
    // The return's date, payment and operator may be empty, while RETIRADA is required, so a row
    // can stand for a rental that has no return yet.
    cdsMovimentacaoMotoqueiro->addField(QStringLiteral("DEVOLUCAO"), FieldType::DateTime);
    cdsMovimentacaoMotoqueiro->addField(QStringLiteral("PG_DEVOLUCAO"), FieldType::Money).setCurrency(true);
    cdsMovimentacaoMotoqueiro->addField(QStringLiteral("USUARIOD"), FieldType::Text, 20);
    cdsMovimentacaoMotoqueiro->addAggregate(QStringLiteral("TOTALLANCAMENTOS"), QStringLiteral("COUNT (NR_MATRICULA)"));
    // Each payment column is added up by itself and the two sums are then added: rows paying 20
    // and 30, then 25 and 10, give 45 + 40 = 85. The total thus covers what was paid at the rental
    // and at the return.
    cdsMovimentacaoMotoqueiro->addAggregate(QStringLiteral("TOTALPAGAMENTOS"), QStringLiteral("SUM (PG_RETIRADA) + SUM (PG_DEVOLUCAO)"),
                                                 QStringLiteral("R$##,##0.00"));

    cdsRadiolocacoes = dataSet(this, db, "cdsRadiolocacoes", QStringLiteral("PRS_LOCACAO_RADIO_ITEM :aRadio"), {{"aRadio", Int}});

    // Takes just the year and has one total per month, where cdsRelPedidoMes takes a month and a
    // year and has one per day.
    cdsPedidoMensal = dataSet(this, db, "cdsPedidoMensal", QStringLiteral("exec proc_Conta_pedido_mes :ano"), {{"ano", Int}});
    cdsPedidoMensal->addField(QStringLiteral("mes"), FieldType::Integer);
    cdsPedidoMensal->addField(QStringLiteral("total"), FieldType::Integer);
    cdsPedidoMensal->addField(QStringLiteral("extenso"), FieldType::Text, 9);
    cdsPedidoMensal->addField(QStringLiteral("Meta"), FieldType::Text, 25);
    // No parameters, so the load at the start already gives a full result. It shows the state of
    // that moment until the dataset is read again; cdsRelTrajeto behaves the same way.
    cdsRadioAusentes = dataSet(this, db, "cdsRadioAusentes", QStringLiteral("proc_radio_Ausente"));
    cdsRelBairroTurno = dataSet(this, db, "cdsRelBairroTurno", QStringLiteral("proc_chamadasbairro_periodo :dataI ,:dataF"));
    // Left out of the opening loop, so the caller fills in the period and Funcionario and opens it
    // itself.
    cdsRelValeFuncionario = dataSet(this, db, "cdsRelValeFuncionario",
        QStringLiteral("exec proc_vale_funcionario :dataI ,:dataF ,:Funcionario"));
    cdsRelTrajeto = dataSet(this, db, "cdsRelTrajeto", QStringLiteral("proc_relCategoriaTrajeto"));
    cdsRelTrajeto->addField(QStringLiteral("id_categoria_valor"), FieldType::Integer);
    cdsRelTrajeto->addField(QStringLiteral("valorDia"), FieldType::Money);
    cdsRelTrajeto->addField(QStringLiteral("valorNoite"), FieldType::Money);
    cdsRelTrajeto->addField(QStringLiteral("total"), FieldType::Integer);
    // The same statement as cdsrelMovimentoCaixaAno with its own ano and its own rows, so the two
    // can hold different years at once. It declares no totals.
    ClientDataSet1 = dataSet(this, db, "ClientDataSet1", QStringLiteral("proc_rel_Caixa_Anual :ano"), {{"ano", Int}});
    annualCashFields(ClientDataSet1);
    ClientDataSet1->setAggregatesActive(false);
    ClientDataSet2 = dataSet(this, db, "ClientDataSet2", QStringLiteral("exec proc_consulta_Pedido :dataI, :dataF"));
    // Runs the same procedure as cdsConsultapedido but leaves out ID_CATEGORIA in either build,
    // and it has no RecNo field or handler. Code that needs the category or the row number must
    // use cdsConsultapedido.
    orderFields(ClientDataSet2, false);

    // Loaded with the module, the parameterised ones with their parameters empty.
    for (TClientDataSet* ds : {cdsRelPedidoMes, cdsrelMovimentoCaixaAno, cdsConsultapedido, cdsChamadasBairro, cdsRelmotoqueiro,
                               cdsRelLogradouro, cdsRelSetor, cdsReltelefone, cdsReltP, cdsRelClienteFixo, cdsRelUsuario,
                               cdsRelLocacaoTurno, cdsSaidaMotoqueiro, cdsMotoqueiroAusente, cdsRelMotoTurno, cdsDiasTrabalhado,
                               cdsMovimentacaoMotoqueiro, cdsRadiolocacoes, cdsPedidoMensal, cdsRadioAusentes, cdsRelBairroTurno,
                               cdsRelTrajeto, ClientDataSet2})
        ds->Open();
}

TDmRelatorio::~TDmRelatorio() = default;

// Numbers the rows by copying the dataset's current record position into the calculated field, so
// the third row shows 3 and the number belongs to the place in the list, not to the order. It
// works on the dataset passed in, which must have a RecNo field; attaching it to another dataset
// means declaring that field there first.
void TDmRelatorio::cdsConsultapedidoCalcFields(TClientDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("RecNo")).setAsInteger(DataSet.RecNo());
}
