/*
 * Shows the riders without a photo in a fixed-size window, from a dataset shared through DMBUSCA
 * that the constructor binds to the grid.
 */
#include "riders/ufrmmotosemfoto.h"

#include "core/formutils.h"
#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"

TfrmMotosemfoto* frmMotosemfoto = nullptr;

TfrmMotosemfoto::TfrmMotosemfoto(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(900, 628);
    setKeyPreview(true);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (DMBUSCA)
        DBGrid1->setDataSet(DMBUSCA->cdssemfoto, {{QStringLiteral("nr_matricula"), QStringLiteral("Matricula")},
                                                   {QStringLiteral("nm_motoqueiro"), QStringLiteral("Motoqueiro")},
                                                   {QStringLiteral("dt_cadastro"), QStringLiteral("dt_cadastro")}});
}

void TfrmMotosemfoto::FormCreate()
{
    // An open dataset is left alone, so rows read earlier are shown as they were. The maintenance
    // form works on the same dataset and is the one that rereads it.
    if (!DMBUSCA->cdssemfoto->Active())
        DMBUSCA->cdssemfoto->Open();
}

void TfrmMotosemfoto::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}
