/*
 * Shows the latest orders in a grid and reads them again on request. The entries of the popup menu
 * either open a form directly or trigger the main window's action of a given name, so that the
 * menu and the popup lead to the same screen. Enter in the grid reaches grdMovimentoKeyPress
 * through eventFilter. The data sets live in DMBUSCA, and cdsRelRadioLocado is reopened by the
 * main window as well.
 */
#include "dispatch/ufrmmovimentocorridas.h"

#include "core/phonecategory.h"
#include "core/udmbusca.h"
#include "core/uservicos.h"
#include "dispatch/ufrmatualizapedido.h"
#include "dispatch/ufrmcliente.h"
#include "dispatch/ufrmtrajeto.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

TfrmMovimentoCorridas* frmMovimentoCorridas = nullptr;

namespace {

// The street screens open from the main window's menu; the popup entries run the same actions,
// so they open whatever the menu opens.
QAction* menuAction(const char* name)
{
    // The main window is found by its object name and the action by its own, at any depth below
    // the window. A name changed on either side gives null, and runMenuAction then does nothing.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != QLatin1String("frmPrincipal"))
            continue;
        if (auto* action = w->findChild<QAction*>(QLatin1String(name)))
            return action;
    }
    return nullptr;
}

void runMenuAction(const char* name)
{
    if (QAction* action = menuAction(name))
        action->trigger();
}

// "Consulta" opens the orders by shift and date, a management screen: it is the menu's
// "T&urno e data", offered only to the levels that see that entry.
QAction* shiftScreenAction()
{
    // The main window hides this action from users without the management level. A hidden,
    // disabled or absent action gives null here, which greys "Consulta" in FormCreate.
    QAction* action = menuAction("ac_Turnoedata");
    return action && action->isVisible() && action->isEnabled() ? action : nullptr;
}

} // namespace

TfrmMovimentoCorridas::TfrmMovimentoCorridas(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setObjectName(QStringLiteral("frmMovimentoCorridas"));
    setWindowState(Qt::WindowMaximized);
    setKeyPreview(true);

    // The shortcuts hold only while this window is the active one, so a key that the main window
    // uses for another action can serve here too.
    for (QAction* a : {ac_Atualiza, ac_Consulta, ac_Sair})
        a->setShortcutContext(Qt::WindowShortcut);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({Ondechamar1, Cadastrodocliente1, Antigas1, rajetos1});

    // DMBUSCA.dsMovPedido.
    grdMovimento->setDataSet(DMBUSCA->cdsMovimentoPedido,
                             {{QStringLiteral("RecNo"), QString(), 40},
                              {QStringLiteral("ID_MOTOQUEIRO"), QStringLiteral("Moto"), 45},
                              {QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), 75},
                              {QStringLiteral("SOLICITANTE"), QStringLiteral("Solicitante"), 200},
                              {QStringLiteral("Endereco"), QString(), 220},
                              {QStringLiteral("BAIRRO"), QString(), 140},
                              {QStringLiteral("VALOR"), QStringLiteral("R$"), 60},
                              {QStringLiteral("CATEGORIA_TELEFONE"), QStringLiteral("Telefone ?"), 130},
                              {QStringLiteral("USUARIO"), QStringLiteral("Usuario"), 80},
                              {QStringLiteral("Data"), QString(), 140},
                              {QStringLiteral("OBS"), QString(), 250}});
    grdMovimento->horizontalHeader()->setStretchLastSection(true);
    colourByPhoneCategory(grdMovimento, QStringLiteral("id_categoria"));
    // The filter sees the keys before the grid does, which eventFilter needs in order to take
    // Enter away from it.
    grdMovimento->installEventFilter(this);
    // The grid emits customContextMenuRequested only under this policy; without it the popup would
    // not open over the orders.
    grdMovimento->setContextMenuPolicy(Qt::CustomContextMenu);

    auto popup = [this](QWidget* from) {
        // The signal carries local coordinates and popup wants those of the screen, so the widget
        // that was clicked does the mapping.
        connect(from, &QWidget::customContextMenuRequested, this,
                [this, from](const QPoint& at) { PopupMenu1->popup(from->mapToGlobal(at)); });
    };
    popup(this);
    popup(grdMovimento);

    Guard::connect(ac_Atualiza, &QAction::triggered, this, [this] { ac_AtualizaExecute(); });
    Guard::connect(ac_Consulta, &QAction::triggered, this, [this] { ac_ConsultaExecute(); });
    Guard::connect(ac_Sair, &QAction::triggered, this, [this] { ac_SairExecute(); });
    Guard::connect(Ondechamar1, &QAction::triggered, this, [this] { Ondechamar1Click(); });
    Guard::connect(Cadastrodocliente1, &QAction::triggered, this, [this] { Cadastrodocliente1Click(); });
    Guard::connect(Antigas1, &QAction::triggered, this, [this] { Antigas1Click(); });
    Guard::connect(rajetos1, &QAction::triggered, this, [this] { rajetos1Click(); });
}

void TfrmMovimentoCorridas::FormCreate()
{
    TClientDataSet* pedidos = DMBUSCA->cdsMovimentoPedido;
    pedidos->Close();
    pedidos->Open();
    TClientDataSet* radios = DMBUSCA->cdsRelRadioLocado;
    radios->Close();
    radios->Open();
    // Set once, when the form is created; ac_ConsultaExecute asks for the action again when it
    // runs.
    ac_Consulta->setEnabled(shiftScreenAction() != nullptr);
    grdMovimento->setFocus();
}

void TfrmMovimentoCorridas::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if (key == Qt::Key_Escape)
        close();
}

void TfrmMovimentoCorridas::ac_AtualizaExecute()
{
    TClientDataSet* pedidos = DMBUSCA->cdsMovimentoPedido;
    pedidos->Close();
    pedidos->Open();
}

void TfrmMovimentoCorridas::ac_ConsultaExecute()
{
    if (QAction* action = shiftScreenAction())
        action->trigger();
}
void TfrmMovimentoCorridas::ac_SairExecute() { close(); }

void TfrmMovimentoCorridas::grdMovimentoKeyPress(QChar& key)
{
    if (key == QChar(13))
        AbreForm(frmAtualizaPedido, -1);
}

void TfrmMovimentoCorridas::Ondechamar1Click() { runMenuAction("ac_ondechamar"); }
void TfrmMovimentoCorridas::Cadastrodocliente1Click() { AbreForm<TfrmCliente>(frmCliente, -1); }
void TfrmMovimentoCorridas::Antigas1Click() { runMenuAction("ac_Consultaruasantigas"); }
void TfrmMovimentoCorridas::rajetos1Click() { AbreForm(frmTrajeto, -1); }

bool TfrmMovimentoCorridas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdMovimento && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Return and the keypad's Enter both become character 13, the only one that
            // grdMovimentoKeyPress acts on.
            QChar key(13);
            Guard::run([&] { grdMovimentoKeyPress(key); });
            // Enter ends here, so the grid does not handle it as well; other keys go on to the
            // base class.
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}
