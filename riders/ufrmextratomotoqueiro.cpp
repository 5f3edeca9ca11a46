#include "riders/ufrmextratomotoqueiro.h"

#include "core/periodo.h"
#include "core/ubusca.h"
#include "core/udmmotoqueiro.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/report.h"
#include "riders/rideraccount.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TfrmextratoMotoqueiro* frmextratoMotoqueiro = nullptr;

TfrmextratoMotoqueiro::TfrmextratoMotoqueiro(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowState(Qt::WindowMaximized);
    setKeyPreview(true);
    cbbMotoqueiro->setCompleter(nullptr);
    cbbMotoqueiro->lineEdit()->setMaxLength(4);

    if (DMMotoqueiro) {
        Grddiaria->setDataSet(DMMotoqueiro->cdsExtratoDiariaMotoqueiro,
                              {{QStringLiteral("Dt_lancamento"), QStringLiteral("Data do lancamento")},
                               {QStringLiteral("DS_TIPO_LANCAMENTO"), QStringLiteral("Tipo lançamento")},
                               {QStringLiteral("VL_LANCAMENTO"), QStringLiteral("Valor")},
                               {QStringLiteral("NR_MATRICULA"), QStringLiteral("Moto")},
                               {QStringLiteral("Nm_Usuario"), QStringLiteral("Funcionario")}});
        grdcorridas->setDataSet(DMMotoqueiro->cdsmotoqueiroAtendimento,
                                {{QStringLiteral("ID_PEDIDO"), QStringLiteral("Pedido")},
                                 {QStringLiteral("TELEFONE"), QStringLiteral("Telefone")},
                                 {QStringLiteral("SOLICITANTE"), QStringLiteral("Solicitante")},
                                 {QStringLiteral("ENDEREÇO"), QStringLiteral("Endereço")},
                                 {QStringLiteral("CATEGORIA_TELEFONE"), QStringLiteral("Categoria Telefone")},
                                 {QStringLiteral("USUARIO"), QStringLiteral("Funcionario")},
                                 {QStringLiteral("Data"), QStringLiteral("Data")},
                                 {QStringLiteral("OBS"), QStringLiteral("OBS")}});
        dbtxtpagamento->setDataSet(DMMotoqueiro->dsExtratoDiaria);
        dbtxtpagamento->setDataField(QStringLiteral("TotalLancamentos"));
        dbtxtLancamento->setDataSet(DMMotoqueiro->dsExtratoDiaria);
        dbtxtLancamento->setDataField(QStringLiteral("valorLancamentos"));
    }

    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
    Guard::connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    Guard::connect(btnimprimiextrato, &QPushButton::clicked, this, [this] { btnimprimiextratoClick(); });
}

void TfrmextratoMotoqueiro::FormCreate()
{
    const QDate hoje = QDate::currentDate();
    dtpInicio->setDate(QDate(hoje.year(), hoje.month(), 1));
    dtpFim->setDate(hoje);
    const QSignalBlocker quiet(cbbMotoqueiro);
    cbbMotoqueiro->addItems(ListaMotoqueiros());
    cbbMotoqueiro->setCurrentIndex(-1);
    cbbMotoqueiro->setEditText(QString());
}

void TfrmextratoMotoqueiro::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmextratoMotoqueiro::DefineParametros(TClientDataSet& ds)
{
    ds.Close();
    // The period goes as chosen: a first day after the last finds no row.
    ds.Params(0).setAsInteger(TypedWholeNumber(cbbMotoqueiro->currentText(), QStringLiteral("Motoqueiro")));
    ds.Params(1).setAsString(InicioDoDia(dtpInicio->date()));
    ds.Params(2).setAsString(FimDoDia(dtpFim->date()));
}

// The printed statements' heading takes the same parameters; the report opens it for its run.
void TfrmextratoMotoqueiro::DefineCabecalho()
{
    DefineParametros(*DMMotoqueiro->cdsExtratoSaldo);
}

void TfrmextratoMotoqueiro::btnConsultaClick()
{
    ConsultaExtrato();
}

void TfrmextratoMotoqueiro::ConsultaExtrato()
{
    if (cbbMotoqueiro->currentText().isEmpty())
        return;
    if (rbCorridas->isChecked()) {
        Grddiaria->hide();
        grdcorridas->show();
        TClientDataSet* ds = DMMotoqueiro->cdsmotoqueiroAtendimento;
        DefineParametros(*ds);
        ds->Open();
    } else if (rbDiaria->isChecked()) {
        grdcorridas->hide();
        Grddiaria->show();
        TClientDataSet* ds = DMMotoqueiro->cdsExtratoDiariaMotoqueiro;
        DefineParametros(*ds);
        ds->Open();
    } else {
        Msg::Plain(QStringLiteral("Informe um valor valido"));
    }
}

void TfrmextratoMotoqueiro::btnImprimirClick()
{
    if (!rbDiaria->isChecked())
        return;
    TClientDataSet* ds = DMMotoqueiro->cdsExtratoDiariaMotoqueiro;
    DefineParametros(*ds);
    ds->Open();
    DefineCabecalho();
    DMMotoqueiro->rvMotoqueiro->ExecuteReport(QStringLiteral("rptextradodiarias"));
}

void TfrmextratoMotoqueiro::btnimprimiextratoClick()
{
    TClientDataSet* ds = DMMotoqueiro->cdsExtratoDiariaMotoqueiro;
    DefineParametros(*ds);
    DefineCabecalho();
    // The report opens the dataset for its run and closes it again; the grid's rows come after.
    DMMotoqueiro->rvMotoqueiro->ExecuteReport(QStringLiteral("rptExtratoDiarias"));
    ds->Open();
}
