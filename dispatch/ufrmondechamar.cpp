/*
 * Finds where to call for the neighbourhoods that begin with the typed text. Each change of the
 * box reopens cdsOndechamar in DMBUSCA, and the grid shows its rows.
 */
#include "dispatch/ufrmondechamar.h"

#include "core/formutils.h"
#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"

#include <QHeaderView>

TfrmOndechamar* frmOndechamar = nullptr;

TfrmOndechamar::TfrmOndechamar(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setKeyPreview(true);
    // The point is what the desk reads here: it takes the rest of the grid's width.
    DBGrid1->setDataSet(DMBUSCA->cdsOndechamar,
                        {{QStringLiteral("BAIRRO"), QStringLiteral("BAIRRO"), 220}, {QStringLiteral("PONTO"), QStringLiteral("PONTO"), 340}});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    Guard::connect(edtBairro, &QLineEdit::textChanged, this, [this] { edtBairroChange(); });
    FormUtils::centreOnScreen(this);
}

void TfrmOndechamar::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmOndechamar::edtBairroChange()
{
    TClientDataSet* ds = DMBUSCA->cdsOndechamar;
    ds->Close();
    // The percent sign makes a prefix pattern: CEN becomes CEN%. The parameter is set between
    // Close and Open because the query reads it when it is opened.
    ds->Params(0).setAsString(edtBairro->text() + QLatin1Char('%'));
    ds->Open();
}
