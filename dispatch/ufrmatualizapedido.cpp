/*
 * Edits one order of the movement list: requester, value, observation and rider. The boxes are
 * bound to the shared dataset cdsMovimentoPedido, but the change is stored by a direct UPDATE
 * built from their text, after which the dataset is reopened to show the stored row. m_stored
 * links saving and closing: while it is false, FormClose cancels what was typed into the dataset.
 * FormCreate fills the rider lists that btnAtualizaClick checks against.
 */
#include "dispatch/ufrmatualizapedido.h"

#include "core/ubusca.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/udmmotoqueiro.h"
#include "core/uservicos.h"
#include "platform/dbcontrols.h"
#include "platform/exceptions.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QListWidget>

TfrmAtualizaPedido* frmAtualizaPedido = nullptr;

namespace {

// An amount typed the pt-BR way: digits, optionally grouped by "." in threes, and at most two
// decimals after ","; "8,50", "1.234,56", "12". Nothing else is read as an amount.
std::optional<Money> valorDigitado(const QString& text)
{
    // "1.234,56" fits the grouped form and "1234,5" the plain one. "1.23" is refused because a dot
    // must be followed by three digits, and so are "-5", "8,505" and an empty text.
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,3}(\\.\\d{3})+|\\d{1,13})(,\\d{1,2})?$"));
    const QString t = text.trimmed();
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    return Money::parse(t);
}

// The longest observation the order keeps.
constexpr int kMaximoObs = 200;

void bind(TDBEdit* edit, TClientDataSet* ds, const char* field)
{
    edit->setDataSet(ds);
    edit->setDataField(QLatin1String(field));
}

// Keeps a data-aware box from taking typing, pasting or dropping: it shows its field only.
class ShowOnly : public QObject {
public:
    using QObject::QObject;
    // Returning true stops the event before the box sees it; returning false lets it through.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(event);
            // Keys that move the cursor or the focus, copy or select pass; the rest, Delete and
            // the paste shortcut included, are swallowed.
            const bool moves = k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Home
                || k->key() == Qt::Key_End || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab
                || k->matches(QKeySequence::Copy) || k->matches(QKeySequence::SelectAll);
            return !moves;
        }
        // These bring text in without an ordinary key press: composed input, dropped text, and the
        // context menu with its Paste entry.
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::ContextMenu:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

