/*
 * Looks up radios by their day or night partner and updates the two partners of one radio. One
 * grid switches between two datasets, following the partner box edited last, while another shows
 * the list in cdsParceirosRadio. An update checks both riders and writes them in one transaction,
 * then rereads that list. Partners are handled as text, and an empty one means none.
 */
#include "riders/ufrmparceirosradio.h"

#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "database/database.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/exceptions.h"
#include "platform/guard.h"
#include "riders/rideraccount.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

TfrmParceirosRadio* frmParceirosRadio = nullptr;

namespace {

// Both grids use these columns, so each dataset attached to them has to offer these three fields.
const QList<GridColumn> kColunasConsulta = {{QStringLiteral("radio"), QStringLiteral("radio")},
                                            {QStringLiteral("ParceiroDia"), QStringLiteral("Dia")},
                                            {QStringLiteral("Parceironoite"), QStringLiteral("Noite")}};

// The partner a box names: empty (no partner), or the number of an active rider, kept as the
// number's text so that look-ups by number find it. Anything else is refused naming the box.
QString ParceiroDigitado(Database& db, const QLineEdit* box, const QString& label)
{
    // Spaces are trimmed first, so a box holding only spaces also means no partner.
    const QString text = box->text().trimmed();
    if (text.isEmpty())
        return QStringLiteral("");
    const int matricula = TypedWholeNumber(text, label);
    // The day and the night box both pass through here, so the refusal is thrown again with the
    // label in front to tell the user which one to correct.
    try {
        RequireActiveRider(db, matricula);
    } catch (const Exception&) {
        throw Exception(QStringLiteral("%1: %2").arg(label, MsgMotoqueiroNaoLocalizado));
    }
    // Rebuilt from the integer, which drops leading zeros: "0123" is kept as "123".
    return QString::number(matricula);
}

} // namespace

TfrmParceirosRadio::TfrmParceirosRadio(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowState(Qt::WindowMaximized);
    setKeyPreview(true);
    PageControl1->tabBar()->hide();   // the toolbar's actions change the page
    grdConsultaRadio->setColumns(kColunasConsulta);
    if (DMBUSCA)
        grdListaradio->setDataSet(DMBUSCA->cdsParceirosRadio, kColunasConsulta);

    QryparceiroRadio = new TSQLQuery(DM ? DM->SQLConnection() : nullptr, this);
    QryparceiroRadio->setObjectName(QStringLiteral("QryparceiroRadio"));

    Guard::connect(ac_Consulta, &QAction::triggered, this, [this] { ac_ConsultaExecute(); });
    Guard::connect(ac_Atualiza, &QAction::triggered, this, [this] { ac_AtualizaExecute(); });
    Guard::connect(edtPdia, &QLineEdit::textChanged, this, [this] { edtPdiaChange(); });
    Guard::connect(edtPNoite, &QLineEdit::textChanged, this, [this] { edtPNoiteChange(); });
    Guard::connect(btnAtualizaParceiro, &QPushButton::clicked, this, [this] { btnAtualizaParceiroClick(); });
}

void TfrmParceirosRadio::FormCreate()
{
    PageControl1->setCurrentWidget(tbConsulta);
    // Opened only if needed; after an update btnAtualizaParceiroClick does the rereading.
    if (!DMBUSCA->cdsParceirosRadio->Active())
        DMBUSCA->cdsParceirosRadio->Open();
}

void TfrmParceirosRadio::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmParceirosRadio::ac_ConsultaExecute()
{
    PageControl1->setCurrentWidget(tbConsulta);
}

void TfrmParceirosRadio::ac_AtualizaExecute()
{
    PageControl1->setCurrentWidget(tbAtualiza);
}

void TfrmParceirosRadio::edtPdiaChange()
{
    // Runs at each change of the text, so the query is repeated for every character typed. The
    // grid is attached again each time because the night box may have taken it over.
    TClientDataSet* ds = DMBUSCA->cdsPradioDia;
    grdConsultaRadio->setDataSet(ds, kColunasConsulta);
    ds->Close();
    ds->Params(0).setAsString(edtPdia->text());
    ds->Open();
}

void TfrmParceirosRadio::edtPNoiteChange()
{
    // The same steps on the night dataset; the text of the day box plays no part in this query.
    TClientDataSet* ds = DMBUSCA->cdsPRadioN;
    grdConsultaRadio->setDataSet(ds, kColunasConsulta);
    ds->Close();
    ds->Params(0).setAsString(edtPNoite->text());
    ds->Open();
}

void TfrmParceirosRadio::btnAtualizaParceiroClick()
{
    TServicos::tag(this);
    Database& db = *DM->SQLConnection();
    // The riders are checked and the partners written in one transaction, so that a rider cannot
    // leave in between.
    Transaction t(db);
    // Both boxes are resolved before the statement is prepared: if either is refused, the
    // exception leaves here and neither partner is written.
    const QString dia = ParceiroDigitado(db, edtDia, QStringLiteral("Turno do dia"));
    const QString noite = ParceiroDigitado(db, edtNoite, QStringLiteral("Turno da noite"));
    QryparceiroRadio->Close();
    // Both columns are written together, so a box left empty removes that partner and does not
    // keep the stored one. To change only the day rider, the night rider has to be typed as well.
    QryparceiroRadio->setSQL(QStringLiteral(
        "Update tb_Radio_Parceiro SET parceirodia = :pDia, parceironoite = :pNoite where Radio = :pRadio"));
    QryparceiroRadio->ParamByName(QStringLiteral("pDia")).setAsString(dia);
    QryparceiroRadio->ParamByName(QStringLiteral("pNoite")).setAsString(noite);
    QryparceiroRadio->ParamByName(QStringLiteral("pRadio")).setAsString(edtRadio->text());
    QryparceiroRadio->ExecSQL();
    t.commit();
    // Reread after the commit, so the grid shows the partners as stored.
    DMBUSCA->cdsParceirosRadio->Close();
    DMBUSCA->cdsParceirosRadio->Open();
}
