#include "core/ufrmmodelocad.h"
#include "database/password.h"

#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QAction>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

namespace {

QFont fonte(int pontos, bool negrito = false, bool italico = false)
{
    QFont f(QStringLiteral("Tahoma"), pontos);
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

} // namespace

TfrmModeloCad::TfrmModeloCad(QWidget* parent)
    : TForm(parent)
{
    // Maximised before the controls are laid out, so that the window keeps the platform's first
    // size for its normal state.
    setWindowState(Qt::WindowMaximized);
    setupUi(this);
    // The pages take the form's font only once they are in the page control, after their grids
    // were made: the grids' rows are as high as the font they show.
    for (QTableView* grade : std::initializer_list<QTableView*>{DBGrid1, DBGrid2})
        grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 6);
    PageControl1->tabBar()->hide();
    DBGrid1->horizontalHeader()->setFont(fonte(10, true, true));
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    lblfiltra->installEventFilter(this);

    // The toolbar's pictures are the style's own, and its buttons are made by the toolbar.
    const struct {
        QAction* action;
        QStyle::StandardPixmap icon;
        QToolButton*& button;
        const char* name;
    } buttons[] = {
        {ac_Incluir, QStyle::SP_FileIcon, btnIncluir, "btnIncluir"},
        {ac_Atualizar, QStyle::SP_FileDialogDetailedView, btnAtualizar, "btnAtualizar"},
        {ac_Salvar, QStyle::SP_DialogSaveButton, btnSalvar, "btnSalvar"},
        {ac_Filtrar, QStyle::SP_FileDialogContentsView, btnFiltrar, "btnFiltrar"},
        {ac_Cancelar, QStyle::SP_DialogCancelButton, btnCancelar, "btnCancelar"},
        {ac_Visualizar, QStyle::SP_FileDialogListView, btnVisualizar, "btnVisualizar"},
        {ac_Excluir, QStyle::SP_TrashIcon, btnExcluir, "btnExcluir"},
        {ac_Imprimir, QStyle::SP_FileDialogInfoView, btnImprimir, "btnImprimir"},
        {ac_Sair, QStyle::SP_DialogCloseButton, btnSair, "btnSair"},
    };
    for (const auto& b : buttons) {
        b.action->setIcon(style()->standardIcon(b.icon));
        b.button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(b.action));
        b.button->setObjectName(QLatin1String(b.name));
    }

    liga(ac_Incluir, &TfrmModeloCad::ac_IncluirExecute);
    liga(ac_Atualizar, &TfrmModeloCad::ac_AtualizarExecute);
    liga(ac_Salvar, &TfrmModeloCad::ac_SalvarExecute);
    liga(ac_Filtrar, &TfrmModeloCad::ac_FiltrarExecute);
    liga(ac_Cancelar, &TfrmModeloCad::ac_CancelarExecute);
    liga(ac_Visualizar, &TfrmModeloCad::ac_VisualizarExecute);
    liga(ac_Excluir, &TfrmModeloCad::ac_ExcluirExecute);
    liga(ac_Imprimir, &TfrmModeloCad::ac_ImprimirExecute);
    liga(ac_Sair, &TfrmModeloCad::ac_SairExecute);
    Guard::connect(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
}

TfrmModeloCad::~TfrmModeloCad() = default;

// Connects an action to a handler so that errors stay inside Guard::run and the enabled states are
// refreshed afterwards, even after an error.
void TfrmModeloCad::liga(QAction* action, void (TfrmModeloCad::*handler)())
{
    connect(action, &QAction::triggered, this, [this, handler] {
        // The handler may close the screen, as ac_Sair does, and the form may be destroyed with
        // it. The guarded pointer then turns null and the refresh is skipped.
        QPointer<TfrmModeloCad> self(this);
        Guard::run([&] { (this->*handler)(); });   // virtual: the derived screen's handler
        if (self)
            AtualizaAcoes();
    });
}

