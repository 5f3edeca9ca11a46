/*
 * Lists the rentals of the radio typed or picked in a combo box and shows how many rows came back.
 * The constructor binds the grid once to a dataset shared through DmRelatorio, so a search only
 * closes that dataset, sets its parameter and opens it again. FormCreate fills the box and leaves
 * it blank.
 */
#include "riders/ufrmlocacoesradio.h"

#include "core/ubusca.h"
#include "core/udmrelatorio.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "riders/rideraccount.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmLocacoesRadio* frmLocacoesRadio = nullptr;

TfrmLocacoesRadio::TfrmLocacoesRadio(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowState(Qt::WindowMaximized);
    setKeyPreview(true);
    cbbRadio->setCompleter(nullptr);
    cbbRadio->lineEdit()->setMaxLength(3);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (DmRelatorio)
        DBGrid1->setDataSet(DmRelatorio->cdsRadiolocacoes,
                            {{QStringLiteral("cd_radio"), QStringLiteral("Rádio")},
                             {QStringLiteral("nr_matricula"), QStringLiteral("Motoqueiro")},
                             {QStringLiteral("dt_locacao"), QStringLiteral("dt_locação")},
                             {QStringLiteral("retirado"), QStringLiteral("Funcionario")},
                             {QStringLiteral("DT_DEVOLUCAO"), QStringLiteral("dt_devolução")},
                             {QStringLiteral("Devolvido"), QStringLiteral("Devolvido")}});
    Guard::connect(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
}

void TfrmLocacoesRadio::FormCreate()
{
    // Adding items and resetting the index would otherwise send the box's change signals; the
    // blocker lasts until the method returns.
    const QSignalBlocker quiet(cbbRadio);
    cbbRadio->addItems(ListaRadios());
    cbbRadio->setCurrentIndex(-1);
    cbbRadio->setEditText(QString());
}

void TfrmLocacoesRadio::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmLocacoesRadio::btnPesquisarClick()
{
    // The text is read, not the index, so a number missing from the list can be searched too.
    const QString texto = cbbRadio->currentText();
    if (texto.isEmpty())
        return;
    TClientDataSet* ds = DmRelatorio->cdsRadiolocacoes;
    // Closed first because a parameter counts only at the next Open.
    ds->Close();
    ds->Params(0).setAsInteger(TypedWholeNumber(texto, QStringLiteral("Rádio")));
    ds->Open();
    lbltotal->setText(QString::number(ds->RecordCount()));
}