// The window the dialog centres on: the main window when there is one.
QWidget* mainWindow()
{
    // A hidden main window does not count, and the null answer makes FormCreate leave the dialog
    // where it is.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmPrincipal") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

TfrmAtualizaPedido::TfrmAtualizaPedido(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setObjectName(QStringLiteral("frmAtualizaPedido"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    setKeyPreview(true);

    TClientDataSet* pedido = DMBUSCA->cdsMovimentoPedido;   // DataSource1
    bind(dbidpedido, pedido, "ID_PEDIDO");
    bind(dbtelefone, pedido, "TELEFONE");
    bind(dbsolicitante, pedido, "SOLICITANTE");
    bind(dbvalor, pedido, "VALOR");
    bind(DBEdit1, pedido, "Data");
    bind(DBEdit2, pedido, "Endereco");
    bind(DBEdit3, pedido, "BAIRRO");
    dbmobs->setDataSet(pedido);
    dbmobs->setDataField(QStringLiteral("OBS"));
    // The update writes requester, value, observation and rider only: the address boxes show the
    // order as stored and take no typing that would then be lost.
    for (TDBEdit* e : {DBEdit2, DBEdit3})
        e->installEventFilter(new ShowOnly(e));

    QryAtualizapedido = new TSQLQuery(DM->SQLConnection(), this);
    QryAtualizapedido->setObjectName(QStringLiteral("QryAtualizapedido"));

    Guard::connect(btnAtualiza, &QPushButton::clicked, this, [this] { btnAtualizaClick(); });
}

void TfrmAtualizaPedido::FormCreate()
{
    TClientDataSet* plantao = DMMotoqueiro->CdsListaMotoPlantao;
    // Closing and reopening reads the riders on duty afresh before the lists below are filled.
    plantao->Close();
    plantao->Open();
    cbbMotoqueiro->clear();
    cbbMotoqueiro->addItems(ListaMotoqueirosPlantao());
    // Nobody is preselected: the rider must be chosen each time, since btnAtualizaClick refuses an
    // empty box.
    cbbMotoqueiro->setCurrentIndex(-1);
    cbbMotoqueiro->setEditText(QString());
    lstPlantao->clear();
    lstPlantao->addItems(ListaRadioMoto());
    cbbMotoqueiro->setFocus();

    if (QWidget* main = mainWindow())
        move(main->geometry().center() - rect().center());
}

void TfrmAtualizaPedido::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}

void TfrmAtualizaPedido::FormClose()
{
    // Typing that was not stored goes: the grid shows the order as it is stored.
    TClientDataSet* pedido = DMBUSCA->cdsMovimentoPedido;
    // A state other than Browse means a row still being typed, and ChangeCount covers rows posted
    // but not applied. After a successful update the dataset has been reopened, so there is
    // nothing to cancel.
    if (!m_stored && pedido->Active() && (pedido->State() != DataSetState::Browse || pedido->ChangeCount() > 0))
        pedido->CancelUpdates();
}

void TfrmAtualizaPedido::btnAtualizaClick()
{
    const QString moto = cbbMotoqueiro->currentText();
    // MatchFixedString ignores case, so "joao" finds "JOAO", but a part of a name finds nothing.
    if (moto.isEmpty() || cbbMotoqueiro->findText(moto, Qt::MatchFixedString) < 0)
        throw Exception(QStringLiteral("Este motoqueiro não tem um rádio locado!"));

    // Every box is read and checked before anything is written.
    bool ok = false;
    // An empty box, as when no order is selected, fails the conversion and is refused here.
    const int idPedido = dbidpedido->text().trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("Nenhum pedido escolhido: escolha o pedido na lista do movimento."));
    const QString solicitante = dbsolicitante->text();
    const std::optional<Money> valor = valorDigitado(dbvalor->text());
    if (!valor)
        throw Exception(QStringLiteral("VALOR: \"%1\" não é um valor; informe reais e centavos, como 8,50.")
                            .arg(dbvalor->text()));
    const QString obs = dbmobs->toPlainText();
    // size() counts UTF-16 units: 200 are accepted and 201 refused. The text is refused rather
    // than cut, so nothing typed is lost unnoticed.
    if (obs.size() > kMaximoObs)
        throw Exception(QStringLiteral("OBS: a observação tem %1 caracteres; o máximo é %2.").arg(obs.size()).arg(kMaximoObs));

    QryAtualizapedido->Close();
    QryAtualizapedido->clearSQL();
    QryAtualizapedido->setSQL(QStringLiteral(
        "update pedido set solicitante =:aSolicitante,valor =:aValor ,obs =:aOBS,id_motoqueiro =:aMoto where id_pedido =:aPedido"));
    QryAtualizapedido->ParamByName(QStringLiteral("aPedido")).setAsInteger(idPedido);
    QryAtualizapedido->ParamByName(QStringLiteral("aSolicitante")).setAsString(solicitante);
    QryAtualizapedido->ParamByName(QStringLiteral("aValor")).setAsMoney(*valor);
    QryAtualizapedido->ParamByName(QStringLiteral("aOBS")).setAsString(obs);
    // The list's own spelling is stored, not the typed one, which may differ in case.
    QryAtualizapedido->ParamByName(QStringLiteral("aMoto")).setAsString(cbbMotoqueiro->itemText(
        cbbMotoqueiro->findText(moto, Qt::MatchFixedString)));
    // No row changed means the order is no longer there. The throw comes before m_stored is set,
    // so closing the dialog still cancels the typing.
    if (QryAtualizapedido->ExecSQL() == 0)
        throw Exception(QStringLiteral("Pedido %1 não encontrado: nada foi alterado.").arg(idPedido));
    // Set as soon as the row is written and before close(), which would otherwise lead FormClose
    // to treat the typing as unsaved.
    m_stored = true;

    TClientDataSet* pedidos = DMBUSCA->cdsMovimentoPedido;
    // The UPDATE went past the dataset, so it is read again to show the new values.
    pedidos->Close();
    pedidos->Open();
    Msg::Information(QStringLiteral("Pedido do cliente atualizado com sucesso!"));
    close();
}