// Use this rather than m_ds wherever a dataset is required: the first call binds both grids and
// the signals, and later calls return the same dataset. It raises when the screen supplied none,
// so the result is never null.
TClientDataSet* TfrmModeloCad::ds()
{
    if (!m_ligado) {
        // Set first, because AtualizaAcoes below returns at once on an unbound screen. It also
        // means DataSetCadastro is asked once, even if it returns null.
        m_ligado = true;
        m_ds = DataSetCadastro();
        // Keep the columns a derived screen may have chosen already.
        DBGrid1->setDataSet(m_ds, DBGrid1->dataSetModel()->columns());
        DBGrid2->setDataSet(m_ds, DBGrid2->dataSetModel()->columns());
        if (m_ds) {
            connect(m_ds, &TClientDataSet::rowsReset, this, [this] { AtualizaAcoes(); });
            connect(m_ds, &TClientDataSet::rowDataChanged, this, [this] { AtualizaAcoes(); });
            connect(m_ds, &TClientDataSet::stateChanged, this, [this] { AtualizaAcoes(); });
        }
        AtualizaAcoes();
    }
    if (!m_ds)
        throw Exception(QStringLiteral("%1: no dataset").arg(objectName()));
    return m_ds;
}

// Tells whether there is anything to save or cancel. It reads m_ds directly, so asking does not
// bind the dataset. ChangeCount matters because moving to another row posts the edit: the state is
// back to Browse, but one change still waits to be applied.
bool TfrmModeloCad::emEdicao()
{
    TClientDataSet* d = m_ds.data();
    if (!d)
        return false;
    const DataSetState s = d->State();
    return s == DataSetState::Edit || s == DataSetState::Insert || (d->Active() && d->ChangeCount() > 0);
}

// Splits the actions into two opposite groups: while changes are pending only Salvar and Cancelar
// of these are enabled, otherwise only the other six. ac_Imprimir is in neither group and keeps
// its state.
void TfrmModeloCad::AtualizaAcoes()
{
    if (!m_ligado)
        return;
    for (QAction* a : {ac_Incluir, ac_Atualizar, ac_Filtrar, ac_Visualizar, ac_Excluir, ac_Sair})
        ac_IncluirUpdate(a);
    for (QAction* a : {ac_Salvar, ac_Cancelar})
        ac_SalvarUpdate(a);
}

void TfrmModeloCad::ac_IncluirUpdate(QAction* Sender)
{
    // Serves six actions, so the state goes to the action passed in, not to ac_Incluir.
    Sender->setEnabled(!emEdicao());
}

void TfrmModeloCad::ac_SalvarUpdate(QAction* Sender)
{
    Sender->setEnabled(emEdicao());
}

void TfrmModeloCad::FormCreate()
{
    TClientDataSet* d = ds();
    if (!d->Active())
        d->Open();
    PageControl1->setCurrentWidget(tbvisualizar);
    // Only text fields are offered, as the search compares the beginning of a text. The names are
    // appended, so a second call would list them twice.
    for (int i = 0; i < d->FieldCount(); ++i)
        if (d->Fields(i).IsTextType())
            cbbCampo->addItem(d->Fields(i).FieldName());
    AtualizaAcoes();
}

void TfrmModeloCad::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    (void)key;
    (void)shift;
    TServicos::EnterporTab(this);
}

// Looks at m_ds instead of calling ds(), so closing a screen that never bound a dataset neither
// binds one nor raises.
void TfrmModeloCad::FormClose()
{
    // Whatever was not applied is dropped: the dataset outlives the screen and is shared.
    if (m_ds && m_ds->Active() && emEdicao())
        m_ds->CancelUpdates();
}

bool TfrmModeloCad::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblfiltra && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // This click does not pass through liga, so it needs its own guard and its own refresh of
        // the actions.
        Guard::run([this] { lblfiltraClick(); });
        AtualizaAcoes();
        return true;
    }
    return TForm::eventFilter(watched, event);
}

