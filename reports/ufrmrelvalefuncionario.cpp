/*
 * Prints the advances of one employee for a period that starts out as the current month up to
 * today. FormCreate fills the name box from a shared list in DMBUSCA; btnImprimirClick passes the
 * dates and the name to the query, opens it and then runs the report.
 */
#include "reports/ufrmrelvalefuncionario.h"

#include "core/periodo.h"
#include "core/udmadministrativo.h"
#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/report.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

TfrmRelValeFuncionario* frmRelValeFuncionario = nullptr;

TfrmRelValeFuncionario::TfrmRelValeFuncionario(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setKeyPreview(true);
    cbbfuncionario->setInsertPolicy(QComboBox::NoInsert);

    Guard::connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
}

void TfrmRelValeFuncionario::FormCreate()
{
    const QDate hoje = QDate::currentDate();
    dtpInicial->setDate(QDate(hoje.year(), hoje.month(), 1));
    dtpFinal->setDate(hoje);

    // The employees as the list was loaded first in the run.
    TClientDataSet* lista = DMBUSCA->cdsListaFuncionario;
    if (!lista->Active())
        lista->Open();
    // An already open list may stand on another row, and the names before that row would then be
    // left out.
    lista->First();
    cbbfuncionario->clear();
    for (; !lista->Eof(); lista->Next())
        cbbfuncionario->addItem(lista->FieldByName(QStringLiteral("nm_funcionario")).AsString());
    // No name is preselected, so printing is refused until the operator gives one.
    cbbfuncionario->setCurrentIndex(-1);
    cbbfuncionario->setEditText(QString());
}

void TfrmRelValeFuncionario::btnImprimirClick()
{
    if (cbbfuncionario->currentText().isEmpty()) {
        Msg::Plain(QStringLiteral("informe o funcionario !"));
        return;
    }
    TClientDataSet* vales = DMBUSCA->cdsRelValeFuncionario;
    vales->Close();
    vales->Params(0).setAsString(InicioDoDia(dtpInicial->date()));
    vales->Params(1).setAsString(FimDoDia(dtpFinal->date()));
    // The employee is passed as the name in the box, not as an id.
    vales->Params(2).setAsString(cbbfuncionario->currentText());
    vales->Open();
    DmAdministrativo->rvpjAdmin->ExecuteReport(QStringLiteral("rptValeFuncionario"));
}

void TfrmRelValeFuncionario::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}
