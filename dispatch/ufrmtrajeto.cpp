/*
 * Looks up routes by the start of their text and shows them with their day and night fares, beside
 * a second page of fare categories. Typing, the query button and the refresh action all end in
 * ConsultaTrajeto, which reloads the DMBUSCA dataset behind the route grid. Printing runs the same
 * search on a separate dataset of DmAdministrativo, so the grid's rows are left alone. A double
 * click or a typed character in the grid opens the fare dialog, after which the routes are read
 * again.
 */
#include "dispatch/ufrmtrajeto.h"

#include "core/udmadministrativo.h"
#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "dispatch/ufrmatualizavalortrajeto.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"

#include <QHeaderView>
#include <QKeyEvent>

TfrmTrajeto* frmTrajeto = nullptr;

namespace {

// Fewer characters than this query nothing.
constexpr int kMinimoTrajeto = 5;

} // namespace

// DMBUSCA must exist before this form is built, as its datasets are bound to the grids here
// without a null test.
TfrmTrajeto::TfrmTrajeto(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setObjectName(QStringLiteral("frmTrajeto"));
    setWindowState(Qt::WindowMaximized);
    setKeyPreview(true);

    // dsTrajeto and dsCTValorTj.
    DBGrid1->setDataSet(DMBUSCA->CdsConsultaTrajeto,
                        {{QStringLiteral("RecNo"), QString(), 40},
                         {QStringLiteral("TRAJETO"), QString(), 330},
                         {QStringLiteral("VALORDIA"), QStringLiteral("Dia"), 90},
                         {QStringLiteral("VALORNOITE"), QStringLiteral("Noite"), 90},
                         {QStringLiteral("DESCRICAO"), QString(), 250}});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    grdCategoriaDiaria->setDataSet(DMBUSCA->CdsCategoriaValorCorrida,
                                   {{QStringLiteral("id_categoria_valor"), QStringLiteral("Id"), 40},
                                    {QStringLiteral("Descricao"), QString(), 250},
                                    {QStringLiteral("valorDia"), QString(), 90},
                                    {QStringLiteral("valorNoite"), QString(), 90}});
    grdCategoriaDiaria->horizontalHeader()->setStretchLastSection(true);
    // Both objects are watched because Qt delivers key presses to the grid itself but mouse events
    // to its viewport.
    DBGrid1->installEventFilter(this);
    DBGrid1->viewport()->installEventFilter(this);

    Guard::connect(ac_Trajeto, &QAction::triggered, this, [this] { ac_TrajetoExecute(); });
    Guard::connect(ac_Categoria, &QAction::triggered, this, [this] { ac_CategoriaExecute(); });
    Guard::connect(ac_Atualiza, &QAction::triggered, this, [this] { ac_AtualizaExecute(); });
    Guard::connect(edtTrajeto, &QLineEdit::textChanged, this, [this] { edtTrajetoChange(); });
    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
    Guard::connect(BtnCancela, &QPushButton::clicked, this, [this] { BtnCancelaClick(); });
    Guard::connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
}

void TfrmTrajeto::FormCreate()
{
    PageControl1->setCurrentWidget(tbTrajeto);
    edtTrajeto->setFocus();
}

// Which key was pressed is not looked at here; every call is handed on to EnterporTab.
void TfrmTrajeto::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmTrajeto::ac_TrajetoExecute() { PageControl1->setCurrentWidget(tbTrajeto); }

void TfrmTrajeto::ac_CategoriaExecute()
{
    // The page shows the fare categories even before the category dialog has loaded them.
    TClientDataSet* categorias = DMBUSCA->CdsCategoriaValorCorrida;
    // Opened only when closed, so coming back to the page keeps the rows already loaded;
    // ac_AtualizaExecute is what forces a fresh read.
    if (!categorias->Active())
        categorias->Open();
    PageControl1->setCurrentWidget(tbCatogoria);
}

// The categories are always reread, the routes only if the box holds enough text; with less, the
// route grid keeps its rows and the page still changes.
void TfrmTrajeto::ac_AtualizaExecute()
{
    TClientDataSet* categorias = DMBUSCA->CdsCategoriaValorCorrida;
    categorias->Close();
    categorias->Open();
    ConsultaTrajeto();
    PageControl1->setCurrentWidget(tbTrajeto);
}

// Returns whether a query was run, not whether it found anything. "Cent" (4 characters) returns
// false and leaves the earlier rows showing; "Centr" (5) queries with "Centr%". Spaces count
// towards the length, as the text is not trimmed.
bool TfrmTrajeto::ConsultaTrajeto()
{
    const QString texto = edtTrajeto->text();
    if (texto.size() < kMinimoTrajeto)
        return false;
    TClientDataSet* trajetos = DMBUSCA->CdsConsultaTrajeto;
    // Closed first so that Open runs the query again with the new parameter.
    trajetos->Close();
    trajetos->Params(0).setAsString(texto + QLatin1Char('%'));
    trajetos->Open();
    return true;
}

void TfrmTrajeto::edtTrajetoChange() { ConsultaTrajeto(); }
void TfrmTrajeto::btnConsultaClick() { ConsultaTrajeto(); }

void TfrmTrajeto::BtnCancelaClick() { close(); }

void TfrmTrajeto::btnImprimirClick()
{
    // Reads the box afresh, so the report follows the text as it stands now, even where the grid
    // still shows an earlier search. Text below the minimum prints nothing and gives no message.
    const QString texto = edtTrajeto->text();
    if (texto.size() < kMinimoTrajeto)
        return;
    TClientDataSet* trajetos = DmAdministrativo->cdsConsultaTrajeto;
    trajetos->Close();
    trajetos->Params(0).setAsString(texto + QLatin1Char('%'));
    trajetos->Open();
#ifdef ZELVORA_EARLY_BUILD
    DmAdministrativo->rvAdministrativo->ExecuteReport(QStringLiteral("rptConsutatrajeto"));
#else
    DmAdministrativo->rvAdministrativo->ExecuteReport(QStringLiteral("rpttrajeto"));
#endif
}

void TfrmTrajeto::DBGrid1DblClick()
{
    AbreForm(frmAtualizaValorTrajeto, -1);
    // What the dialog stored shows at once (the route keeps its place in the grid).
    TClientDataSet* trajetos = DMBUSCA->CdsConsultaTrajeto;
    if (!trajetos->Active() || trajetos->IsEmpty())
        return;
    // The id is taken before Close, while the current row can still be read. No parameter is set
    // here, so Open repeats the last search even if the box has since been shortened, and Locate
    // then returns to the same route.
    const QVariant id = trajetos->FieldByName(QStringLiteral("id_trajeto")).RawValue();
    trajetos->Close();
    trajetos->Open();
    trajetos->Locate(QStringLiteral("id_trajeto"), id);
}

bool TfrmTrajeto::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // Qt calls this filter directly, outside the Guard::connect wiring, so the handler is
        // passed through Guard::run here; Qt does not support exceptions leaving an event handler.
        // Returning true keeps the event from the grid.
        Guard::run([this] { DBGrid1DblClick(); });
        return true;
    }
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        // Any character typed in the grid opens the category dialog (Enter and Esc are taken by
        // the form services before they come here).
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // The empty test must come first, since arrow keys carry no text and at(0) needs a
        // character. "a" and Shift+A open the dialog; Ctrl+C, Alt combinations and Delete, whose
        // text is not printable, go on to the base filter.
        if (!typed.isEmpty() && typed.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            Guard::run([this] { DBGrid1DblClick(); });
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}
