/*
 * Lists and counts the rows of a derived screen's query between two chosen dates. FormCreate fills
 * the dates and binds the grid without opening the query; each button click closes it, sets its
 * period and reopens it.
 */
#include "core/ufrmmodelorel2datas.h"

#include "core/periodo.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/messages.h"

TfrmModeloRel2Datas::TfrmModeloRel2Datas(QWidget* parent)
    : TForm(parent)
{
    // Maximised before the controls are laid out, so that the window keeps the platform's first
    // size for its normal state.
    setWindowState(Qt::WindowMaximized);
    setupUi(this);
    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
}

TfrmModeloRel2Datas::~TfrmModeloRel2Datas() = default;

TClientDataSet* TfrmModeloRel2Datas::ds()
{
    if (!m_ligado) {
        // Set before the hook is asked, so a null answer is not asked for again.
        m_ligado = true;
        m_ds = DataSetConsulta();
        // Keep the columns a derived screen may have chosen already.
        DBGrid1->setDataSet(m_ds, DBGrid1->dataSetModel()->columns());
    }
    // Also reached when the dataset was destroyed after binding, since the QPointer then reads
    // null.
    if (!m_ds)
        throw Exception(QStringLiteral("%1: no dataset").arg(objectName()));
    return m_ds;
}

void TfrmModeloRel2Datas::FormCreate()
{
    const QDate hoje = QDate::currentDate();
    // On 15 March 2024 the period starts as 1 January to 15 March 2024.
    dtpDataI->setDate(QDate(hoje.year(), 1, 1));
    dtpDataF->setDate(hoje);
    ds();
}

void TfrmModeloRel2Datas::DefinePeriodo(TClientDataSet& consulta, const QString& inicio, const QString& fim)
{
    consulta.Params(0).setAsString(inicio);
    consulta.Params(1).setAsString(fim);
}

void TfrmModeloRel2Datas::btnConsultaClick()
{
    const QDate primeiro = dtpDataI->date();
    const QDate ultimo = dtpDataF->date();
    TClientDataSet* consulta = ds();
    consulta->Close();
    DefinePeriodo(*consulta, InicioDoDia(primeiro), FimDoDia(ultimo));
    consulta->Open();
    // Not reached if Open throws: the label then keeps its earlier text.
    lblTotal->setText(QString::number(consulta->RecordCount()));
}
