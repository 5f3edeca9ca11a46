/*
 * Builds a screen with two date boxes, a query button, a row count and a grid, and runs a derived
 * screen's query over the chosen period. The dataset comes from the derived class on the first
 * call of ds(), normally from FormCreate, which also binds the grid. Each click then closes that
 * dataset, hands it the period through DefinePeriodo, reopens it and shows its record count.
 */
#include "core/ufrmmodelorel2datas.h"

#include "core/formutils.h"
#include "core/periodo.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFont fonte(int pontos, bool negrito, bool italico = false)
{
    QFont f(QStringLiteral("Tahoma"), pontos);
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

} // namespace

TfrmModeloRel2Datas::TfrmModeloRel2Datas(QWidget* parent)
    : TForm(parent)
{
    setObjectName(QStringLiteral("frmModeloRel2Datas"));
    setWindowTitle(QStringLiteral("frmModeloRel2Datas"));
    setWindowState(Qt::WindowMaximized);
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(81);

    auto data = [this](const char* nome) {
        auto* d = new QDateEdit(Panel1);
        d->setObjectName(QLatin1String(nome));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMinimumWidth(120);
        return d;
    };
    Label1 = new QLabel(QStringLiteral("Data Inicial "), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fonte(12, true, true));
    dtpDataI = data("dtpDataI");
    Label1->setBuddy(dtpDataI);
    Label2 = new QLabel(QStringLiteral("Data final"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(fonte(12, true, true));
    dtpDataF = data("dtpDataF");
    Label2->setBuddy(dtpDataF);
    btnConsulta = new QPushButton(QStringLiteral("&Consulta"), Panel1);
    btnConsulta->setObjectName(QStringLiteral("btnConsulta"));
    lblTotal = new QLabel(QStringLiteral("?"), Panel1);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setFont(fonte(12, true));
    FormUtils::setTextColor(lblTotal, clMaroon);

    auto* grade = new QGridLayout(Panel1);
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(dtpDataI, 1, 0);
    grade->addWidget(Label2, 0, 1);
    grade->addWidget(dtpDataF, 1, 1);
    grade->addWidget(btnConsulta, 1, 2);
    grade->addWidget(lblTotal, 1, 3);
    // Column 4 holds no widget; it absorbs the spare width, so the controls stay together on the
    // left.
    grade->setColumnStretch(4, 1);
    setTabOrder(dtpDataI, dtpDataF);
    setTabOrder(dtpDataF, btnConsulta);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setFont(fonte(10, true));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    // The lambda makes a virtual call, so a derived screen's override of btnConsultaClick runs
    // without reconnecting the button.
    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
}

TfrmModeloRel2Datas::~TfrmModeloRel2Datas() = default;

TClientDataSet* TfrmModeloRel2Datas::ds()
{
    if (!m_ligado) {
        // Set before the hook is called, so the hook is asked only once, even if it answers null
        // or throws.
        m_ligado = true;
        m_ds = DataSetConsulta();
        // Keep the columns a derived screen may have chosen already.
        DBGrid1->setDataSet(m_ds, DBGrid1->dataSetModel()->columns());
    }
    // Tested on every call: m_ds is a QPointer and turns null if the dataset is destroyed before
    // the screen.
    if (!m_ds)
        throw Exception(QStringLiteral("%1: no dataset").arg(objectName()));
    return m_ds;
}

void TfrmModeloRel2Datas::FormCreate()
{
    const QDate hoje = QDate::currentDate();
    // Opened on 15 March 2024, the period would be 01/01/2024 to 15/03/2024.
    dtpDataI->setDate(QDate(hoje.year(), 1, 1));
    dtpDataF->setDate(hoje);
    // Binds the grid now, so a screen without a dataset fails on creation and not at the first
    // query.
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
    // Closed before the parameters change, so that Open runs the query again with the new period.
    consulta->Close();
    DefinePeriodo(*consulta, InicioDoDia(primeiro), FimDoDia(ultimo));
    consulta->Open();
    // Reached only when Open succeeds; if it throws, the label keeps its previous text.
    lblTotal->setText(QString::number(consulta->RecordCount()));
}
