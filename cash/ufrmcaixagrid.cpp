/*
 * Shows one day's cash movements, read from a dataset that belongs to DmFinanceiro. The
 * constructor binds the total boxes and the grid to it once, so a refresh only has to reload the
 * dataset. FormCreate loads today first and connects the date box afterwards, so the opening date
 * is queried once. From then on a change of date goes through DateTimePickerChange to consultaDia.
 */
#include "cash/ufrmcaixagrid.h"
#include "core/formutils.h"
#include "core/periodo.h"
#include "core/udmfinanceiro.h"
#include "core/uservicos.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"

TfrmcaixaGrid* frmcaixaGrid = nullptr;

using namespace FormUtils;

TfrmcaixaGrid::TfrmcaixaGrid(QWidget* parent) : TForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);
    setupUi(this);
    setKeyPreview(true);

    ds = DmFinanceiro->cdsCaixa;
    bindField(dbtxtTotalCaixa, ds, "TOTALRECEITA");
    bindField(dbtxtSaidasCaixa, ds, "VL_DESPESA");   // of the current row
    bindField(DbsaldoCaixa, ds, "TotalSaldo");       // entries less expenses
    bindField(dbtlancamentos, ds, "TotalLancamento");
    DBGrid1->setDataSet(ds, {{QStringLiteral("RecNo"), QString()},
                             {QStringLiteral("HORA"), QStringLiteral("Hs:")},
                             {QStringLiteral("DS_TIPO_LANCAMENTO"), QStringLiteral("Lançamento")},
                             {QStringLiteral("VL_LANCAMENTO"), QStringLiteral("Valor")},
                             {QStringLiteral("NR_MATRICULA"), QStringLiteral("Moto")},
                             {QStringLiteral("Usuario"), QStringLiteral("Funcionario")}});
}

void TfrmcaixaGrid::FormCreate()
{
    const QDate hoje = QDate::currentDate();
    {
        const QSignalBlocker quiet(DateTimePicker);
        DateTimePicker->setDate(hoje);
    }
    consultaDia(hoje);
    Guard::connect(DateTimePicker, &QDateEdit::dateChanged, this, [this] { DateTimePickerChange(); });
}

void TfrmcaixaGrid::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmcaixaGrid::DateTimePickerChange()
{
    consultaDia(DateTimePicker->date());
}

void TfrmcaixaGrid::consultaDia(const QDate& dia)
{
    // The parameters go by position: 0 is the start of the day, 1 its end. They are set between
    // Close and Open, because rows already fetched belong to the old dates.
    ds->Close();
    ds->Params(0).setAsString(InicioDoDia(dia));
    ds->Params(1).setAsString(FimDoDia(dia));
    ds->Open();
}
