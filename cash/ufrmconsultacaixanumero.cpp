/*
 * Shows the figures of one cash register picked by number, and lets a user of access level 3 set
 * its closing status. FormCreate fills the box with the register numbers, btnConsultaClick runs
 * cdsCaixaNumero again for the number in the box, and the bound fields take their contents from
 * that dataset. btnstatuscaixaClick writes to the database through a separate query. The datasets
 * are reached through the shared DmFinanceiro, which must exist before the form is constructed.
 */
#include "cash/ufrmconsultacaixanumero.h"
#include "core/formutils.h"
#include "core/udmfinanceiro.h"
#include "core/ufrmlogin.h"
#include "core/uservicos.h"
#include "platform/conversions.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace FormUtils;

TfrmCaixaNumero* frmCaixaNumero = nullptr;

TfrmCaixaNumero::TfrmCaixaNumero(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmCaixaNumero"));
    setWindowTitle(QStringLiteral("Caixa "));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setWindowState(Qt::WindowMaximized);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setKeyPreview(true);

    cbbCaixa = lookupCombo(this, "cbbCaixa");
    btnConsulta = new QPushButton(QStringLiteral("&Consulta"), this);
    btnConsulta->setObjectName(QStringLiteral("btnConsulta"));
    btnstatuscaixa = new QPushButton(QStringLiteral("Status caixa"), this);
    btnstatuscaixa->setObjectName(QStringLiteral("btnstatuscaixa"));
    btnstatuscaixa->setVisible(false);
    for (QPushButton* b : {btnConsulta, btnstatuscaixa}) b->setAutoDefault(false);

    TClientDataSet* ds = DmFinanceiro->cdsCaixaNumero;
    // Takes the member pointer by reference, so one call both creates the box and stores it in the
    // form; the last argument is the column it is bound to.
    auto edit = [&](TDBEdit*& e, const char* name, const char* field) { e = dbEdit(this, ds, name, field); };
    edit(DBEdit1, "DBEdit1", "CAIXA");
    edit(DBEdit2, "DBEdit2", "DT_ABERTURA");
    edit(DBEdit3, "DBEdit3", "NM_USUARIO");
    edit(DBEdit4, "DBEdit4", "DT_FECHAMENTO");
    edit(DBEdit5, "DBEdit5", "LANCAMENTORECEITAS");
    edit(DBEdit6, "DBEdit6", "LANCAMENTODESPESAS");
    edit(DBEdit7, "DBEdit7", "TOTALDESPESAS");
    edit(DBEdit8, "DBEdit8", "TOTALRECEITAS");
    dbtxtsaldo = dbFigure(this, ds, "dbtxtsaldo", "SALDOCAIXA", 14);
    edit(dbstatuscaixa, "dbstatuscaixa", "DESCRICAO_STATUS_CAIXA");

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Numero do caixa"), this), 0, 0);
    grid->addWidget(cbbCaixa, 0, 1);
    grid->addWidget(btnConsulta, 0, 2);
    grid->addWidget(btnstatuscaixa, 0, 3);
    // Row 0 already holds the box and the buttons. The ten calls of line below fill rows 1 to 10
    // and leave row at 11, an empty row that setRowStretch lets take the spare height.
    int row = 1;
    auto line = [&](const QString& label, QWidget* w) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(w, row, 1, 1, 3);
        ++row;
    };
    line(QStringLiteral("CAIXA"), DBEdit1);
    line(QStringLiteral("Data de abertura"), DBEdit2);
    line(QStringLiteral("Funcionario"), DBEdit3);
    line(QStringLiteral("Data de fechamento"), DBEdit4);
    line(QStringLiteral("Receitas"), DBEdit5);
    line(QStringLiteral("Despesas"), DBEdit6);
    line(QStringLiteral("Saldo despesa"), DBEdit7);
    line(QStringLiteral("Saldo Receita"), DBEdit8);
    line(QStringLiteral("Saldo do caixa "), dbtxtsaldo);
    line(QStringLiteral("Status do caixa"), dbstatuscaixa);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(4, 1);

    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
    Guard::connect(btnstatuscaixa, &QPushButton::clicked, this, [this] { btnstatuscaixaClick(); });
}

void TfrmCaixaNumero::FormCreate()
{
    // The constructor hides the button for everyone; only level 3 gets it back.
    if (AcessoUsuario == 3)
        btnstatuscaixa->setVisible(true);
    TClientDataSet* numeros = DmFinanceiro->cdsNumerocaixa;
    if (!numeros->Active())
        numeros->Open();
    // The dataset is shared and may already be open with its cursor on any row. Without First, the
    // numbers before the cursor would be missing from the box.
    numeros->First();
    cbbCaixa->clear();
    for (; !numeros->Eof(); numeros->Next())
        cbbCaixa->addItem(numeros->FieldByName(QStringLiteral("id_abertura_caixa")).AsString());
    // Adding the first item to an empty combo box selects it; -1 undoes that, so no register is
    // chosen until the user picks one.
    cbbCaixa->setCurrentIndex(-1);
}

void TfrmCaixaNumero::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmCaixaNumero::btnConsultaClick()
{
    // With an empty box the query is not run and the dataset stays as it was. Otherwise it is
    // closed first, so that Open reads again with the new number.
    if (!cbbCaixa->currentText().isEmpty()) {
        const int caixa = StrToInt(cbbCaixa->currentText());
        TClientDataSet* ds = DmFinanceiro->cdsCaixaNumero;
        ds->Close();
        ds->ParamByName(QStringLiteral("acaixa")).setAsInteger(caixa);
        ds->Open();
    }
    // A register that has not been closed has no status: say so in the box, for display only.
    if (dbstatuscaixa->text().isEmpty())
        dbstatuscaixa->setText(QStringLiteral("O atual Caixa encontra-se em aberto"));
}

void TfrmCaixaNumero::btnstatuscaixaClick()
{
    TSQLQuery* q = DmFinanceiro->qryStatusCaixa;
    q->Close();
    // Matches on the register number; for a register with no row in tb_fechamento_caixa the update
    // changes nothing.
    q->setSQL(QStringLiteral("update tb_fechamento_caixa set id_status_fechamento_caixa =2 where id_abertura_caixa =:acaixa"));
    q->ParamByName(QStringLiteral("acaixa")).setAsInteger(StrToInt(cbbCaixa->currentText()));
    q->ExecSQL();
}
