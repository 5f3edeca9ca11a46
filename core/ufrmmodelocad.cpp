#include "core/ufrmmodelocad.h"
#include "database/password.h"

#include "core/formutils.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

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
    setObjectName(QStringLiteral("frmModeloCad"));
    setWindowTitle(QStringLiteral("frmModeloCad"));
    setWindowState(Qt::WindowMaximized);
    setFont(fonte(8));
    setKeyPreview(true);

    // The toolbar and its actions, in the toolbar's order.
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(31);
    ToolBar1->setIconSize(QSize(24, 24));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar1->setStyleSheet(QStringLiteral(
        "QToolBar#ToolBar1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white, stop:1 #dcdcdc); }"));

    auto acao = [this](const char* nome, const QString& caption, const QString& hint, QStyle::StandardPixmap icone,
                       const char* botao, QToolButton*& button) {
        auto* a = new QAction(style()->standardIcon(icone), caption, this);
        a->setObjectName(QLatin1String(nome));
        a->setToolTip(hint);
        a->setStatusTip(hint);
        a->setProperty("Category", QStringLiteral("Manutencao"));
        ToolBar1->addAction(a);
        button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(a));
        button->setObjectName(QLatin1String(botao));
        return a;
    };
    ac_Incluir = acao("ac_Incluir", QStringLiteral("Incluir"), QStringLiteral("Cadastrar"),
                      QStyle::SP_FileIcon, "btnIncluir", btnIncluir);
    ToolBar1->addSeparator();
    ac_Atualizar = acao("ac_Atualizar", QStringLiteral("Atualizar"), QStringLiteral("Atualizar"),
                        QStyle::SP_FileDialogDetailedView, "btnAtualizar", btnAtualizar);
    ToolBar1->addSeparator();
    ac_Salvar = acao("ac_Salvar", QStringLiteral("Salvar"), QStringLiteral("Salvar "),
                     QStyle::SP_DialogSaveButton, "btnSalvar", btnSalvar);
    ToolBar1->addSeparator();
    ToolBar1->addSeparator();
    ac_Filtrar = acao("ac_Filtrar", QStringLiteral("Filtrar"), QStringLiteral("Filtar"),
                      QStyle::SP_FileDialogContentsView, "btnFiltrar", btnFiltrar);
    ac_Cancelar = acao("ac_Cancelar", QStringLiteral("Cancelar"), QStringLiteral("Cancelar"),
                       QStyle::SP_DialogCancelButton, "btnCancelar", btnCancelar);
    ac_Visualizar = acao("ac_Visualizar", QStringLiteral("Visualizar"), QStringLiteral("Listar"),
                         QStyle::SP_FileDialogListView, "btnVisualizar", btnVisualizar);
    ToolBar1->addSeparator();
    ac_Excluir = acao("ac_Excluir", QStringLiteral("Excluir"), QStringLiteral("Excluir "),
                      QStyle::SP_TrashIcon, "btnExcluir", btnExcluir);
    ac_Imprimir = acao("ac_Imprimir", QStringLiteral("Imprimir"), QStringLiteral("Imprimir"),
                       QStyle::SP_FileDialogInfoView, "btnImprimir", btnImprimir);
    ToolBar1->addSeparator();
    ToolBar1->addSeparator();
    ac_Sair = acao("ac_Sair", QStringLiteral("Sair"), QStringLiteral("Sair "),
                   QStyle::SP_DialogCloseButton, "btnSair", btnSair);

    liga(ac_Incluir, &TfrmModeloCad::ac_IncluirExecute);
    liga(ac_Atualizar, &TfrmModeloCad::ac_AtualizarExecute);
    liga(ac_Salvar, &TfrmModeloCad::ac_SalvarExecute);
    liga(ac_Filtrar, &TfrmModeloCad::ac_FiltrarExecute);
    liga(ac_Cancelar, &TfrmModeloCad::ac_CancelarExecute);
    liga(ac_Visualizar, &TfrmModeloCad::ac_VisualizarExecute);
    liga(ac_Excluir, &TfrmModeloCad::ac_ExcluirExecute);
    liga(ac_Imprimir, &TfrmModeloCad::ac_ImprimirExecute);
    liga(ac_Sair, &TfrmModeloCad::ac_SairExecute);

    // The pages.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->tabBar()->hide();
    PageControl1->setDocumentMode(true);

    tbCadastro = new QWidget;
    tbCadastro->setObjectName(QStringLiteral("tbCadastro"));
    PageControl1->addTab(tbCadastro, QStringLiteral("Cadastro"));

    tbvisualizar = new QWidget;
    tbvisualizar->setObjectName(QStringLiteral("tbvisualizar"));
    PageControl1->addTab(tbvisualizar, QStringLiteral("Visualizar"));
    DBGrid1 = new TDBGrid(tbvisualizar);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    FormUtils::setWhiteBase(DBGrid1);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->horizontalHeader()->setFont(fonte(10, true, true));
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    DBGrid1->setShowGrid(true);
    auto* visualizar = new QVBoxLayout(tbvisualizar);
    visualizar->setContentsMargins(0, 0, 0, 0);
    visualizar->addWidget(DBGrid1);

    tbfiltrar = new QWidget;
    tbfiltrar->setObjectName(QStringLiteral("tbfiltrar"));
    PageControl1->addTab(tbfiltrar, QStringLiteral("Filtrar"));
    auto* painel = new QWidget(tbfiltrar);
    painel->setObjectName(QStringLiteral("Panel1"));
    auto* lblCampo = new QLabel(QStringLiteral("Campo"), painel);
    lblCampo->setObjectName(QStringLiteral("Label1"));
    cbbCampo = new QComboBox(painel);
    cbbCampo->setObjectName(QStringLiteral("cbbCampo"));
    cbbCampo->setEditable(true);
    cbbCampo->setInsertPolicy(QComboBox::NoInsert);
    cbbCampo->setMinimumWidth(160);
    lblCampo->setBuddy(cbbCampo);
    auto* lblValor = new QLabel(QStringLiteral("Valor"), painel);
    lblValor->setObjectName(QStringLiteral("Label2"));
    edtvalor = new QLineEdit(painel);
    edtvalor->setObjectName(QStringLiteral("edtvalor"));
    edtvalor->setMinimumWidth(200);
    lblValor->setBuddy(edtvalor);
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), painel);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setAutoDefault(false);
    lblfiltra = new QLabel(QStringLiteral("&filtra"), painel);
    lblfiltra->setObjectName(QStringLiteral("lblfiltra"));
    lblfiltra->setTextFormat(Qt::PlainText);
    QFont ff = font();
    ff.setBold(true);
    ff.setUnderline(true);
    lblfiltra->setFont(ff);
    FormUtils::setTextColor(lblfiltra, clNavy);
    lblfiltra->setCursor(Qt::PointingHandCursor);
    lblfiltra->installEventFilter(this);
    auto* busca = new QHBoxLayout(painel);
    busca->addWidget(lblCampo);
    busca->addWidget(cbbCampo);
    busca->addWidget(lblValor);
    busca->addWidget(edtvalor);
    busca->addWidget(btnPesquisar);
    busca->addWidget(lblfiltra);
    busca->addStretch(1);
    DBGrid2 = new TDBGrid(tbfiltrar);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setEditable(true);
    auto* filtrar = new QVBoxLayout(tbfiltrar);
    filtrar->setContentsMargins(0, 0, 0, 0);
    filtrar->addWidget(painel);
    filtrar->addWidget(DBGrid2, 1);
    Guard::connect(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(41);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(Panel2);
}

