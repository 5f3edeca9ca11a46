#include "cash/ufrmcaixaplantao.h"
#include "core/caixaaberto.h"
#include "core/formutils.h"
#include "core/udmfinanceiro.h"
#include "core/uservicos.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"
#include "platform/report.h"
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCaixaPlantao* frmCaixaPlantao = nullptr;

using namespace FormUtils;

namespace {

// $BBGGRR colours of the grid's rows.
const QColor ValorBaixo(0xFF, 0x80, 0x80);   // $8080FF
const QColor ValorAlto(0x1F, 0xCD, 0xE0);    // $E0CD1F

} // namespace

TfrmCaixaPlantao::TfrmCaixaPlantao(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmCaixaPlantao"));
    setWindowTitle(QStringLiteral("Caixa do plantão"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(760, 520);
    setKeyPreview(true);

    TClientDataSet* ds = DmFinanceiro->cdsCaixaPlantao;
    auto text = [&](TDBText*& t, const char* name, const char* field) {
        t = dbFigure(this, ds, name, field, 12);
        t->setMinimumWidth(110);
    };
    auto edit = [&](TDBEdit*& e, const char* name, const char* field) { e = dbEdit(this, ds, name, field); };

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    auto* title = heading(QStringLiteral("Caixa do plantão"), top);
    QFont tf = title->font();
    tf.setPointSize(14);
    title->setFont(tf);
    text(dbtxtTotalCaixa, "dbtxtTotalCaixa", "TOTALRECEITA");
    setBackground(dbtxtTotalCaixa, clMaroon);
    text(dbtxtSaidasCaixa, "dbtxtSaidasCaixa", "TOTALSAIDAS");
    setBackground(dbtxtSaidasCaixa, clGreen);
    text(DbsaldoCaixa, "DbsaldoCaixa", "SALDOCAIXA");
    setBackground(DbsaldoCaixa, clGreen);
    text(dbtlancamentos, "dbtlancamentos", "TOTALLANCAMENTOS");
    edit(DBEdit1, "DBEdit1", "ID_ABERTURA_CAIXA");
    edit(DBEdit2, "DBEdit2", "dt_abertura");
    edit(DBEdit3, "DBEdit3", "nm_Usuario");
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnImprimir->setAutoDefault(false);

    auto* grid = new QGridLayout(top);
    grid->addWidget(title, 0, 0, 1, 4);
    grid->addWidget(heading(QStringLiteral("Entradas "), top), 1, 0);
    grid->addWidget(heading(QStringLiteral("Saidas"), top), 1, 1);
    grid->addWidget(heading(QStringLiteral("Saldo Caixa"), top), 1, 2);
    grid->addWidget(heading(QStringLiteral("Lançamentos"), top), 1, 3);
    grid->addWidget(dbtxtTotalCaixa, 2, 0);
    grid->addWidget(dbtxtSaidasCaixa, 2, 1);
    grid->addWidget(DbsaldoCaixa, 2, 2);
    grid->addWidget(dbtlancamentos, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("Plantão"), top), 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Data de abertura"), top), 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Funcionario Responsável "), top), 3, 2, 1, 2);
    grid->addWidget(DBEdit1, 4, 0);
    grid->addWidget(DBEdit2, 4, 1);
    grid->addWidget(DBEdit3, 4, 2, 1, 2);
    grid->addWidget(btnImprimir, 4, 4);

    GRDCONSULTA = new TDBGrid(this);
    GRDCONSULTA->setObjectName(QStringLiteral("GRDCONSULTA"));
    setWhiteBase(GRDCONSULTA);   // clHighlightText
    GRDCONSULTA->horizontalHeader()->setStretchLastSection(true);
    GRDCONSULTA->setDataSet(ds, {{QStringLiteral("HORA"), QStringLiteral("Hs:")},
                                 {QStringLiteral("DS_TIPO_LANCAMENTO"), QStringLiteral("Lançamento")},
                                 {QStringLiteral("VL_LANCAMENTO"), QStringLiteral("Valor")},
                                 {QStringLiteral("NR_MATRICULA"), QStringLiteral("Moto")},
                                 {QStringLiteral("Usuario"), QStringLiteral("Funcionario")}});
    GRDCONSULTA->setRowColor([this](const TClientDataSet& row) { return GRDCONSULTADrawColumnCell(row); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top);
    layout->addWidget(GRDCONSULTA, 1);

    Guard::connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
}

void TfrmCaixaPlantao::FormCreate()
{
    setWindowTitle(windowTitle() + QString(6, u' ') + QString::number(IdAberturaCaixa));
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
    const QItemSelectionModel* selection = GRDCONSULTA->selectionModel();
    if (selection && selection->isRowSelected(row.RecNo() - 1, QModelIndex()))
        return {};
    const Money valor = row.FieldByName(QStringLiteral("VL_LANCAMENTO")).AsMoney();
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
    ds->Close();
    ds->Open();
    DmFinanceiro->rvFinanceiro->ExecuteReport(QStringLiteral("rptCaixaPlantao"));
}
