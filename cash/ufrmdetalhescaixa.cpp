#include "cash/ufrmdetalhescaixa.h"
#include "core/caixaaberto.h"
#include "core/formutils.h"
#include "core/udmfinanceiro.h"
#include "core/uservicos.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace FormUtils;

TfrmDetalhesCaixa* frmDetalhesCaixa = nullptr;

TfrmDetalhesCaixa::TfrmDetalhesCaixa(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmDetalhesCaixa"));
    setWindowTitle(QStringLiteral("Detalhes do caixa"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(430, 300);
    setKeyPreview(true);

    TClientDataSet* ds = DmFinanceiro->CdsDetalhescaixaAberto;
    auto edit = [&](TDBEdit*& e, const char* name, const char* field) { e = dbEdit(this, ds, name, field); };
    dbtxtsaldo = dbFigure(this, ds, "dbtxtsaldo", "SALDOCAIXA", 14);
    edit(DBFUNCIONARIO, "DBFUNCIONARIO", "NM_USUARIO");
    edit(DBEdit1, "DBEdit1", "DT_ABERTURA");
    edit(DBEdit2, "DBEdit2", "LANCAMENTORECEITAS");
    edit(DBEdit3, "DBEdit3", "LANCAMENTODESPESAS");
    edit(DBEdit4, "DBEdit4", "TOTALDESPESAS");
    edit(DBEdit5, "DBEdit5", "TOTALRECEITAS");
    edit(dbCaixa, "dbCaixa", "CAIXA");
    btnFecharcaixa = new QPushButton(QStringLiteral("&Fechar Caixa"), this);
    btnFecharcaixa->setObjectName(QStringLiteral("btnFecharcaixa"));
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    for (QPushButton* b : {btnFecharcaixa, btnSair}) b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    int row = 0;
    auto line = [&](const QString& label, QWidget* w) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(w, row, 1);
        ++row;
    };
    line(QStringLiteral("Numero do Caixa"), dbCaixa);
    line(QStringLiteral("Responsável pelo caixa: "), DBFUNCIONARIO);
    line(QStringLiteral("Data de abertura"), DBEdit1);
    line(QStringLiteral("Lançamentos Receita:"), DBEdit2);
    line(QStringLiteral("Lançamentos saidas"), DBEdit3);
    line(QStringLiteral("Valor das receitas"), DBEdit5);
    line(QStringLiteral("Valor das despesas"), DBEdit4);
    line(QStringLiteral("Saldo do caixa"), dbtxtsaldo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnFecharcaixa);
    buttons->addWidget(btnSair);
    grid->addLayout(buttons, row, 0, 1, 2);

    Guard::connect(btnFecharcaixa, &QPushButton::clicked, this, [this] { btnFecharcaixaClick(); });
    Guard::connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
}

void TfrmDetalhesCaixa::FormCreate()
{
    TClientDataSet* ds = DmFinanceiro->CdsDetalhescaixaAberto;
    ds->Close();
    ds->ParamByName(QStringLiteral("ACAIXA")).setAsInteger(IdAberturaCaixa);
    ds->Open();
}

void TfrmDetalhesCaixa::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmDetalhesCaixa::btnFecharcaixaClick()
{
    Msg::Plain(QStringLiteral("implementação futura use o formulario fecha caixa"));
}

void TfrmDetalhesCaixa::btnSairClick()
{
    close();
}
