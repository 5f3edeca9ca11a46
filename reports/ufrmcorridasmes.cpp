/*
 * Queries the rides of a year month by month and prints them. The grid, the total and the report
 * all read one dataset of DMBUSCA, so btnConsultaClick refills it for all three and Button1Click
 * prints whatever it holds. The dataset belongs to the data module and not to the form, which is
 * why FormClose closes it.
 */
#include "reports/ufrmcorridasmes.h"

#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/report.h"
#include "reports/reportutils.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>

TfrmCorridasMes* frmCorridasMes = nullptr;

TfrmCorridasMes::TfrmCorridasMes(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setKeyPreview(true);

    cbbAno->setInsertPolicy(QComboBox::InsertAlphabetically);
    cbbAno->setCurrentIndex(0);   // "2008"

    TClientDataSet* ds = DMBUSCA->cdsPedidoMensal;
    grdConsulta1->setDataSet(ds, {{QStringLiteral("mes"), QString()},
                                  {QStringLiteral("extenso"), QString()},
                                  {QStringLiteral("total"), QString()},
                                  {QStringLiteral("Meta"), QString()}});
    dbtotal->setDataSet(ds);
    dbtotal->setDataField(QStringLiteral("Totalchamadas"));
    // Bound to the dataset once; later queries need no new project, since the report reads the
    // rows then present.
    rvCorridasMes = Estatisticas::projeto(this, ds, QStringLiteral("rvConPedidoMensal"));

    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
    Guard::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TfrmCorridasMes::btnConsultaClick()
{
    if (cbbAno->currentText().isEmpty()) {
        Msg::Warning(QStringLiteral("Informe o ano correto para consutla"));
        cbbAno->setFocus();
        return;
    }
    // Blanks around the number are accepted: " 2008 " gives 2008. On a refusal the warning and the
    // focus are already dealt with, so returning is enough.
    const auto ano = Estatisticas::numeroDigitado(cbbAno, cbbAno->currentText(), QStringLiteral("Ano"), 1, 9999);
    if (!ano)
        return;
    TClientDataSet* ds = DMBUSCA->cdsPedidoMensal;
    // Closed, given the year, then opened, so that the rows fetched are those of the new year.
    ds->Close();
    ds->ParamByName(QStringLiteral("ano")).setAsInteger(*ano);
    ds->Open();
    grdConsulta1->setFocus();
}

// Prints the months the grid shows, with the year's total.
void TfrmCorridasMes::Button1Click()
{
    TClientDataSet* ds = DMBUSCA->cdsPedidoMensal;
    // Active is tested first, so emptiness is asked only of an open dataset.
    if (!ds->Active() || ds->IsEmpty()) {
        Msg::Plain(QStringLiteral("Nada a imprimir: consulte um ano primeiro."));
        return;
    }
    rvCorridasMes->ExecuteReport(QStringLiteral("rptCorridasMes"));
}

void TfrmCorridasMes::FormClose()
{
    // Button1Click then refuses to print until another query is made.
    DMBUSCA->cdsPedidoMensal->Close();
}

void TfrmCorridasMes::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmCorridasMes::mousePressEvent(QMouseEvent* event)
{
    TServicos::EnterporTab(this);
    TForm::mousePressEvent(event);
}
