#include "cash/ufrmcaixagrid.h"
#include "core/formutils.h"
#include "core/periodo.h"
#include "core/udmfinanceiro.h"
#include "core/uservicos.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

TfrmcaixaGrid* frmcaixaGrid = nullptr;

using namespace FormUtils;

TfrmcaixaGrid::TfrmcaixaGrid(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmcaixaGrid"));
    setWindowTitle(QStringLiteral("Movimentação do caixa"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setKeyPreview(true);

    ds = DmFinanceiro->cdsCaixa;
    auto text = [&](TDBText*& t, const char* name, const char* field) {
        t = dbFigure(this, ds, name, field, 12);
        t->setMinimumWidth(110);
    };

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    auto* title = heading(QStringLiteral("Movimentação do caixa no plantão"), top);
    QFont tf = title->font();
    tf.setPointSize(14);
    title->setFont(tf);
    text(dbtxtTotalCaixa, "dbtxtTotalCaixa", "TOTALRECEITA");
    setBackground(dbtxtTotalCaixa, clMaroon);
    text(dbtxtSaidasCaixa, "dbtxtSaidasCaixa", "VL_DESPESA");
    setBackground(dbtxtSaidasCaixa, clGreen);
    text(DbsaldoCaixa, "DbsaldoCaixa", "TotalSaldo");
    setBackground(DbsaldoCaixa, clGreen);
    text(dbtlancamentos, "dbtlancamentos", "TotalLancamento");
    DateTimePicker = new QDateEdit(top);
    DateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));

    auto* grid = new QGridLayout(top);
    grid->addWidget(title, 0, 0, 1, 4);
    grid->addWidget(DateTimePicker, 0, 4);
    grid->addWidget(heading(QStringLiteral("Entradas "), top), 1, 0);
    grid->addWidget(heading(QStringLiteral("Saidas"), top), 1, 1);
    grid->addWidget(heading(QStringLiteral("Saldo Caixa"), top), 1, 2);
    grid->addWidget(heading(QStringLiteral("Lançamentos"), top), 1, 3);
    grid->addWidget(dbtxtTotalCaixa, 2, 0);
    grid->addWidget(dbtxtSaidasCaixa, 2, 1);
    grid->addWidget(DbsaldoCaixa, 2, 2);
    grid->addWidget(dbtlancamentos, 2, 3);
    grid->setColumnStretch(5, 1);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    setWhiteBase(DBGrid1);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setDataSet(ds, {{QStringLiteral("RecNo"), QString()},
                             {QStringLiteral("HORA"), QStringLiteral("Hs:")},
                             {QStringLiteral("DS_TIPO_LANCAMENTO"), QStringLiteral("Lançamento")},
                             {QStringLiteral("VL_LANCAMENTO"), QStringLiteral("Valor")},
                             {QStringLiteral("NR_MATRICULA"), QStringLiteral("Moto")},
                             {QStringLiteral("Usuario"), QStringLiteral("Funcionario")}});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top);
    layout->addWidget(DBGrid1, 1);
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
    ds->Close();
    ds->Params(0).setAsString(InicioDoDia(dia));
    ds->Params(1).setAsString(FimDoDia(dia));
    ds->Open();
}
