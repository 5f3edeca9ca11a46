/*
 * Lists the orders of one day or of one of its shifts and prints them. btnConsultaClick turns the
 * date and the radio button chosen into a pair of texts, the start and the end of the period, and
 * reopens cdsConsultapedido with them. The grid, the count and the report all read that one data
 * set, so a print holds the orders of the last query.
 */
#include "dispatch/ufrmconsultapedido.h"

#include "core/periodo.h"
#include "core/phonecategory.h"
#include "core/udmrelatorio.h"
#include "core/uservicos.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/report.h"

#include <QHeaderView>

TfrmconsultaPedido* frmconsultaPedido = nullptr;

TfrmconsultaPedido::TfrmconsultaPedido(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setObjectName(QStringLiteral("frmconsultaPedido"));
    setWindowState(Qt::WindowMaximized);
    setKeyPreview(false);

    TClientDataSet* pedidos = DmRelatorio->cdsConsultapedido;   // ds1
    grdconsulta->setDataSet(pedidos, {{QStringLiteral("RecNo"), QString(), 40},
                                      {QStringLiteral("DAtacad"), QStringLiteral("Data"), 140},
                                      {QStringLiteral("ID_MOTOQUEIRO"), QStringLiteral("Moto"), 45},
                                      {QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), 75},
                                      {QStringLiteral("SOLICITANTE"), QStringLiteral("Solicitante"), 200},
                                      {QStringLiteral("ENDEREÇO"), QStringLiteral("Endereço"), 220},
                                      {QStringLiteral("BAIRRO"), QStringLiteral("Destino"), 140},
                                      {QStringLiteral("CATEGORIA_TELEFONE"), QStringLiteral("CategoriaTelefone"), 130},
                                      {QStringLiteral("USUARIO"), QStringLiteral("Atendente"), 80}});
    grdconsulta->horizontalHeader()->setStretchLastSection(true);
#ifndef ZELVORA_EARLY_BUILD
    colourByPhoneCategory(grdconsulta, QStringLiteral("ID_CATEGORIA"));
#endif

    // The report is fed by the same data set as the grid. A new date or shift therefore reaches
    // the paper only after btnConsultaClick has run the query again.
    rvConConsultaPedido = new TRvDataSetConnection(QStringLiteral("rvConConsultaPedido"), pedidos, this);
    rvConsultaPedido = new TRvProject(this);
    rvConsultaPedido->setObjectName(QStringLiteral("rvConsultaPedido"));
    rvConsultaPedido->ProjectFile = ReportSettings::projectPath(QStringLiteral("Pedido.rav"));
    rvConsultaPedido->Connections = {rvConConsultaPedido};

    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
    Guard::connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
}

void TfrmconsultaPedido::FormCreate() { dtpData->setDate(QDate::currentDate()); }

void TfrmconsultaPedido::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmconsultaPedido::btnConsultaClick()
{
    const QDate dia = dtpData->date();
    PeriodTexts periodo;
    // Each branch gives the first and the last moment of the period. The shift helpers take a
    // range of days, here the same day twice for a single shift. With no button checked the method
    // ends before the data set is closed, so the grid and the count stay as they were.
    if (rbData->isChecked())
        periodo = {InicioDoDia(dia), FimDoDia(dia)};
    else if (rbNoite->isChecked())
        periodo = NightShift(dia, dia);
    else if (rbDia->isChecked())
        periodo = DayShift(dia, dia);
    else
        return;
    const auto& [inicio, fim] = periodo;
    TClientDataSet* pedidos = DmRelatorio->cdsConsultapedido;
    // The parameters count only when the query is opened, hence the close before and the open
    // after them.
    pedidos->Close();
    pedidos->Params(0).setAsString(inicio);
    pedidos->Params(1).setAsString(fim);
    pedidos->Open();
    lblTotal->setText(QString::number(pedidos->RecordCount()) + QStringLiteral(" pedidos"));
}

void TfrmconsultaPedido::btnImprimirClick()
{
    rvConsultaPedido->ExecuteReport(QStringLiteral("rptConsultaPedido"));
}
