/*
 * Lists the movements in cdsCaixaPlantao, a dataset owned by DmFinanceiro, and prints them. The
 * constructor binds the boxes and grid and hands the grid a callback that picks each row's
 * background. FormCreate and btnImprimirClick both close and reopen the dataset, so the screen and
 * the report start from a fresh read.
 */
#include "cash/ufrmcaixaplantao.h"
#include "core/caixaaberto.h"
#include "core/formutils.h"
#include "core/udmfinanceiro.h"
#include "core/uservicos.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"
#include "platform/report.h"

TfrmCaixaPlantao* frmCaixaPlantao = nullptr;

using namespace FormUtils;

namespace {

// $BBGGRR colours of the grid's rows.
const QColor ValorBaixo(0xFF, 0x80, 0x80);   // $8080FF
// QColor takes red first, so the bytes of $E0CD1F are reversed: red 1F, green CD, blue E0.
const QColor ValorAlto(0x1F, 0xCD, 0xE0);    // $E0CD1F

} // namespace

TfrmCaixaPlantao::TfrmCaixaPlantao(QWidget* parent) : TForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setupUi(this);
    setKeyPreview(true);

    TClientDataSet* ds = DmFinanceiro->cdsCaixaPlantao;
    bindField(dbtxtTotalCaixa, ds, "TOTALRECEITA");
    bindField(dbtxtSaidasCaixa, ds, "TOTALSAIDAS");
    bindField(DbsaldoCaixa, ds, "SALDOCAIXA");   // entries less expenses
    bindField(dbtlancamentos, ds, "TOTALLANCAMENTOS");
    bindField(DBEdit1, ds, "ID_ABERTURA_CAIXA");
    bindField(DBEdit2, ds, "dt_abertura");
    bindField(DBEdit3, ds, "nm_Usuario");
    GRDCONSULTA->setDataSet(ds, {{QStringLiteral("HORA"), QStringLiteral("Hs:")},
                                 {QStringLiteral("DS_TIPO_LANCAMENTO"), QStringLiteral("Lançamento")},
                                 {QStringLiteral("VL_LANCAMENTO"), QStringLiteral("Valor")},
                                 {QStringLiteral("NR_MATRICULA"), QStringLiteral("Moto")},
                                 {QStringLiteral("Usuario"), QStringLiteral("Funcionario")}});
    GRDCONSULTA->setRowColor([this](const TClientDataSet& row) { return GRDCONSULTADrawColumnCell(row); });

    Guard::connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
}

void TfrmCaixaPlantao::FormCreate()
{
    // The register number is appended to the designed title after six spaces, so this must run
    // once per form.
    setWindowTitle(windowTitle() + QString(6, u' ') + QString::number(IdAberturaCaixa));
    // The dataset outlives this form and may still be open with earlier rows; Open alone would not
    // read them again.
    DmFinanceiro->cdsCaixaPlantao->Close();
    DmFinanceiro->cdsCaixaPlantao->Open();
}

void TfrmCaixaPlantao::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

QColor TfrmCaixaPlantao::GRDCONSULTADrawColumnCell(const TClientDataSet& row) const
{
    // RecNo counts from 1 and model rows from 0, so record 1 is row 0. A selected row returns an
    // invalid colour and keeps the selection's own look.
    const QItemSelectionModel* selection = GRDCONSULTA->selectionModel();
    if (selection && selection->isRowSelected(row.RecNo() - 1, QModelIndex()))
        return {};
    const Money valor = row.FieldByName(QStringLiteral("VL_LANCAMENTO")).AsMoney();
    // The limits are in cents: 14,99 is 1499 and gets ValorBaixo, 15,00 to 15,99 fall through to
    // the invalid colour, and 16,00 is 1600 and gets ValorAlto.
    if (valor < Money::fromCents(1500))
        return ValorBaixo;
    if (valor >= Money::fromCents(1600))
        return ValorAlto;
    return {};
}

void TfrmCaixaPlantao::btnImprimirClick()
{
    TClientDataSet* ds = DmFinanceiro->cdsCaixaPlantao;
    if (!ds->Active())
        ds->Open();
    // Reopening brings in movements posted since the form was shown, so the report does not print
    // an old list.
    ds->Close();
    ds->Open();
    DmFinanceiro->rvFinanceiro->ExecuteReport(QStringLiteral("rptCaixaPlantao"));
}
