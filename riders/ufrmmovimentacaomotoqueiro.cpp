/*
 * Shows one rider's rentals in a period together with two totals. The constructor binds the grid
 * and both total fields to the same dataset, so one Open in btnConsultarClick fills all three.
 * FormCreate proposes the current month and leaves the rider box blank.
 */
#include "riders/ufrmmovimentacaomotoqueiro.h"

#include "core/periodo.h"
#include "core/ubusca.h"
#include "core/udmrelatorio.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/guard.h"
#include "riders/rideraccount.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

TfrmMovimentoLocacaoMotoqueiro* frmMovimentoLocacaoMotoqueiro = nullptr;

TfrmMovimentoLocacaoMotoqueiro::TfrmMovimentoLocacaoMotoqueiro(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowState(Qt::WindowMaximized);
    cbbMotoqueiro->setCompleter(nullptr);
    cbbMotoqueiro->lineEdit()->setMaxLength(4);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (DmRelatorio) {
        TClientDataSet* ds = DmRelatorio->cdsMovimentacaoMotoqueiro;
        DBGrid1->setDataSet(ds, {{QStringLiteral("ID_LOCACAO"), QStringLiteral("Locação")},
                                 {QStringLiteral("CD_RADIO"), QStringLiteral("Rádio")},
                                 {QStringLiteral("NR_MATRICULA"), QStringLiteral("Moto")},
                                 {QStringLiteral("RETIRADA"), QStringLiteral("Retirada")},
                                 {QStringLiteral("PG_RETIRADA"), QStringLiteral("Pg Retirada")},
                                 {QStringLiteral("USUARIOR"), QStringLiteral("Entrega")},
                                 {QStringLiteral("DEVOLUCAO"), QStringLiteral("Devolução")},
                                 {QStringLiteral("PG_DEVOLUCAO"), QStringLiteral("Pg Devolução")},
                                 {QStringLiteral("USUARIOD"), QStringLiteral("Devolvido")}});
        // The totals are fields of the rental dataset itself and are not added up here, so they
        // change together with the grid.
        dbtxtLocacoes->setDataSet(ds);
        dbtxtLocacoes->setDataField(QStringLiteral("TOTALLANCAMENTOS"));
        dbtxtPagamentos->setDataSet(ds);
        dbtxtPagamentos->setDataField(QStringLiteral("TOTALPAGAMENTOS"));
    }
    Guard::connect(btnConsultar, &QPushButton::clicked, this, [this] { btnConsultarClick(); });
}

void TfrmMovimentoLocacaoMotoqueiro::FormCreate()
{
    const QDate hoje = QDate::currentDate();
    // The period runs from the first to the last day of the current month; daysInMonth knows leap
    // years, so February gives 1 to 28 or 1 to 29.
    dtpI->setDate(QDate(hoje.year(), hoje.month(), 1));
    dtpF->setDate(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    // Keeps the box from sending change signals while it is filled and then blanked.
    const QSignalBlocker quiet(cbbMotoqueiro);
    cbbMotoqueiro->addItems(ListaMotoqueiros());
    cbbMotoqueiro->setCurrentIndex(-1);
    cbbMotoqueiro->setEditText(QString());
}

void TfrmMovimentoLocacaoMotoqueiro::btnConsultarClick()
{
    TClientDataSet* ds = DmRelatorio->cdsMovimentacaoMotoqueiro;
    ds->Close();
    // The parameters go by position: rider, start, end. The two ends are sent as text built from
    // the dates, so their order here must match the query's.
    ds->Params(0).setAsInteger(TypedWholeNumber(cbbMotoqueiro->currentText(), QStringLiteral("Motoqueiro")));
    ds->Params(1).setAsString(InicioDoDia(dtpI->date()));
    ds->Params(2).setAsString(FimDoDia(dtpF->date()));
    ds->Open();
}
