/*
 * Shows the rides of each day of one month, with the totals bound to the same dataset as the grid.
 * btnConsultaClick turns the month's name and the typed year into numbers, refuses what does not
 * fit and only then reopens the dataset, so a refusal keeps the earlier result on screen. corDoDia
 * colours the rows, and FormClose closes the dataset.
 */
#include "reports/ufrmtotalpedidodiames.h"

#include "core/formutils.h"
#include "core/udmrelatorio.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "reports/reportutils.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

TfrmtotalPedidodiames* frmtotalPedidodiames = nullptr;

TfrmtotalPedidodiames::TfrmtotalPedidodiames(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setKeyPreview(true);

    cbbmes->setInsertPolicy(QComboBox::NoInsert);
    cbbmes->setCurrentIndex(-1);
    cbbmes->setEditText(QString());
    FormUtils::upperCase(cbbmes->lineEdit());

    TClientDataSet* ds = DmRelatorio->cdsRelPedidoMes;
    grdConsulta1->setDataSet(ds, {{QStringLiteral("dia"), QStringLiteral("Dia")},
                                  {QStringLiteral("total"), QStringLiteral("Total")},
                                  {QStringLiteral("status"), QString()}});
    grdConsulta1->setRowColor([](const TClientDataSet& d) {
        return corDoDia(d.FieldByName(QStringLiteral("total")).AsInteger());
    });
    DBText1->setDataSet(ds);
    DBText1->setDataField(QStringLiteral("totaldias"));
    dbtxttotalcorridas->setDataSet(ds);
    dbtxttotalcorridas->setDataField(QStringLiteral("totalcorridas"));

    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
}

QColor TfrmtotalPedidodiames::corDoDia(qint64 total)
{
    // Both limits are exclusive: 149 rides is red, 150 and 250 keep the grid's colour, 251 takes
    // the highlight.
    if (total < 150)
        return QColor(0xFF, 0x00, 0x00);   // clRed
    // Read from the palette at each call, so it follows the application's current selection
    // colour.
    if (total > 250)
        return QApplication::palette().color(QPalette::Highlight);
    return QColor();
}

void TfrmtotalPedidodiames::btnConsultaClick()
{
    if (cbbmes->currentText().isEmpty() || edtAno->text().isEmpty()) {
        Msg::Warning(QStringLiteral("Informe uma data valida !"));
        cbbmes->setFocus();
        return;
    }
    // The month is the entry of the list that the box shows; a typed text that is no month, or a
    // year that is no number, is refused before the grid loses what it shows.
    const int mes = cbbmes->findText(cbbmes->currentText(), Qt::MatchFixedString) + 1;
    // findText counts from 0 and gives -1 for no match, so with the + 1 the third entry is 3 and
    // an unknown text is 0. The match ignores case, so the upper-cased typing still finds its
    // entry.
    if (mes < 1 || mes > 12) {
        Msg::Warning(QStringLiteral("Mês: \"%1\" não é um mês da lista.").arg(cbbmes->currentText()));
        cbbmes->setFocus();
        return;
    }
    const auto ano = Estatisticas::numeroDigitado(edtAno, edtAno->text(), QStringLiteral("Ano"), 1, 9999);
    // No number came back for the year, so the query is not run.
    if (!ano)
        return;
    TClientDataSet* ds = DmRelatorio->cdsRelPedidoMes;
    // Closed so that Open runs with the new month and year.
    ds->Close();
    ds->Params(0).setAsInteger(mes);
    ds->Params(1).setAsInteger(*ano);
    ds->Open();
    grdConsulta1->setFocus();
}

void TfrmtotalPedidodiames::FormClose()
{
    DmRelatorio->cdsRelPedidoMes->Close();
}

void TfrmtotalPedidodiames::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}
