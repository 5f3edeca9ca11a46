/*
 * Shows the summary of the register whose number is in the global IdAberturaCaixa. The constructor
 * binds the boxes to CdsDetalhescaixaAberto, and FormCreate fills them by opening that dataset for
 * the register. Nothing here reloads it later, so the figures are those of the moment the form was
 * created.
 */
#include "cash/ufrmdetalhescaixa.h"
#include "core/caixaaberto.h"
#include "core/formutils.h"
#include "core/udmfinanceiro.h"
#include "core/uservicos.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"
#include "platform/messages.h"

using namespace FormUtils;

TfrmDetalhesCaixa* frmDetalhesCaixa = nullptr;

TfrmDetalhesCaixa::TfrmDetalhesCaixa(QWidget* parent) : TForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setupUi(this);
    setKeyPreview(true);

    TClientDataSet* ds = DmFinanceiro->CdsDetalhescaixaAberto;
    bindField(dbtxtsaldo, ds, "SALDOCAIXA");
    bindField(DBFUNCIONARIO, ds, "NM_USUARIO");
    bindField(DBEdit1, ds, "DT_ABERTURA");
    bindField(DBEdit2, ds, "LANCAMENTORECEITAS");
    bindField(DBEdit3, ds, "LANCAMENTODESPESAS");
    bindField(DBEdit4, ds, "TOTALDESPESAS");
    bindField(DBEdit5, ds, "TOTALRECEITAS");
    bindField(dbCaixa, ds, "CAIXA");

    Guard::connect(btnFecharcaixa, &QPushButton::clicked, this, [this] { btnFecharcaixaClick(); });
    Guard::connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
}

void TfrmDetalhesCaixa::FormCreate()
{
    TClientDataSet* ds = DmFinanceiro->CdsDetalhescaixaAberto;
    // The dataset belongs to DmFinanceiro and may still hold another register's figures. Closing
    // it, setting ACAIXA and opening it again makes the query run for the current number.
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
