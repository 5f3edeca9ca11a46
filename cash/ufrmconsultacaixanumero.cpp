/*
 * Shows the summary of a register picked by number and can set the status of its closing.
 * FormCreate fills the number box from cdsNumerocaixa; btnConsultaClick then reopens
 * cdsCaixaNumero for the chosen number, and the bound boxes follow. btnstatuscaixaClick works
 * apart from that dataset, with an update statement of its own.
 */
#include "cash/ufrmconsultacaixanumero.h"
#include "core/formutils.h"
#include "core/udmfinanceiro.h"
#include "core/ufrmlogin.h"
#include "core/uservicos.h"
#include "platform/conversions.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"

using namespace FormUtils;

TfrmCaixaNumero* frmCaixaNumero = nullptr;

TfrmCaixaNumero::TfrmCaixaNumero(QWidget* parent) : TForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setWindowState(Qt::WindowMaximized);
    setupUi(this);
    setKeyPreview(true);
    // Without a completer the box does not extend a typed number to a longer one from the list;
    // the text is used as the register number.
    cbbCaixa->setCompleter(nullptr);

    TClientDataSet* ds = DmFinanceiro->cdsCaixaNumero;
    bindField(DBEdit1, ds, "CAIXA");
    bindField(DBEdit2, ds, "DT_ABERTURA");
    bindField(DBEdit3, ds, "NM_USUARIO");
    bindField(DBEdit4, ds, "DT_FECHAMENTO");
    bindField(DBEdit5, ds, "LANCAMENTORECEITAS");
    bindField(DBEdit6, ds, "LANCAMENTODESPESAS");
    bindField(DBEdit7, ds, "TOTALDESPESAS");
    bindField(DBEdit8, ds, "TOTALRECEITAS");
    bindField(dbtxtsaldo, ds, "SALDOCAIXA");
    bindField(dbstatuscaixa, ds, "DESCRICAO_STATUS_CAIXA");

    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
    Guard::connect(btnstatuscaixa, &QPushButton::clicked, this, [this] { btnstatuscaixaClick(); });
}

void TfrmCaixaNumero::FormCreate()
{
    // Level 3 turns the button on; for other levels it keeps the visibility set in the form
    // design.
    if (AcessoUsuario == 3)
        btnstatuscaixa->setVisible(true);
    TClientDataSet* numeros = DmFinanceiro->cdsNumerocaixa;
    if (!numeros->Active())
        numeros->Open();
    // The dataset may already be open and standing on any row, so the loop starts by rewinding it.
    numeros->First();
    cbbCaixa->clear();
    for (; !numeros->Eof(); numeros->Next())
        cbbCaixa->addItem(numeros->FieldByName(QStringLiteral("id_abertura_caixa")).AsString());
    // Qt selects the first item added to an empty box; this leaves no register chosen at the
    // start.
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
    if (!cbbCaixa->currentText().isEmpty()) {
        // The text is converted before the dataset is closed, so a conversion that raises leaves
        // the last summary on screen.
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
    // An update inserts nothing: a register with no row in tb_fechamento_caixa is left as it is.
    q->setSQL(QStringLiteral("update tb_fechamento_caixa set id_status_fechamento_caixa =2 where id_abertura_caixa =:acaixa"));
    q->ParamByName(QStringLiteral("acaixa")).setAsInteger(StrToInt(cbbCaixa->currentText()));
    q->ExecSQL();
}
