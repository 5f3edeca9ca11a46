/*
 * Asks for the riders of one shift and shows them with their count. The shift travels as its
 * one-based position in the combo box, not as its name, so reordering the items in the form
 * changes what is asked for. Each query reopens a dataset shared through DmRelatorio, and
 * FormClose closes it again.
 */
#include "riders/ufrmmotoqueiroausente.h"

#include "core/formutils.h"
#include "core/udmrelatorio.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TfrmMotoqueiroAusente* frmMotoqueiroAusente = nullptr;

TfrmMotoqueiroAusente::TfrmMotoqueiroAusente(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(444, 674);
    setKeyPreview(true);
    cbbTurno->setCompleter(nullptr);
    cbbTurno->setCurrentIndex(-1);
    if (DmRelatorio)
        grdConsulta->setDataSet(DmRelatorio->cdsMotoqueiroAusente,
                                {{QStringLiteral("Nr_Matricula"), QStringLiteral("Matricula")},
                                 {QStringLiteral("Nm_Motoqueiro"), QStringLiteral("Motoqueiro")}});
    FormUtils::centreOnScreen(this);
    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
    // "&Imprimir" (btnImprimir) has no action.
}

void TfrmMotoqueiroAusente::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

int TfrmMotoqueiroAusente::TurnoEscolhido() const
{
    // An empty text has two readings: the empty item at index 4 gives 5, while no selection (index
    // -1) gives 0.
    const QString texto = cbbTurno->currentText();
    if (texto.isEmpty())   // the empty item, or nothing at all
        return cbbTurno->currentIndex() >= 0 && cbbTurno->itemText(cbbTurno->currentIndex()).isEmpty()
                   ? cbbTurno->currentIndex() + 1 : 0;
    // MatchFixedString compares whole texts without regard to case: "dia" finds DIA at index 0 and
    // gives 1. A text that matches nothing yields -1 and so 0.
    const int i = cbbTurno->findText(texto, Qt::MatchFixedString);
    return i + 1;
}

void TfrmMotoqueiroAusente::btnConsultaClick()
{
    TClientDataSet* ds = DmRelatorio->cdsMotoqueiroAusente;
    ds->Close();
    ds->Params(0).setAsInteger(TurnoEscolhido());
    ds->Open();
    grdConsulta->setFocus();
    lbltotal->setText(QString::number(ds->RecordCount()));
}

void TfrmMotoqueiroAusente::FormClose()
{
    // The next opening starts empty.
    if (DmRelatorio)
        DmRelatorio->cdsMotoqueiroAusente->Close();
}
