/*
 * Lists the orders of a single day and counts them. The constructor binds the grid to DMBUSCA's
 * cdspedidodata, FormCreate proposes today, and btnConsultaClick reopens the dataset for the
 * chosen day; nothing is fetched before that click. The screen for a range of dates uses the same
 * dataset and parameters, so a query on either replaces the rows the other would show.
 */
#include "reports/ufrmpedidodata.h"

#include "core/formutils.h"
#include "core/phonecategory.h"
#include "core/periodo.h"
#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

Tfrmpedidodata* frmpedidodata = nullptr;

Tfrmpedidodata::Tfrmpedidodata(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowState(Qt::WindowMaximized);
    setKeyPreview(true);
    FormUtils::setTextColor(lblTotal, clMaroon);

    // Each entry is a field name, its title and, where given, a width. The field names must match
    // those of the dataset.
    grdConsulta->setDataSet(DMBUSCA->cdspedidodata, {{QStringLiteral("Recno"), QString(), 50},
                                                     {QStringLiteral("datacad"), QStringLiteral("Data"), 140},
                                                     {QStringLiteral("ID_PEDIDO"), QStringLiteral("Pedido")},
                                                     {QStringLiteral("ID_MOTOQUEIRO"), QStringLiteral("Moto")},
                                                     {QStringLiteral("TELEFONE"), QStringLiteral("Telefone")},
                                                     {QStringLiteral("SOLICITANTE"), QStringLiteral("Solicitante "), 200},
                                                     {QStringLiteral("ENDEREÇO"), QStringLiteral("Endereço"), 220},
                                                     {QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 140},
                                                     {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                                                     {QStringLiteral("CATEGORIA_TELEFONE"), QStringLiteral("Tipo telefone"), 130},
                                                     {QStringLiteral("USUARIO"), QStringLiteral("Atendente")},
                                                     {QStringLiteral("OBS"), QString(), 250}});
#ifndef ZELVORA_EARLY_BUILD
    // ID_CATEGORIA is not a column of this grid: the colour depends on a field the user does not
    // see. Builds that define ZELVORA_EARLY_BUILD leave the rows uncoloured.
    colourByPhoneCategory(grdConsulta, QStringLiteral("ID_CATEGORIA"));
#endif

    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
}

void Tfrmpedidodata::FormCreate()
{
    dtpDataI->setDate(QDate::currentDate());
}

void Tfrmpedidodata::btnConsultaClick()
{
    TClientDataSet* ds = DMBUSCA->cdspedidodata;
    ds->Close();
    // Both limits come from the one date box, which turns a query made for a period into a query
    // for a day.
    ds->ParamByName(QStringLiteral("dataInicial")).setAsString(InicioDoDia(dtpDataI->date()));
    ds->ParamByName(QStringLiteral("Datafinal")).setAsString(FimDoDia(dtpDataI->date()));
    ds->Open();
    // Counted after Open, so the label belongs to the rows just fetched.
    lblTotal->setText(QString::number(ds->TotalRecordCount()));
}

void Tfrmpedidodata::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}
