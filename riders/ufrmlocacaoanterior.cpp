#include "riders/ufrmlocacaoanterior.h"

#include "core/udmrelatorio.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"

#include <QDateEdit>

TfrmLocacaoAnterior* frmLocacaoAnterior = nullptr;

TfrmLocacaoAnterior::TfrmLocacaoAnterior(QWidget* parent)
    : TfrmModeloRel2Datas(parent)
{
    // The screen's own caption lives in its form file; the base keeps its panel and grid.
    QWidget folha;
    Ui::TfrmLocacaoAnterior::setupUi(&folha);
    setObjectName(QStringLiteral("frmLocacaoAnterior"));
    setWindowTitle(folha.windowTitle());
    DBGrid1->setColumns({{QStringLiteral("id_locacao"), QStringLiteral("locacao")},
                         {QStringLiteral("cd_radio"), QStringLiteral("Cd_Rádio")},
                         {QStringLiteral("nr_serial"), QStringLiteral("Serial ")},
                         {QStringLiteral("nr_matricula"), QStringLiteral("Moto")},
                         {QStringLiteral("nm_motoqueiro"), QStringLiteral("Nm_Motoqueiro")},
                         {QStringLiteral("dt_locacao"), QStringLiteral("dt_locacao")},
                         {QStringLiteral("dt_devolucao"), QStringLiteral("dt_devolucao")}});
}

TClientDataSet* TfrmLocacaoAnterior::DataSetConsulta()
{
    return DmRelatorio ? DmRelatorio->cdsDiasTrabalhado : nullptr;
}

void TfrmLocacaoAnterior::FormCreate()
{
    TfrmModeloRel2Datas::FormCreate();
    dtpDataI->setDate(QDate::currentDate());
}
