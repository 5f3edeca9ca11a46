/*
 * Searches streets by their former or present name while the user types. Each change of the box
 * reopens cdsConsultaRuasAntigas in DMBUSCA, the data set that the grid shows.
 */
#include "dispatch/ufrmconsultaruasantigas.h"

#include "core/formutils.h"
#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"

TfrmConsultaRuasAntigas* frmConsultaRuasAntigas = nullptr;

TfrmConsultaRuasAntigas::TfrmConsultaRuasAntigas(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setKeyPreview(true);
    QList<GridColumn> columns;
    for (const char* c : {"ANTIGA", "NOME", "BAIRRO", "SETOR", "CEP"})
        columns.append({QLatin1String(c), QLatin1String(c)});
    grdConsulta->setDataSet(DMBUSCA->cdsConsultaRuasAntigas, columns);
    Guard::connect(edtAntiga, &QLineEdit::textChanged, this, [this] { edtAntigaChange(); });
    FormUtils::centreOnScreen(this);
}

void TfrmConsultaRuasAntigas::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmConsultaRuasAntigas::edtAntigaChange()
{
    TClientDataSet* ds = DMBUSCA->cdsConsultaRuasAntigas;
    ds->Close();
    // The percent sign makes the text a prefix pattern: RUA becomes RUA%, and an empty box becomes
    // a lone %, which matches any text.
    const QString padrao = edtAntiga->text() + QLatin1Char('%');
    // The query has two parameters, and the same pattern goes into both.
    ds->Params(0).setAsString(padrao);
    ds->Params(1).setAsString(padrao);
    ds->Open();
}
