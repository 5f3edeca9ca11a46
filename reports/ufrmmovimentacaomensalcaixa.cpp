/*
 * Queries the cash takings of a year month by month and prints them. btnConsultaClick checks the
 * typed year and reopens a dataset of DmRelatorio; the grid, the two totals and the report are
 * bound to that dataset in the constructor, so they follow it without further code. FormClose
 * closes it, since it belongs to the data module and outlives a single use of the screen.
 */
#include "reports/ufrmmovimentacaomensalcaixa.h"

#include "core/udmrelatorio.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/report.h"
#include "reports/reportutils.h"

#include <QLineEdit>
#include <QPushButton>

TfrmMovimentacaoMensalcaixa* frmMovimentacaoMensalcaixa = nullptr;

TfrmMovimentacaoMensalcaixa::TfrmMovimentacaoMensalcaixa(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    TClientDataSet* ds = DmRelatorio->cdsrelMovimentoCaixaAno;
    grdConsulta1->setDataSet(ds, {{QStringLiteral("mesId"), QStringLiteral("Mês")},
                                  {QStringLiteral("lancamentos"), QStringLiteral("Locações")},
                                  {QStringLiteral("receita"), QStringLiteral("Receita")},
                                  {QStringLiteral("Mes"), QStringLiteral("Mês")},
                                  {QStringLiteral("Status"), QStringLiteral("Meta:")}});
    dbtxtlancamentos->setDataSet(ds);
    // The year's totals are fields of the same dataset, so no second query or sum is needed here.
    dbtxtlancamentos->setDataField(QStringLiteral("totalLancamentos"));
    dbtxtreceita->setDataSet(ds);
    dbtxtreceita->setDataField(QStringLiteral("vltotalLancamentos"));
    rvCaixaAnual = Estatisticas::projeto(this, ds, QStringLiteral("rvConCaixaAnual"));

    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
    Guard::connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
}

void TfrmMovimentacaoMensalcaixa::FormCreate()
{
    TServicos::EnterporTab(this);
}

void TfrmMovimentacaoMensalcaixa::btnConsultaClick()
{
    // Catches only a box with no text at all. One holding just blanks goes on to numeroDigitado,
    // which trims it, finds no number and warns there.
    if (edtAno->text().isEmpty()) {
        Msg::Warning(QStringLiteral("Infome o ano correto ! "));
        edtAno->setFocus();
        return;
    }
    const auto ano = Estatisticas::numeroDigitado(edtAno, edtAno->text(), QStringLiteral("Ano"), 1, 9999);
    // No value means the user was already warned and the focus returned; the rows of the previous
    // query stay as they were.
    if (!ano)
        return;
    TClientDataSet* ds = DmRelatorio->cdsrelMovimentoCaixaAno;
    // The year is set between Close and Open, so that Open fetches with the new value and not the
    // previous one.
    ds->Close();
    ds->ParamByName(QStringLiteral("ano")).setAsInteger(*ano);
    ds->Open();
    grdConsulta1->setFocus();
}

// Prints the months the grid shows, with the year's totals.
void TfrmMovimentacaoMensalcaixa::btnImprimirClick()
{
    TClientDataSet* ds = DmRelatorio->cdsrelMovimentoCaixaAno;
    // Covers both a screen not yet queried and a year without rows; the report is run only with
    // something to print.
    if (!ds->Active() || ds->IsEmpty()) {
        Msg::Plain(QStringLiteral("Nada a imprimir: consulte um ano primeiro."));
        return;
    }
    rvCaixaAnual->ExecuteReport(QStringLiteral("rptCaixaAnual"));
}

void TfrmMovimentacaoMensalcaixa::FormClose()
{
    DmRelatorio->cdsrelMovimentoCaixaAno->Close();
}