TfrmModeloCad::~TfrmModeloCad() = default;

void TfrmModeloCad::liga(QAction* action, void (TfrmModeloCad::*handler)())
{
    connect(action, &QAction::triggered, this, [this, handler] {
        QPointer<TfrmModeloCad> self(this);
        Guard::run([&] { (this->*handler)(); });   // virtual: the derived screen's handler
        if (self)
            AtualizaAcoes();
    });
}

TClientDataSet* TfrmModeloCad::ds()
{
    if (!m_ligado) {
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

bool TfrmModeloCad::emEdicao()
{
    TClientDataSet* d = m_ds.data();
    if (!d)
        return false;
    const DataSetState s = d->State();
    return s == DataSetState::Edit || s == DataSetState::Insert || (d->Active() && d->ChangeCount() > 0);
}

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
}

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
    Msg::Plain(QStringLiteral("Cadastro realizado com sucesso"));
    PageControl1->setCurrentWidget(tbvisualizar);
}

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
    d->Delete();
    try {
        d->ApplyUpdates(0);
    } catch (...) {
        // The server kept the row: give it back instead of leaving the delete pending.
        d->CancelUpdates();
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
    d->setFilter([nome, prefixo](const TClientDataSet& linha) {
        const TField* f = linha.FindField(nome);
        return f && f->AsString().toUpper().startsWith(prefixo);
    });
    d->setFiltered(true);
}

void TfrmModeloCad::lblfiltraClick()
{
    ds()->Close();
}
