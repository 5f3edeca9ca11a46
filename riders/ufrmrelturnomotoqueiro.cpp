/*
 * Lists the riders of one shift in a grid with their count. Both buttons lead to btnConsultaClick,
 * which sends the shift box's text as the query's only set parameter and reads the rows again.
 */
#include "riders/ufrmrelturnomotoqueiro.h"

#include "core/formutils.h"
#include "core/udmrelatorio.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TfrmRelTurnoMotoqueiro* frmRelTurnoMotoqueiro = nullptr;

TfrmRelTurnoMotoqueiro::TfrmRelTurnoMotoqueiro(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(463, 674);
    setKeyPreview(true);
    // Without a completer, typed text is not extended to a listed entry, so the query gets exactly
    // what was typed.
    cbbTurno->setCompleter(nullptr);
    // No shift is chosen at the start.
    cbbTurno->setCurrentIndex(-1);
    // The screen can be built without the data module, but a query needs it.
    if (DmRelatorio)
        grdConsulta->setDataSet(DmRelatorio->cdsRelMotoTurno,
                                {{QStringLiteral("NR_MATRICULA"), QStringLiteral("Matricula")},
                                 {QStringLiteral("NM_MOTOQUEIRO"), QStringLiteral("Motoqueiro")},
                                 {QStringLiteral("TURNO"), QStringLiteral("Turno")}});
    FormUtils::centreOnScreen(this);
    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
    Guard::connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
}

void TfrmRelTurnoMotoqueiro::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmRelTurnoMotoqueiro::btnConsultaClick()
{
    TClientDataSet* ds = DmRelatorio->cdsRelMotoTurno;
    // The dataset is closed before its parameter changes, so that Open runs the query for the new
    // shift.
    ds->Close();
    ds->Params(0).setAsString(cbbTurno->currentText());   // as typed or chosen, blanks and all
    ds->Open();
    // Counted after Open, so the label matches the rows just read.
    lblTotal->setText(QString::number(ds->RecordCount()));
}

// The list has no printed form: the button refreshes the list and its count.
void TfrmRelTurnoMotoqueiro::btnImprimirClick()
{
    btnConsultaClick();
}