void TfrmModeloCad::ac_IncluirExecute()
{
    if (!ds()->Active())
        ds()->Open();
    PageControl1->setCurrentWidget(tbCadastro);
    ds()->Insert();
    // What the operator types next goes into the new row: the focus goes to the record page's
    // first box in tab order.
    for (QWidget* w = tbCadastro->nextInFocusChain(); w && w != tbCadastro; w = w->nextInFocusChain()) {
        if (tbCadastro->isAncestorOf(w) && w->isVisibleTo(tbCadastro) && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

// Puts the current record into edit state without changing the page. On a closed dataset it does
// nothing.
void TfrmModeloCad::ac_AtualizarExecute()
{
    if (!ds()->Active())
        return;
    ds()->Edit();
}

void TfrmModeloCad::ac_SalvarExecute()
{
    // Posts the row being edited or inserted, then applies every pending change in one
    // transaction; a refusal raises (the error box shows it) and leaves the changes pending.
    ds()->ApplyUpdates(0);
    // Reached only when ApplyUpdates did not raise, so after a refusal the user stays on the page
    // with the changes still pending.
    Msg::Plain(QStringLiteral("Cadastro realizado com sucesso"));
    PageControl1->setCurrentWidget(tbvisualizar);
}

// Drops all pending changes of the dataset, not just those of the current row.
void TfrmModeloCad::ac_CancelarExecute()
{
    if (ds()->Active())
        ds()->CancelUpdates();
}

void TfrmModeloCad::ac_ExcluirExecute()
{
    TClientDataSet* d = ds();
    if (!d->Active() || d->IsEmpty())
        return;
    // The delete is only pending until the next step applies it. The action is disabled while
    // changes are pending, so normally this delete is the one change applied, or taken back on
    // failure.
    d->Delete();
    try {
        d->ApplyUpdates(0);
    } catch (...) {
        // The server kept the row: give it back instead of leaving the delete pending.
        d->CancelUpdates();
        // Passed on so that the guard around the action reports it.
        throw;
    }
}

void TfrmModeloCad::ac_FiltrarExecute()
{
    PageControl1->setCurrentWidget(tbfiltrar);
}

void TfrmModeloCad::ac_VisualizarExecute()
{
    PageControl1->setCurrentWidget(tbvisualizar);
}

void TfrmModeloCad::ac_ImprimirExecute()
{
    Msg::Plain(QStringLiteral("implementaçao futura "));
}

void TfrmModeloCad::ac_SairExecute()
{
    close();
}

// Shows the rows whose chosen field begins with the typed text, ignoring the case of the letters a
// to z: "mar" finds "Maria" but not "Ana Maria". An empty field name or value leaves the current
// filter alone.
void TfrmModeloCad::btnPesquisarClick()
{
    const QString campo = cbbCampo->currentText();
    const QString valor = edtvalor->text();
    if (campo.isEmpty() || valor.isEmpty())
        return;
    TClientDataSet* d = ds();
    if (!d->Active())
        d->Open();
    const QString nome = d->FieldByName(campo).FieldName();   // an unknown field is refused here
    // The typed value goes in capitals with only its letters a to z changed; the field's value is
    // turned into capitals by the filter.
    const QString prefixo = Password::upperAscii(valor);
    // The name and the prefix are captured by value because the dataset keeps the filter after
    // this method has returned.
    d->setFilter([nome, prefixo](const TClientDataSet& linha) {
        const TField* f = linha.FindField(nome);
        // A row without the field is left out instead of raising.
        return f && f->AsString().toUpper().startsWith(prefixo);
    });
    // Switched on after the filter is set, so the rows are never filtered by an earlier condition
    // in between.
    d->setFiltered(true);
}

// Closes the dataset rather than just lifting the filter. Pesquisar and Incluir open it again,
// while Atualizar, Cancelar and Excluir do nothing until then.
void TfrmModeloCad::lblfiltraClick()
{
    ds()->Close();
}
