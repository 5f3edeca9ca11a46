/*
 * Counts the calls per neighbourhood for a day or night window and prints the rows the query
 * found. The constructor binds the grid, the two total fields and the report to one dataset of
 * DMBUSCA, so opening that dataset is what fills the whole screen. Printing uses the same open
 * dataset, and closing the form closes it.
 */
#include "reports/ufrmrelbairroturno.h"

#include "core/periodo.h"
#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/report.h"
#include "reports/reportutils.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

TfrmRelBairroTurno* frmRelBairroTurno = nullptr;

TfrmRelBairroTurno::TfrmRelBairroTurno(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setKeyPreview(true);

    TClientDataSet* ds = DMBUSCA->cdsRelBairroTurno;
    grdConsulta->setDataSet(ds, {{QStringLiteral("bairro"), QString()}, {QStringLiteral("Total"), QString()}});
    dbtxttotal->setDataSet(ds);
    dbtxttotal->setDataField(QStringLiteral("totalcorridas"));
    DBText1->setDataSet(ds);
    DBText1->setDataField(QStringLiteral("totalbairros"));
    rvBairroTurno = Estatisticas::projeto(this, ds, QStringLiteral("rvConBairroTurno"));

    Guard::connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    Guard::connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
}

void TfrmRelBairroTurno::FormCreate()
{
    dtpDataInicio->setDate(QDate::currentDate());
    dtpdataFim->setDate(QDate::currentDate());
}

QPair<QString, QString> TfrmRelBairroTurno::janela(const QDate& inicio, const QDate& fim, bool noite)
{
    return noite ? NightShift(inicio, fim) : DayShift(inicio, fim);
}

void TfrmRelBairroTurno::btnOkClick()
{
    // With no shift chosen there is no window to ask for, and the rows on screen stay.
    if (!rbDia->isChecked() && !rbNoite->isChecked())
        return;
    const auto [dataI, dataF] = janela(dtpDataInicio->date(), dtpdataFim->date(), rbNoite->isChecked() && !rbDia->isChecked());
    TClientDataSet* ds = DMBUSCA->cdsRelBairroTurno;
    // Closed before its parameters change, so that Open runs with the new window: parameter 0 is
    // its start, 1 its end.
    ds->Close();
    ds->Params(0).setAsString(dataI);
    ds->Params(1).setAsString(dataF);
    ds->Open();
}

// Prints the neighbourhoods the grid shows, with the totals.
void TfrmRelBairroTurno::btnImprimirClick()
{
    TClientDataSet* ds = DMBUSCA->cdsRelBairroTurno;
    // Stops both a dataset that was not queried since the form was last closed and a query that
    // found no rows.
    if (!ds->Active() || ds->IsEmpty()) {
        Msg::Plain(QStringLiteral("Nada a imprimir: faça a consulta primeiro."));
        return;
    }
    rvBairroTurno->ExecuteReport(QStringLiteral("rptBairroTurno"));
}

void TfrmRelBairroTurno::FormClose()
{
    // The dataset lives in DMBUSCA, not in the form, so its rows would otherwise stay open.
    DMBUSCA->cdsRelBairroTurno->Close();
}

void TfrmRelBairroTurno::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}
