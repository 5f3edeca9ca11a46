/*
 * Lists, counts and prints the orders between two dates. FormCreate proposes a period,
 * btnConsultaClick reopens DMBUSCA's cdspedidodata with its limits, and the grid and the report,
 * both bound to that dataset in the constructor, follow. btnImprimirClick makes no query of its
 * own: it prints the rows already there, not the dates shown in the boxes. The screen for a single
 * day shares this dataset, so changes to its parameters or fields touch both.
 */
#include "reports/ufrmpedidodatas.h"

#include "core/formutils.h"
#include "core/phonecategory.h"
#include "core/periodo.h"
#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/report.h"
#include "reports/reportutils.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

Tfrmpedidodatas* frmpedidodatas = nullptr;

Tfrmpedidodatas::Tfrmpedidodatas(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowState(Qt::WindowMaximized);
    setKeyPreview(true);
    FormUtils::setTextColor(lbltotal, clMaroon);

    TClientDataSet* ds = DMBUSCA->cdspedidodata;
    grdConsulta1->setDataSet(ds, {{QStringLiteral("Recno"), QString(), 50},
                                  {QStringLiteral("hora"), QStringLiteral("HS:")},
                                  {QStringLiteral("ID_MOTOQUEIRO"), QStringLiteral("Moto")},
                                  {QStringLiteral("TELEFONE"), QStringLiteral("Telefone")},
                                  {QStringLiteral("SOLICITANTE"), QStringLiteral("Solicitante"), 200},
                                  {QStringLiteral("ENDEREÇO"), QStringLiteral("Endereço"), 220},
                                  {QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 140},
                                  {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                                  {QStringLiteral("CATEGORIA_TELEFONE"), QStringLiteral("Tipo Telefone"), 130},
                                  {QStringLiteral("USUARIO"), QStringLiteral("Atendente")},
                                  {QStringLiteral("OBS"), QString(), 250}});
#ifndef ZELVORA_EARLY_BUILD
    // The colour comes from ID_CATEGORIA, which is not shown as a column; the dataset must keep
    // that field even though the grid does not list it.
    colourByPhoneCategory(grdConsulta1, QStringLiteral("ID_CATEGORIA"));
#endif
    rvPedidoDatas = Estatisticas::projeto(this, ds, QStringLiteral("rvConPedidoData"));

    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
    Guard::connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
}

void Tfrmpedidodatas::FormCreate()
{
    // Today is read once, so that both limits come from the same day even around midnight.
    const QDate hoje = QDate::currentDate();
    // From the first of the month to today: on the 17th the period offered runs from the 1st to
    // the 17th, and on the 1st it is that one day.
    dtpInicial->setDate(QDate(hoje.year(), hoje.month(), 1));
    dtpFinal->setDate(hoje);
}

void Tfrmpedidodatas::btnConsultaClick()
{
    TClientDataSet* ds = DMBUSCA->cdspedidodata;
    ds->Close();
    // The first date gives the lower limit and the last date the upper one. With the same date in
    // both boxes the period is that single day.
    ds->ParamByName(QStringLiteral("dataInicial")).setAsString(InicioDoDia(dtpInicial->date()));
    ds->ParamByName(QStringLiteral("Datafinal")).setAsString(FimDoDia(dtpFinal->date()));
    ds->Open();
    lbltotal->setText(QString::number(ds->TotalRecordCount()));
}

// Prints the orders the grid shows, with their count and value.
void Tfrmpedidodatas::btnImprimirClick()
{
    TClientDataSet* ds = DMBUSCA->cdspedidodata;
    // Before the first query the dataset may be closed, and a query may find no orders; either way
    // the user is told and no preview opens.
    if (!ds->Active() || ds->IsEmpty()) {
        Msg::Plain(QStringLiteral("Nada a imprimir: faça a consulta primeiro."));
        return;
    }
    rvPedidoDatas->ExecuteReport(QStringLiteral("rptPedidoDatas"));
}

void Tfrmpedidodatas::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}
