/*
 * Moves the route on the current row of CdsConsultaTrajeto to another fare category. The
 * constructor ties the edits and the grid to two datasets of DMBUSCA, so the grid row the user
 * selects supplies the new category id and the route row supplies its own. btnAtualizaClick reads
 * both ids back from the edits, checks the category and runs the update in one transaction. The
 * bound edits can change those shared datasets, which is why FormClose cancels pending edits in
 * both.
 */
#include "dispatch/ufrmatualizavalortrajeto.h"

#include "core/formutils.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "platform/datasetmodel.h"
#include "platform/dbcontrols.h"
#include "platform/exceptions.h"
#include "platform/guard.h"

#include <QHeaderView>

TfrmAtualizaValorTrajeto* frmAtualizaValorTrajeto = nullptr;

namespace {

void bind(TDBEdit* edit, TClientDataSet* ds, const char* field)
{
    edit->setDataSet(ds);
    edit->setDataField(QLatin1String(field));
}

// Drops the typing that the data-aware boxes put into a shared dataset's rows: none of it is
// written by this dialog, so none of it may stay on show.
void discardEdits(TClientDataSet* ds)
{
    // A closed dataset has nothing to cancel. The state is tested besides the change count because
    // a row still being edited may not be counted as a change yet.
    if (ds->Active() && (ds->State() != DataSetState::Browse || ds->ChangeCount() > 0))
        ds->CancelUpdates();
}

} // namespace

TfrmAtualizaValorTrajeto::TfrmAtualizaValorTrajeto(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setObjectName(QStringLiteral("frmAtualizaValorTrajeto"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    setKeyPreview(true);

    TClientDataSet* trajeto = DMBUSCA->CdsConsultaTrajeto;          // DataSource1
    TClientDataSet* categorias = DMBUSCA->CdsCategoriaValorCorrida;  // dsCtValor
    bind(edtTrajeto, trajeto, "TRAJETO");
    bind(edtValorDia, trajeto, "VALORDIA");
    bind(edtValorNoite, trajeto, "VALORNOITE");
    bind(edtIdCategoriaValor, trajeto, "id_categoria_valor");
    bind(edtIdtrajeto, trajeto, "id_trajeto");
    // This edit is bound to the category list, not to the route: it follows the row selected in
    // DBGrid1, and an id typed over it is what btnAtualizaClick reads.
    bind(edtidnovovalor, categorias, "id_categoria_valor");
    bind(dbedtVld, categorias, "valorDia");
    bind(dbedtVlN, categorias, "valorNoite");
    DBGrid1->setDataSet(categorias, {{QStringLiteral("id_categoria_valor"), QStringLiteral("Codigo"), 50},
                                     {QStringLiteral("Descricao"), QString(), 250},
                                     {QStringLiteral("valorDia"), QString(), 90},
                                     {QStringLiteral("valorNoite"), QString(), 90}});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    QryAtualizaTrajeto = new TSQLQuery(DM->SQLConnection(), this);
    QryAtualizaTrajeto->setObjectName(QStringLiteral("QryAtualizaTrajeto"));

    Guard::connect(btnAtualiza, &QPushButton::clicked, this, [this] { btnAtualizaClick(); });
    Guard::connect(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
}

void TfrmAtualizaValorTrajeto::FormCreate()
{
    TClientDataSet* categorias = DMBUSCA->CdsCategoriaValorCorrida;
    // An open list is left as it is, with its rows and position; nothing in this form closes it
    // again.
    if (!categorias->Active())
        categorias->Open();
    FormUtils::centreOnScreen(this);
}

void TfrmAtualizaValorTrajeto::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if (key == Qt::Key_Escape)
        close();
}

void TfrmAtualizaValorTrajeto::FormClose()
{
    discardEdits(DMBUSCA->CdsConsultaTrajeto);
    discardEdits(DMBUSCA->CdsCategoriaValorCorrida);
}

void TfrmAtualizaValorTrajeto::btnCancelaClick() { close(); }

void TfrmAtualizaValorTrajeto::btnAtualizaClick()
{
    bool ok = false;
    const QString textoCategoria = edtidnovovalor->text().trimmed();
    // Empty text fails the conversion just as "12a" does, so both end in the same refusal.
    const int categoria = textoCategoria.toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("Categoria: informe o código de uma das categorias da lista."));
    const int trajeto = edtIdtrajeto->text().trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("Nenhum trajeto escolhido: consulte e escolha o trajeto na tabela de trajetos."));

    Database* db = DM->SQLConnection();
    // Begun before the check so that the count and the update share one transaction. A throw
    // further down leaves this scope without reaching commit().
    Transaction tx(*db);
    const ResultSet existe = db->query(
        QStringLiteral("SELECT COUNT(*) FROM categoria_valor WHERE id_categoria_valor = :aValor"),
        {{QStringLiteral("aValor"), categoria}});
    if (existe.rows.value(0).value(0).toLongLong() == 0)
        throw Exception(QStringLiteral("Categoria %1 não existe: escolha uma das categorias da lista.").arg(categoria));

    QryAtualizaTrajeto->Close();
    QryAtualizaTrajeto->clearSQL();
    QryAtualizaTrajeto->setSQL(QStringLiteral("update trajeto2009 set id_categoria_valor =:aValor where id_trajeto =:atrajeto"));
    QryAtualizaTrajeto->ParamByName(QStringLiteral("aValor")).setAsInteger(categoria);
    QryAtualizaTrajeto->ParamByName(QStringLiteral("atrajeto")).setAsInteger(trajeto);
    // The result is taken as the number of rows changed: 0 means that no route has this id, and
    // the throw skips the commit.
    if (QryAtualizaTrajeto->ExecSQL() == 0)
        throw Exception(QStringLiteral("Trajeto %1 não encontrado: nada foi alterado.").arg(trajeto));
    tx.commit();

    // The call desk reads the routes' fares from its route list: it offers the new ones from the
    // next route chosen on.
    TClientDataSet* lista = DMBUSCA->CdsListaTrajeto;
    // Done after the commit so that the list is read again with the new category in place. A list
    // that is not open is left closed.
    if (lista->Active()) {
        lista->Close();
        lista->Open();
    }
    // Reached only on success: after an exception above, the dialog stays open with what was
    // typed.
    close();
}
