/*
 * Runs the call desk's main window: a typed telephone number looks the customer up and opens the
 * order panel, whose contents are registered through a stored procedure. The panel keeps each
 * chosen id (street, destination, route) beside the text it was chosen for, so resolveOrderIds can
 * tell whether a box still shows that choice. The menu is built from one table and shown according
 * to the user's access level. FormCreate logs the user in first, since the title, the menu and the
 * register depend on it. Keys pass through previewKey, focus changes through eventFilter.
 */
#include "dispatch/ufrmprincipal.h"

#include "cash/ufrmcaixagrid.h"
#include "cash/ufrmcaixaplantao.h"
#include "cash/ufrmconsultacaixanumero.h"
#include "cash/ufrmdetalhescaixa.h"
#include "cash/ufrmfechacaixa.h"
#include "cash/ufrmpagamentoavulso.h"
#include "cash/ufrmrecibo.h"
#include "cash/ufrmsaidascaixa.h"
#include "cash/ufrmvalefuncionario.h"
#include "core/formutils.h"
#include "core/mainform.h"
#include "core/tform.h"
#include "core/ubusca.h"
#include "core/udmbusca.h"
#include "core/udmfinanceiro.h"
#include "core/udmlocacao.h"
#include "core/ufrmlogin.h"
#include "core/uservicos.h"
#include "database/schema.h"
#include "dispatch/ufrmaguardavaga.h"
#include "dispatch/ufrmantigobanco.h"
#include "dispatch/ufrmcadbairro.h"
#include "dispatch/ufrmcadlogradouro.h"
#include "dispatch/ufrmcliente.h"
#include "dispatch/ufrmconsultacortezia.h"
#include "dispatch/ufrmconsultapedido.h"
#include "dispatch/ufrmconsultaruasantigas.h"
#include "dispatch/ufrmmovimentocorridas.h"
#include "dispatch/ufrmondechamar.h"
#include "dispatch/ufrmreclamacaocliente.h"
#include "dispatch/ufrmtrajeto.h"
#include "platform/conversions.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/report.h"
#include "reports/ufrmbackup.h"
#include "reports/ufrmcorridasmes.h"
#include "reports/ufrmfaturamentomes.h"
#include "reports/ufrmmovimentacaomensalcaixa.h"
#include "reports/ufrmpedidodata.h"
#include "reports/ufrmpedidodatas.h"
#include "reports/ufrmrelbairroturno.h"
#include "reports/ufrmrelestatisticas.h"
#include "reports/ufrmrelvalefuncionario.h"
#include "reports/ufrmtotalpedidodiames.h"
#include "riders/ufrmcadmotoqueiro.h"
#include "riders/ufrmextratomotoqueiro.h"
#include "riders/ufrmlancamensalidademotoqueiro.h"
#include "riders/ufrmlancamentomotoqueiro.h"
#include "riders/ufrmlocacaoanterior.h"
#include "riders/ufrmlocacoesradio.h"
#include "riders/ufrmmanutencaomotoqueiro.h"
#include "riders/ufrmmotoqueiroausente.h"
#include "riders/ufrmmotosemfoto.h"
#include "riders/ufrmmovimentacaomotoqueiro.h"
#include "riders/ufrmparceirosradio.h"
#include "riders/ufrmradiodevolucao.h"
#include "riders/ufrmradiolocar.h"
#include "riders/ufrmrelturnomotoqueiro.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <algorithm>
#include <type_traits>

using FormUtils::focusMovedInside;
using FormUtils::upperCase;

TfrmPrincipal* frmPrincipal = nullptr;
// The ids chosen in the order panel; 0 stands for no choice and is sent to the procedure as such.
int IdLogradouroPedido = 0;
int IdDestinoPedido = 0;
int IdTrajetoPedido = 0;

namespace {

// The platform's colours, as $BBGGRR values turned around.
const QColor clSkyBlue(0xA6, 0xCA, 0xF0);

// The lines of a lookup list.
QStringList takeLines(QStringList lines) { return lines; }

// The entry of a drop-down box that its text designates: the current entry when the text is its
// own, else the entry of the same text (without regard to case); -1 when none.
int selectedItem(const QComboBox* box)
{
    const QString text = box->currentText();
    if (text.isEmpty())
        return -1;
    const int current = box->currentIndex();
    // The current entry is tried first, because with two entries of the same text findText would
    // give the first of them and not the one chosen.
    if (current >= 0 && box->itemText(current) == text)
        return current;
    return box->findText(text, Qt::MatchFixedString);
}

// Refills a drop-down box with typing, keeping what was typed in it.
void fillCombo(QComboBox* box, const QStringList& lines)
{
    const QString text = box->currentText();
    // Signals stay blocked during the refill. Clearing the box would otherwise report an empty
    // text, and the function connected in connectPanel would drop the id chosen for it.
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(lines);
    // A box that was empty selects its first entry when items are added; -1 undoes that before the
    // typed text goes back. Afterwards selectedItem finds the entry by its text.
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

// Refills a list box with the lines; the lines it already shows are kept as they are (the radio
// list is refilled every second and at every key, mostly with the same lines).
void fillList(QListWidget* list, const QStringList& lines)
{
    const int shown = list->count();
    const int n = int(lines.size());
    // With five lines shown and three new ones, rows 0 to 2 are compared and rewritten where they
    // differ, then rows 4 and 3 are removed. With three shown and five new ones, the last two are
    // appended.
    for (int i = 0; i < std::min(shown, n); ++i) {
        QListWidgetItem* item = list->item(i);
        if (item->text() != lines[i])
            item->setText(lines[i]);
    }
    // Removal runs backwards because taking a row out moves up those behind it. takeItem hands the
    // item over to the caller, hence the delete.
    for (int i = shown - 1; i >= n; --i)
        delete list->takeItem(i);
    if (n > shown)
        list->addItems(lines.mid(shown));
}

// Qt reports the main key as Return and the keypad's as Enter; both count as Enter here.
bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Drops the mark of the underlined letter and the blanks at the ends: "&Utilitarios " becomes
// "Utilitarios".
QString withoutAccelerator(QString caption)
{
    return caption.remove(QLatin1Char('&')).trimmed();
}

// Every box of the card and of the order panel takes at most the length of the column it shows
// or fills (the rider box: the four characters of pedido.id_motoqueiro).
void limitBoxesToColumns(TfrmPrincipal* w)
{
    using FormUtils::limitToColumn;
    const auto length = [](const char* table, const char* column) {
        return Schema::textLength(QLatin1String(table), QLatin1String(column));
    };
    limitToColumn(w->edtNome, length("cliente", "nome"));
    limitToColumn(w->EdtLogradouro, length("logradouro", "logradouro"));
    limitToColumn(w->edtNome_logradouro, length("logradouro", "nome_logradouro"));
    limitToColumn(w->edtNumero, length("cliente", "numero"));
    limitToColumn(w->edtAntiga, length("cliente", "antiga"));
    limitToColumn(w->edtComplemento, length("cliente", "complemento"));
    limitToColumn(w->edtBairro, length("bairro", "bairro"));
    limitToColumn(w->edtCidade, length("cidade", "Cidade"));
    limitToColumn(w->edtUF, length("cliente", "uf"));
    limitToColumn(w->edtCep, length("cliente", "cep"));
    limitToColumn(w->edtCategoriaTelefone, length("categoria_telefone", "Categoria_telefone"));
    limitToColumn(w->edtPontoReferencia, length("cliente", "referencia"));
    limitToColumn(w->edtPonto, length("bairro", "ponto"));
    // The boxes of the order panel follow the columns of the order, which may be shorter than
    // those of the customer. The exit handlers copy customer texts into some of them, so
    // RegistraPedido checks the lengths again.
    limitToColumn(w->edtSolicitante, length("pedido", "solicitante"));
    limitToColumn(w->edtnumeropd, length("pedido", "numero"));
    limitToColumn(w->edtComplementoPD, length("pedido", "complemento"));
    limitToColumn(w->edtAntigaPd, length("pedido", "antiga"));
    limitToColumn(w->cbbDestino, length("bairro", "bairro"));
    limitToColumn(w->edtTrajeto, length("trajeto2009", "trajeto"));
    limitToColumn(w->cbbMotoqueiro, length("pedido", "id_motoqueiro"));
    limitToColumn(w->edtOBSpd, length("pedido", "obs"));
}

} // namespace

// ---------------------------------------------------------------------------------------------

TXPColorMap::TXPColorMap(QObject* parent)
    : QObject(parent), Color(clSkyBlue), HighlightColor(0xF7, 0xF6, 0xEE), UnusedColor(0xF7, 0xF6, 0xEE),
      BtnSelectedColor(QApplication::palette().color(QPalette::Button))
{
    setObjectName(QStringLiteral("XPColorMap"));
}

void TXPColorMap::applyTo(QMenuBar* bar) const
{
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, Color);
    p.setColor(QPalette::Button, Color);
    p.setColor(QPalette::Base, UnusedColor);
    p.setColor(QPalette::Highlight, HighlightColor);
    p.setColor(QPalette::HighlightedText, Qt::black);
    // FormKeyDown calls this at each key, so the palette is set only when it differs, which spares
    // the bar a needless restyling.
    if (p != bar->palette())
        bar->setPalette(p);
    bar->setAutoFillBackground(true);
    // The bar carries a plain pointer to its colour map and does not own it. The const has to be
    // cast away because the property holds an ordinary QObject pointer.
    bar->setProperty("colorMap", QVariant::fromValue(static_cast<QObject*>(const_cast<TXPColorMap*>(this))));
}

// ---------------------------------------------------------------------------------------------

TfrmPrincipal::TfrmPrincipal(QWidget* parent) : QMainWindow(parent) {
    setupUi(this);
    setMainForm(this);
    XPColorMap = new TXPColorMap(this);
    // Parent of the menu's actions. As a child of the window it keeps them within reach of
    // findChild on the window, which is how the orders screen finds them by name.
    ActionManager1 = new QObject(this);
    ActionManager1->setObjectName(QStringLiteral("ActionManager1"));

    // The radio list's background is the buttons' colour of the running style.
    QPalette radios = lstMotoqueiroRadio->palette();
    radios.setColor(QPalette::Base, radios.color(QPalette::Button));
    radios.setColor(QPalette::Text, Qt::black);
    lstMotoqueiroRadio->setPalette(radios);

    // Every plain edit box of the card and of the order panel, cleared by LimpaTela.
    m_edits = {edtTelefone, edtNome, EdtLogradouro, edtNome_logradouro, edtNumero, edtAntiga, edtComplemento,
               edtBairro, edtCidade, edtUF, edtCep, edtCategoriaTelefone, edtPontoReferencia, edtTotalChamadas,
               edtPonto, edtSolicitante, edtnumeropd, edtComplementoPD, edtAntigaPd, edtTrajeto, edtValorDia,
               edtValornoite, edtOBSpd};
    for (QLineEdit* box : {edtNome, EdtLogradouro, edtNome_logradouro, edtNumero, edtAntiga, edtComplemento, edtBairro,
                           edtCidade, edtUF, edtCep, edtCategoriaTelefone, edtSolicitante, edtnumeropd,
                           edtComplementoPD, edtAntigaPd, edtOBSpd})
        upperCase(box);
    // Only digits can be typed, because the look-up and the registration convert the number with
    // StrToInt. An empty box is accepted as well, so the number can be deleted.
    edtTelefone->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtTelefone));
    connectCard();
    connectPanel();
    limitBoxesToColumns(this);

    createActions();

    // Key preview: the window's key handlers see every key before the focused control.
    new KeyPreviewFilter(this, [this](QWidget* receiver, QKeyEvent* event) { return previewKey(receiver, event); });

    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("timer"));
    timer->setInterval(1000);
    Guard::connectBackground(timer, &QTimer::timeout, this, [this] { timerTimer(); });
    timer->start();

    edtTelefone->setFocus();
}

TfrmPrincipal::~TfrmPrincipal() {
    // The global is cleared only when it points to this window, so destroying another instance
    // would leave it in place.
    if (frmPrincipal == this) frmPrincipal = nullptr;
}

void TfrmPrincipal::connectCard()
{
    Guard::connect(edtTelefone, &QLineEdit::textChanged, this, [this] { edtTelefoneChange(); });
    Guard::connect(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    Guard::connect(btnAtualizar, &QPushButton::clicked, this, [this] { btnAtualizarClick(); });

    // Without the data module the grid is left unbound, and the rest of the window can still be
    // built.
    if (DMBUSCA)
        grdPedido->setDataSet(DMBUSCA->CdslistaUltimos10pedidos,
                              // Titled by the columns' own names, which PostgreSQL returns in small letters.
                              {{QStringLiteral("ID_MOTOQUEIRO"), QStringLiteral("Moto"), 50},
                               {QStringLiteral("SOLICITANTE"), QStringLiteral("SOLICITANTE"), 220},
                               {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 70},
                               {QStringLiteral("USUARIO"), QStringLiteral("USUARIO"), 100},
                               {QStringLiteral("Data"), QStringLiteral("Data"), 130},
                               {QStringLiteral("OBS"), QStringLiteral("OBS"), 300}});
}

void TfrmPrincipal::connectPanel()
{
    // The exit handlers complete or look up what was typed once the focus leaves a box. They are a
    // help for the clerk and not the last word: resolveOrderIds settles the ids again before an
    // order is sent.
    connectExit(edtSolicitante, &TfrmPrincipal::edtSolicitanteExit);
    connectExit(cbbEnderecopD, &TfrmPrincipal::cbbEnderecopDExit);
    connectExit(cbbDestino, &TfrmPrincipal::cbbDestinoExit);
    connectExit(edtTrajeto, &TfrmPrincipal::edtTrajetoExit);
    connectEnter(cbbMotoqueiro, &TfrmPrincipal::cbbMotoqueiroEnter);
    Guard::connect(edtTrajeto, &QLineEdit::textChanged, this, [this] { edtTrajetoChange(); });
    Guard::connect(btnRegistraPD, &QPushButton::clicked, this, [this] { btnRegistraPDClick(); });
    Guard::connect(btnCancelaPD, &QPushButton::clicked, this, [this] { btnCancelaPDClick(); });

    // An emptied box leaves no id of an earlier choice behind.
    auto dropWhenEmptied = [](int& id, QString& chosenFor) {
        // The function holds references to the id and its text, not copies, so it resets the
        // originals. A box that is merely edited keeps its old id for now; the text beside it no
        // longer matches, and resolveOrderIds notices that.
        return [&id, &chosenFor](const QString& t) {
            if (t.isEmpty()) {
                id = 0;
                chosenFor.clear();
            }
        };
    };
    connect(cbbEnderecopD, &QComboBox::editTextChanged, this, dropWhenEmptied(IdLogradouroPedido, m_ruaPedido));
    connect(cbbDestino, &QComboBox::editTextChanged, this, dropWhenEmptied(IdDestinoPedido, m_destinoPedido));
    connect(edtTrajeto, &QLineEdit::textChanged, this, dropWhenEmptied(IdTrajetoPedido, m_trajetoPedido));
}

// ---------------------------------------------------------------------------------------------
// The actions and the menu.

namespace {

using Handler = void (TfrmPrincipal::*)();

// One row describes one action. createActions makes the QAction and stores it through member, so a
// new row needs a QAction pointer of that name declared in the window.
struct ActionDef {
    QAction* TfrmPrincipal::*member;
    const char* name;
    const char* caption;
    int tag;                 // the access class
    QKeySequence shortcut;
    const char* menu;        // nullptr: in no menu
    const char* submenu;     // nullptr: straight in the menu
    Handler handler;         // nullptr: choosing it does nothing
    const char* category = nullptr;   // when in no menu
};

// Writes the first two fields of a row from one identifier, so that pointer and object name cannot
// differ: ACT(ac_Bairro) gives &TfrmPrincipal::ac_Bairro and "ac_Bairro".
#define ACT(n) &TfrmPrincipal::n, #n

// The table is built at the first call and kept. The order of its rows is the order of the menus,
// and of the entries inside each menu.
const QList<ActionDef>& actionDefs()
{
    // createActions recognises a menu by its caption, so the rows of one menu share one constant.
    // A caption that differed by a single character would start a second menu.
    static const char* const cadastro = "&Cadastro";
    static const char* const corridas = "C&orridas";
    static const char* const consulta = "Co&nsulta";
    static const char* const relatorio = "&Relatorio";
    static const char* const radio = "R&adio";
    static const char* const caixa = "Ca&ixa";
    static const char* const utilitarios = "&Utilitarios ";
    static const char* const administrativo = "A&dministrativo";
    static const QList<ActionDef> defs = {
        {ACT(ac_Cadastro), "&Cliente", 1, {}, cadastro, nullptr, &TfrmPrincipal::ac_CadastroExecute},
        {ACT(ac_Motoqueiro), "&Motoqueiro", 1, {}, cadastro, nullptr, &TfrmPrincipal::ac_MotoqueiroExecute},
        {ACT(ac_Funcionario), "&Funcionario", 1, {}, cadastro, nullptr, nullptr},
        {ACT(ac_Usuario), "&Usuario", 1, {}, cadastro, nullptr, nullptr},
        {ACT(ac_Logradouro), "&Logradouro", 1, {}, cadastro, nullptr, &TfrmPrincipal::ac_LogradouroExecute},
        {ACT(ac_Bairro), "&Bairro", 1, {}, cadastro, nullptr, &TfrmPrincipal::ac_BairroExecute},
        {ACT(ac_Cidade), "C&idade", 1, {}, cadastro, nullptr, nullptr},
        {ACT(ac_Trajeto), "&Trajeto", 1, {}, cadastro, nullptr, nullptr},
        {ACT(ac_Motoqueiroespera), "Li&sta de espera para motoqueiro", 1, {}, cadastro, nullptr, &TfrmPrincipal::ac_MotoqueiroesperaExecute},
        {ACT(ac_Agenda), "&Agenda", 1, {}, cadastro, nullptr, &TfrmPrincipal::ac_AgendaExecute},
        {ACT(ac_ReclamacaoCliente), "&Reclamações do cliente", 1, {}, cadastro, nullptr, &TfrmPrincipal::ac_ReclamacaoClienteExecute},

        {ACT(ac_cmovimento100Corridas), "&Movimento ultimas 100", 1, QKeySequence(Qt::Key_F2), corridas, nullptr, &TfrmPrincipal::ac_cmovimento100CorridasExecute},
        {ACT(ac_CCorridasData), "&Data", 3, {}, corridas, nullptr, &TfrmPrincipal::ac_CCorridasDataExecute},
        {ACT(ac_datas), "Da&tas", 3, {}, corridas, nullptr, &TfrmPrincipal::ac_datasExecute},
        {ACT(ac_cCorridasMes), "Mê&s ", 3, {}, corridas, nullptr, &TfrmPrincipal::ac_cCorridasMesExecute},
        {ACT(ac_relcorridasmes), "t&otal de corridas dos meses ", 3, {}, corridas, nullptr, &TfrmPrincipal::ac_relcorridasmesExecute},
        {ACT(ac_cCorridasAno), "&Ano", 3, {}, corridas, nullptr, nullptr},
        {ACT(ac_cCorridasUltimaNoite), "&Plantão noite", 3, {}, corridas, nullptr, nullptr},
        {ACT(ac_corridasUltimoDia), "P&lantão Dia", 3, {}, corridas, nullptr, nullptr},
        {ACT(ac_cRua), "&Rua", 3, {}, corridas, nullptr, nullptr},
        {ACT(ac_cBairro), "&Bairro", 3, {}, corridas, nullptr, &TfrmPrincipal::ac_cBairroExecute},
        {ACT(ac_Turnoedata), "T&urno e data", 3, {}, corridas, nullptr, &TfrmPrincipal::ac_TurnoedataExecute},
        {ACT(ac_cSetor), "S&etor", 3, {}, corridas, nullptr, nullptr},

#ifndef ZELVORA_EARLY_BUILD
        {ACT(ac_Cortezia), "&Cortezia", 1, {}, consulta, nullptr, &TfrmPrincipal::ac_CorteziaExecute},
#endif
        {ACT(ac_NomeCliene), "&Nome cliente", 0, {}, consulta, "Co&nsulta Cliente", &TfrmPrincipal::ac_NomeClieneExecute},
        {ACT(ac_filtracliente), "&Filtra cliente", 0, {}, consulta, "Co&nsulta Cliente", &TfrmPrincipal::ac_filtraclienteExecute},
        {ACT(ac_endercliente), "&Endereço cliente", 0, {}, consulta, "Co&nsulta Cliente", &TfrmPrincipal::ac_enderclienteExecute},
        {ACT(ac_listacliente), "&Lista ultimos cadastros", 0, {}, consulta, "Co&nsulta Cliente", &TfrmPrincipal::ac_listaclienteExecute},
        {ACT(ac_cPedido), "&Pedido", 1, {}, consulta, nullptr, nullptr},
        {ACT(ac_cTrajeto), "&Trajeto", 1, QKeySequence(Qt::Key_F11), consulta, nullptr, &TfrmPrincipal::ac_cTrajetoExecute},
        {ACT(ac_ondechamar), "&Onde chamar ", 1, {}, consulta, nullptr, &TfrmPrincipal::ac_ondechamarExecute},
#ifndef ZELVORA_EARLY_BUILD
        {ACT(ac_Consultaruasantigas), "&Ruas e antigas ", 1, QKeySequence(Qt::Key_F3), consulta, nullptr, &TfrmPrincipal::ac_ConsultaruasantigasExecute},
#else
        {ACT(ac_Consultaruasantigas), "&Ruas e antigas ", 1, {}, consulta, nullptr, &TfrmPrincipal::ac_ConsultaruasantigasExecute},
#endif
        {ACT(ac_AntigoBanco), "&Antiga base de dados ", 1, {}, consulta, nullptr, &TfrmPrincipal::ac_AntigoBancoExecute},
        {ACT(ac_locacoes_motoqueiro), "&Locações do Motoqueiro", 1, {}, consulta, nullptr, &TfrmPrincipal::ac_locacoes_motoqueiroExecute},
        {ACT(ac_Motosemfoto), "&Motoqueiro sem foto ", 0, {}, consulta, nullptr, &TfrmPrincipal::ac_MotosemfotoExecute},

        {ACT(ac_Cliente), "&Cliente", 1, {}, relatorio, nullptr, nullptr},
        {ACT(ac_Radio), "&Rádio", 1, {}, relatorio, nullptr, nullptr},
        {ACT(ac_MTurno), "&Turno", 1, {}, relatorio, nullptr, &TfrmPrincipal::ac_MTurnoExecute},
        {ACT(ac_MExtrato), "&Extrato", 1, {}, relatorio, nullptr, &TfrmPrincipal::ac_MExtratoExecute},
        {ACT(ac_MnaoTrabalhando), "&Não Trabalhando", 1, {}, relatorio, nullptr, &TfrmPrincipal::ac_MnaoTrabalhandoExecute},
        {ACT(ac_MPlantao), "&Plantão", 1, {}, relatorio, nullptr, nullptr},
        {ACT(ac_RPedido), "Pe&dido", 3, {}, relatorio, nullptr, nullptr},
        {ACT(ac_RFuncionario), "&Funcionário ", 1, {}, relatorio, nullptr, nullptr},
        {ACT(ac_RRadio), "Rád&io", 1, {}, relatorio, nullptr, nullptr},
        {ACT(ac_caixames), "&Mês", 3, {}, relatorio, "fat&uramento", &TfrmPrincipal::ac_caixamesExecute},
        {ACT(ac_caixaano), "&Ano", 3, {}, relatorio, "fat&uramento", &TfrmPrincipal::ac_caixaanoExecute},
        {ACT(ac_RFinanceiro), "Fin&anceiro", 1, {}, relatorio, nullptr, nullptr},
        {ACT(ac_REstatisticas), "E&statísticas ", 3, {}, relatorio, nullptr, &TfrmPrincipal::ac_REstatisticasExecute},
        {ACT(ac_locacaodatas), "L&ocação por datas", 3, {}, relatorio, nullptr, &TfrmPrincipal::ac_locacaodatasExecute},
        {ACT(ac_locacoesRadio), "Locações por rádio", 1, {}, relatorio, nullptr, &TfrmPrincipal::ac_locacoesRadioExecute},
        {ACT(ac_RCliente), "C&liente", 3, {}, relatorio, nullptr, nullptr},

        {ACT(ac_rdLocar), "&Locar", 1, QKeySequence(Qt::CTRL | Qt::Key_L), radio, nullptr, &TfrmPrincipal::ac_rdLocarExecute},
        {ACT(ac_Rddevolver), "&Devolver", 1, QKeySequence(Qt::CTRL | Qt::Key_D), radio, nullptr, &TfrmPrincipal::ac_RddevolverExecute},
        {ACT(ac_Receber), "&Receber", 1, {}, radio, nullptr, nullptr},

        {ACT(ac_CaixaUltimas24hs), "Ca&ixa das ultimas 24:00", 3, {}, caixa, nullptr, &TfrmPrincipal::ac_CaixaUltimas24hsExecute},
        {ACT(ac_Fechacaixa), "&Fecha Caixa", 1, {}, caixa, nullptr, &TfrmPrincipal::ac_FechacaixaExecute},
        {ACT(ac_resumoCaixaAberto), "R&esumo do caixa Aberto", 0, {}, caixa, nullptr, &TfrmPrincipal::ac_resumoCaixaAbertoExecute},
        {ACT(ac_caixaPlantao), "&Caixa do Plantão", 1, QKeySequence(Qt::Key_F10), caixa, nullptr, &TfrmPrincipal::ac_caixaPlantaoExecute},
        {ACT(ac_visualizaCaixaplantao), "Caixa d&o dia", 3, {}, caixa, nullptr, &TfrmPrincipal::ac_ConsultaCaixaExecute},
        {ACT(ac_RecebimentoAvuso), "&Recebimento Avuso", 1, QKeySequence(Qt::CTRL | Qt::Key_R), caixa, nullptr, &TfrmPrincipal::ac_RecebimentoAvusoExecute},
        {ACT(ac_valefuncionario), "V&ale funcionario", 1, {}, caixa, nullptr, &TfrmPrincipal::ac_valefuncionarioExecute},
        {ACT(ac_ConsultaUltimosCaixas), "&Ultimos Caixas", 1, {}, caixa, nullptr, &TfrmPrincipal::ac_ConsultaUltimosCaixasExecute},
        {ACT(ac_saidascaixa), "&Despezas do caixa ", 1, {}, caixa, nullptr, &TfrmPrincipal::ac_saidascaixaExecute},

        {ACT(ac_Utilitarios), "&Utilitarios ", 1, {}, utilitarios, nullptr, nullptr},
        {ACT(ac_cMotoqueiro), "&Motoqueiro", 1, {}, utilitarios, nullptr, nullptr},
        {ACT(ac_ParceirosRadio), "&Parceiros rádio", 0, {}, utilitarios, nullptr, &TfrmPrincipal::ac_ParceirosRadioExecute},

#ifndef ZELVORA_EARLY_BUILD
        {ACT(ac_ConsultaValeFuncionario), "Con&sulta Vale funcionario", 3, {}, administrativo, nullptr, &TfrmPrincipal::ac_ConsultaValeFuncionarioExecute},
#endif
        {ACT(ac_FaturamentoMes), "&faturamento mês ano", 3, {}, administrativo, nullptr, nullptr},
        {ACT(ac_CorridasDiames), "&Corridas por dia ", 3, {}, administrativo, nullptr, nullptr},
        {ACT(ac_CorridasMesano), "C&orridas por mes ", 3, {}, administrativo, nullptr, nullptr},
        {ACT(ac_adminMotoqueiro), "&Administra Motoqueiro", 3, {}, administrativo, nullptr, &TfrmPrincipal::ac_adminMotoqueiroExecute},
        {ACT(ac_Backup), "&Backup database ", 0, {}, administrativo, nullptr, &TfrmPrincipal::ac_BackupExecute},
        {ACT(ac_Lancamensalidade), "&Lança Mensalidade", 3, {}, administrativo, nullptr, &TfrmPrincipal::ac_LancamensalidadeExecute},
        {ACT(ac_lancamovindividual), "La&nça credito ou debito ", 3, {}, administrativo, nullptr, &TfrmPrincipal::ac_lancamovindividualExecute},
        {ACT(ac_Reciboconvenio), "&Recibo Convenio", 3, {}, administrativo, nullptr, &TfrmPrincipal::ac_ReciboconvenioExecute},
        {ACT(ac_Faturamentodiames), "Fa&turamento dia mes", 0, {}, administrativo, nullptr, nullptr},

        {ACT(ac_bloqueiaMoto), "Bloqueia", 1, {}, nullptr, nullptr, nullptr, "Motoqueiro"},
        {ACT(ac_atualizacadMoto), "Atualiza", 1, {}, nullptr, nullptr, nullptr, "Motoqueiro"},
        {ACT(ac_AtualizaLimiteMoto), "Limite ", 1, {}, nullptr, nullptr, nullptr, "Motoqueiro"},
        {ACT(ac_InserefotoMoto), "Foto ", 1, {}, nullptr, nullptr, nullptr, "Motoqueiro"},
    };
    return defs;
}

#undef ACT

} // namespace

// Walks the table once: each row becomes an action with its name, access class and shortcut, is
// stored in its member and in m_actions, and is added to its menu. Menus are made when the first
// row that names them comes up. ActionManager1 and the menu bar must exist before the call.
void TfrmPrincipal::createActions()
{
    QHash<QString, QMenu*> menus;
    for (const ActionDef& def : actionDefs()) {
        auto* a = new QAction(QString::fromUtf8(def.caption), ActionManager1);
        a->setObjectName(QLatin1String(def.name));
        setTag(a, def.tag);
        a->setShortcut(def.shortcut);
        // The shortcut holds only while this window is active. F2 opens the latest orders here,
        // and the orders window remains free to give F2 a meaning of its own.
        a->setShortcutContext(Qt::WindowShortcut);
        this->*(def.member) = a;
        m_actions << a;

        // The category ends up as the caption of the innermost menu, without its accelerator:
        // ac_caixames gets "faturamento", and ac_Bairro gets "Cadastro". An action in no menu,
        // such as ac_bloqueiaMoto, keeps the one from its row, "Motoqueiro".
        QString category = QString::fromUtf8(def.category ? def.category : "");
        if (def.menu) {
            const QString top = QString::fromUtf8(def.menu);
            QMenu*& menu = menus[top];
            if (!menu) {
                menu = ActionMainMenuBar1->addMenu(top);
                // The object name is "mn" and the caption without accelerator and blanks, so
                // "&Utilitarios " gives mnUtilitarios.
                menu->setObjectName(QStringLiteral("mn") + withoutAccelerator(top).remove(QLatin1Char(' ')));
            }
            QMenu* target = menu;
            category = withoutAccelerator(top);
            if (def.submenu) {
                const QString sub = QString::fromUtf8(def.submenu);
                QMenu*& submenu = menus[top + QLatin1Char('/') + sub];
                if (!submenu) {
                    submenu = menu->addMenu(sub);
                    submenu->setObjectName(QStringLiteral("mn") + withoutAccelerator(sub).remove(QLatin1Char(' ')));
                }
                target = submenu;
                category = withoutAccelerator(sub);
            }
            target->addAction(a);
        }
        a->setProperty("category", category);
        // A row without a handler still gives an action with its caption and class; it is simply
        // connected to nothing.
        if (def.handler) {
            const Handler handler = def.handler;
            Guard::connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        }
    }
}

QList<QAction*> TfrmPrincipal::actions() const { return m_actions; }

// Compares the object names one after the other, with regard to case; an unknown name gives null.
QAction* TfrmPrincipal::action(const QString& name) const
{
    for (QAction* a : m_actions)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// The class is the tag that createActions copied from the table row; AplicaAcesso weighs it
// against the user's level.
int TfrmPrincipal::accessClass(const QAction* action) { return tagOf(action); }

// ---------------------------------------------------------------------------------------------
// Life cycle.

void TfrmPrincipal::leCaixaAberto()
{
    TClientDataSet* caixas = DmFinanceiro->cdsfechacaixa;
    // Only a closed data set is opened. FormKeyDown comes through here at each key, and rows that
    // are already loaded cost no further query.
    if (!caixas->Active())
        caixas->Open();
    // 0 stands for no open register, the value on which FormKeyDown offers to open one.
    IdAberturaCaixa = caixas->IsEmpty() ? 0 : int(caixas->FieldByName(QStringLiteral("id_abertura_caixa")).AsInteger());
}

// Returns false when the login is not accepted; the title, the lists and the menu's access are
// then not set up. On success the order matters: the level and the name of the user are needed by
// the steps after the login.
bool TfrmPrincipal::FormCreate() {
    leCaixaAberto();

    int result = QDialog::Rejected;
    {
        // The inner block destroys the login window before the lists are filled. frmLogin points
        // to it only while it runs and is set back to null first, so the global never outlives the
        // object.
        auto login = std::make_unique<TfrmLogin>(this);
        frmLogin = login.get();
        result = login->exec();
        frmLogin = nullptr;
    }
    if (result != QDialog::Accepted) return false;

    setWindowTitle(QStringLiteral("Zelvora Moto-Táxi 24:00") + QString(133, u' ') + NomeUsuarioLogado);
    fillLists();
    XPColorMap->applyTo(ActionMainMenuBar1);
    AplicaAcesso();
    // A register that cannot be opened now is reported and leaves the window running without one
    // (IdAberturaCaixa stays 0): the first key press asks to open it.
    Guard::run([this] { AbrirCaixaUsuario(); });
    return true;
}

void TfrmPrincipal::fillLists()
{
    fillCombo(cbbDestino, takeLines(ListaBairros()));
    QStringList ruas = takeLines(ListaRuasBairros());
    // The pick-up street box keeps its list sorted.
    std::sort(ruas.begin(), ruas.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    fillCombo(cbbEnderecopD, ruas);
    fillCombo(cbbMotoqueiro, takeLines(ListaMotoqueirosPlantao()));
    fillList(lstTrajeto, takeLines(ListaTrajetos()));
    // Row -1 means that no route is selected, and edtTrajetoExit reads it as no route.
    lstTrajeto->setCurrentRow(-1);
    fillList(lstMotoqueiroRadio, takeLines(ListaRadioMoto()));
}

void TfrmPrincipal::AplicaAcesso()
{
    for (QAction* a : m_actions)
        a->setEnabled(true);
    // Levels 2 and 3 see every action; level 1, and any level that is none of the three, loses
    // the management ones: the menu is the only guard of those screens.
    const bool gestao = AcessoUsuario == 2 || AcessoUsuario == 3;
    for (QAction* a : m_actions) {
        // For example, ac_Bairro of class 1 stays at any level, while ac_Turnoedata of class 3
        // goes at level 1. Only level 3 turns an action visible again; the other levels count on
        // the actions being visible, as createActions leaves them.
        if (AcessoUsuario == 3)
            a->setVisible(true);
        else if (AcessoUsuario == 2 && accessClass(a) == 2)
            a->setVisible(false);
        else if (!gestao && accessClass(a) == 3)
            a->setVisible(false);
    }
    // A submenu shows only while one of its entries does: an operator is not offered an empty one.
    for (QAction* top : ActionMainMenuBar1->actions()) {
        if (!top->menu())
            continue;
        for (QAction* entry : top->menu()->actions()) {
            QMenu* submenu = entry->menu();
            if (!submenu)
                continue;
            const QList<QAction*> inside = submenu->actions();
            // At level 1 both entries of "fat&uramento" are hidden, being of class 3, and the
            // submenu goes with them. "Co&nsulta Cliente" holds entries of class 0 and stays. This
            // has to run after the loop that sets the single actions.
            entry->setVisible(std::any_of(inside.begin(), inside.end(), [](const QAction* a) { return a->isVisible(); }));
        }
    }
}

void TfrmPrincipal::AbrirCaixaUsuario()
{
    // A register already known ends the call, so it can be repeated without opening a second one.
    if (IdAberturaCaixa >= 1)
        return;
    TSQLStoredProc* proc = dmLocacao->Proc_AberturaCaixa;
    proc->Params(0).setAsInteger(IdUsuarioLogado);
    const ResultSet aberto = proc->ExecProc();
    TClientDataSet* caixas = DmFinanceiro->cdsfechacaixa;
    // Reopened because the rows loaded earlier do not hold the register that the procedure has
    // just opened; the id is then taken from the fresh rows.
    caixas->Close();
    caixas->Open();
    IdAberturaCaixa = caixas->IsEmpty() ? 0 : int(caixas->FieldByName(QStringLiteral("id_abertura_caixa")).AsInteger());
    // Another desk may have opened the register since this one last read the open registers: the
    // procedure then opens none, and this desk uses that register without saying it opened one.
    const int novo = aberto.columnIndex(QStringLiteral("fl_novo"));
    // The message is left out only when the procedure answers fl_novo = 0 and a register was read.
    // A result without that column, or without rows, counts as a newly opened register and is
    // announced.
    if (novo >= 0 && !aberto.rows.isEmpty() && aberto.rows[0].value(novo).toInt() == 0 && IdAberturaCaixa >= 1)
        return;
    Msg::Plain(QStringLiteral("Um novo caixa foi aberto para o usuario   ") + QChar(13) + NomeUsuarioLogado);
}

void TfrmPrincipal::timerTimer()
{
    // fillList touches only the lines that differ, so a list whose radios have not changed keeps
    // its selection and its scroll position from one second to the next.
    fillList(lstMotoqueiroRadio, takeLines(ListaRadiosLocados()));
}

// Runs ahead of the keys that previewKey hands on. It refreshes the radio list and the count of
// rented radios, then makes sure that a cash register is open before the key takes effect.
void TfrmPrincipal::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    XPColorMap->applyTo(ActionMainMenuBar1);
    fillList(lstMotoqueiroRadio, takeLines(ListaRadioMoto()));

    TClientDataSet* locados = DMBUSCA->cdsRelRadioLocado;
    // Closed and opened again so that the count beside the list comes from a fresh query at each
    // key.
    locados->Close();
    locados->Open();
    lbltotallocados->setText(QStringLiteral(" locados ") + QString::number(locados->RecordCount()));

    leCaixaAberto();
    // As long as no register is open, the question returns at the next key. Declining it closes
    // the window; previewKey then finds the window hidden and uses the key up.
    if (IdAberturaCaixa < 1) {
        const Msg::Answer answer = Msg::Question(QStringLiteral("Abertura de caixa "),
            QStringLiteral("Não existe nenhum caixa aberto no momento, você gostaria de abrir um caixa com seu usuario logado ?"));
        if (answer == Msg::Answer::Yes)
            AbrirCaixaUsuario();
        else
            close();
    }
}

void TfrmPrincipal::FormKeyPress(QChar& key)
{
    if (key == QChar(13)) {
        // Enter moves to the next control instead of reaching the box. Emptying the character
        // tells previewKey that the key is used up.
        key = QChar();
        TServicos::SelectNextControl(this);
    }
}

// Returning true uses the key up, returning false lets it go on to the control. The steps run in a
// fixed order: Enter on a button, then FormKeyDown, then FormKeyPress for keys that carry a
// character.
bool TfrmPrincipal::previewKey(QWidget* receiver, QKeyEvent* event)
{
    Q_UNUSED(receiver);
    // Tab belongs to the focus handling; Enter on a button presses the button.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    // Held weakly, so that it turns null if the focused control is destroyed.
    QPointer<QWidget> focus = focusWidget();
    if (isEnter(event) && focus) {
        if (auto* button = qobject_cast<QPushButton*>(focus.data())) {
            // Enter on a disabled button is used up as well; otherwise it would go on to
            // FormKeyPress and move the focus.
            if (button->isEnabled())
                button->click();
            return true;
        }
    }

    // FormKeyDown can close the window and so perhaps end its life. The weak pointer is tested
    // before isVisible, which would otherwise be called on a destroyed object.
    QPointer<TfrmPrincipal> self(this);
    int key = event->key();
    const bool completed = Guard::run([&] { FormKeyDown(key, event->modifiers()); });
    if (!self || !isVisible())
        return true;
    // A handler that did not complete, or that set the key to 0, ends the key here, so nothing is
    // typed into a box after an error message.
    if (!completed || key == 0)
        return true;

    QChar typed = keyPressChar(event);
    // A key without a character goes straight on to the control.
    if (typed.isNull())
        return false;
    const QChar original = typed;
    Guard::run([&] { FormKeyPress(typed); });
    // Only a changed character is used up: Enter comes back empty from FormKeyPress and stops
    // here, while a digit comes back as it was and reaches the box.
    return typed != original;
}

// ---------------------------------------------------------------------------------------------
// Exits and entries of the boxes.

void TfrmPrincipal::connectExit(QWidget* box, void (TfrmPrincipal::*handler)())
{
    // The map holds one handler for each box, so connecting a second one would replace the first.
    m_onExit.insert(box, handler);
    box->installEventFilter(this);
}

void TfrmPrincipal::connectEnter(QWidget* box, void (TfrmPrincipal::*handler)())
{
    m_onEnter.insert(box, handler);
    // A box may have an exit and an entry handler at once: Qt keeps a filter installed twice on
    // the same object only once, so neither would run double.
    box->installEventFilter(this);
}

bool TfrmPrincipal::eventFilter(QObject* watched, QEvent* event)
{
    const bool out = event->type() == QEvent::FocusOut;
    const bool in = event->type() == QEvent::FocusIn;
    // The focus changes that focusMovedInside rejects run no handler. For the others the direction
    // picks the map, and a box without an entry in that map is passed over.
    if ((out || in) && focusMovedInside(event)) {
        const auto& handlers = out ? m_onExit : m_onEnter;
        const auto it = handlers.constFind(watched);
        if (it != handlers.constEnd()) {
            const auto handler = it.value();
            Guard::run([&] { (this->*handler)(); });
        }
    }
    // The event goes on whatever the handler did, because the box needs its own focus events for
    // its cursor and for finishing the input.
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The call desk.

void TfrmPrincipal::edtTelefoneChange()
{
    // Seven digits only wait; the eighth starts the look-up, and each later change that leaves
    // eight or more starts it again.
    if (edtTelefone->text().size() < 8)
        return;
    BuscaClienteTelefone();
    if (DMBUSCA->CdsConsultaCliente->IsEmpty()) {
        const Msg::Answer answer = Msg::Question(QStringLiteral("Cadastro"),
            QStringLiteral("Cliente não cadastrado ,gostaria de cadastra-lo agora ?"));
        if (answer == Msg::Answer::Yes)
            AbreForm<TfrmCliente>(frmCliente, -1);
        else
            LimpaTela();
    }
}

void TfrmPrincipal::BuscaClienteTelefone()
{
    TCliente cliente;
    BuscaCliente(edtTelefone->text(), cliente);
    // Whether a customer exists is read from the rows of the look-up and not from the texts in
    // cliente. edtTelefoneChange asks the same data set afterwards, so nothing in between may
    // reopen it.
    const bool found = !DMBUSCA->CdsConsultaCliente->IsEmpty();
    // Remembers the number for which a customer was found. If the clerk then deletes a digit and
    // seven are left, no new look-up runs; the box differs from this text, and btnRegistraPDClick
    // refuses the order.
    m_telefoneCliente = found ? edtTelefone->text() : QString();
    // The panel keeps what it shows, and so the ids chosen for it: a new call starts from nothing
    // only after "&Limpar", "&Cancela" or a registration answered Yes.

    edtNome->setText(cliente.nome);
    EdtLogradouro->setText(cliente.logradouro);
    edtNome_logradouro->setText(cliente.nome_logradouro);
    edtNumero->setText(cliente.numero);
    edtComplemento->setText(cliente.complemento);
    edtAntiga->setText(cliente.antiga);
    edtBairro->setText(cliente.bairro);
    edtCidade->setText(cliente.cidade);
    edtUF->setText(cliente.uf);
    edtCep->setText(cliente.cep);
    edtCategoriaTelefone->setText(cliente.categoria_telefone);
    edtPontoReferencia->setText(cliente.ponto_Referencia);
    edtPonto->setText(cliente.PONTO);
    edtTotalChamadas->setText(QString::number(cliente.CHAMADAS));

    btnAtualizar->show();
    btnLimpar->show();
    // Without a customer neither the last orders are read nor the panel opened; edtTelefoneChange
    // then offers the registration.
    if (!found)
        return;

    grdPedido->show();
    TClientDataSet* ultimos = DMBUSCA->CdslistaUltimos10pedidos;
    ultimos->Close();
    // The number is an integer parameter here, hence the conversion of the text.
    ultimos->ParamByName(QStringLiteral("pTelefone")).setAsInteger(StrToInt(edtTelefone->text()));
    ultimos->Open();

    pnPedido->show();
    // The focus goes to the caller's name. Leaving that box empty makes edtSolicitanteExit put in
    // the customer's name.
    edtSolicitante->setFocus();
}

void TfrmPrincipal::edtSolicitanteExit()
{
    if (edtSolicitante->text().isEmpty())
        edtSolicitante->setText(edtNome->text());
}

void TfrmPrincipal::cbbEnderecopDExit()
{
    // An empty pick-up box means the customer's own address. Street, id, house number, complement
    // and former number are taken over together, so that the order does not mix two addresses.
    if (cbbEnderecopD->currentText().isEmpty()) {
        cbbEnderecopD->setEditText(edtNome_logradouro->text());
        IdLogradouroPedido = IdLogradouroCliente;
        // Read back from the box and not from the source, because resolveOrderIds later compares
        // with what the box shows.
        m_ruaPedido = cbbEnderecopD->currentText();
        // The customer's complement and former number may be longer than the order's columns:
        // shown whole, refused at the registration, never cut.
        FormUtils::setWholeText(edtnumeropd, edtNumero->text());
        FormUtils::setWholeText(edtComplementoPD, edtComplemento->text());
        FormUtils::setWholeText(edtAntigaPd, edtAntiga->text());
        return;
    }
    const int item = selectedItem(cbbEnderecopD);
    // A text that is no entry of the list changes nothing here. It differs from m_ruaPedido, so at
    // the registration resolveOrderIds searches for it and refuses the order if it finds nothing.
    if (item < 0)
        return;
    TClientDataSet* ruas = DMBUSCA->CdsListaRuabairro;
    if (ruas->Locate(QStringLiteral("RuaBairro"), cbbEnderecopD->itemText(item),
                     LocateOption::CaseInsensitive | LocateOption::PartialKey)) {
        IdLogradouroPedido = int(ruas->FieldByName(QStringLiteral("id_logradouro")).AsInteger());
        m_ruaPedido = cbbEnderecopD->currentText();
    }
}

void TfrmPrincipal::cbbDestinoExit()
{
    if (cbbDestino->currentText().isEmpty()) {
        cbbDestino->setEditText(QStringLiteral("Não Informado"));
        edtTrajeto->setText(QStringLiteral("não informado"));
        edtValorDia->setText(Money().toPlainString());
        edtValornoite->setText(Money().toPlainString());
        // Setting the route's text has just shown the list through edtTrajetoChange, so it can be
        // hidden only after that. The same order holds at the end of this method.
        lstTrajeto->hide();
        // No destination: the order goes without destination and route.
        IdDestinoPedido = 0;
        IdTrajetoPedido = 0;
        m_destinoPedido.clear();
        m_trajetoPedido.clear();
        return;
    }
    const int item = selectedItem(cbbDestino);
    if (item < 0)
        return;
    TClientDataSet* bairros = DMBUSCA->CdsListaBairro;
    if (!bairros->Locate(QStringLiteral("bairro"), cbbDestino->itemText(item),
                         LocateOption::CaseInsensitive | LocateOption::PartialKey))
        return;
    const QString destino = bairros->FieldByName(QStringLiteral("bairro")).AsString();
    // The spelling of the list replaces the typed one and is also what m_destinoPedido keeps, so
    // the comparison in resolveOrderIds holds even if the clerk typed in another case.
    cbbDestino->setEditText(destino);
    IdDestinoPedido = int(bairros->FieldByName(QStringLiteral("id_bairro")).AsInteger());
    m_destinoPedido = destino;
    // The route is proposed as origin and destination: with CENTRO in edtBairro and PLANALTO
    // chosen, the box gets CENTRO/PLANALTO. That text selects the first route found to begin with
    // it; its id and fares are taken when the route box is left.
    edtTrajeto->setText(edtBairro->text() + QLatin1Char('/') + destino);
    lstTrajeto->hide();
}

void TfrmPrincipal::edtTrajetoChange()
{
    const QString text = edtTrajeto->text();
    lstTrajeto->setVisible(!text.isEmpty());
    // With three routes the rows are tried as 1, 2, 0. An empty list gives n = 0, the loop does
    // not run, and k % n is never computed with a zero divisor.
    const int n = lstTrajeto->count();
    // From the second line to the end, then the first.
    for (int k = 1; k <= n; ++k) {
        const int i = k % n;
        // An empty text is the beginning of any route, so clearing the box also selects a row. For
        // that reason edtTrajetoExit tests for the empty text before it looks at the selection.
        // When no route matches, the earlier selection stays.
        if (lstTrajeto->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
            lstTrajeto->setCurrentRow(i);
            return;
        }
    }
}

void TfrmPrincipal::edtTrajetoExit()
{
    const QString text = edtTrajeto->text();
    QListWidgetItem* item = lstTrajeto->currentRow() >= 0 ? lstTrajeto->currentItem() : nullptr;
    // Only a route that the box designates: a route still selected from an earlier order (after
    // "não informado", or a text no route begins with) is not taken.
    if (text.isEmpty() || !item || !item->text().startsWith(text, Qt::CaseInsensitive)) {
        IdTrajetoPedido = 0;
        m_trajetoPedido.clear();
        return;
    }
    TClientDataSet* trajetos = DMBUSCA->CdsListaTrajeto;
    if (!trajetos->Locate(QStringLiteral("Trajeto"), item->text(),
                          LocateOption::CaseInsensitive | LocateOption::PartialKey))
        return;
    edtTrajeto->setText(trajetos->FieldByName(QStringLiteral("Trajeto")).AsString());
    // The id is stored after the text because setText runs the change handlers, and one of them
    // resets the id when the text is empty.
    IdTrajetoPedido = int(trajetos->FieldByName(QStringLiteral("id_Trajeto")).AsInteger());
    m_trajetoPedido = edtTrajeto->text();
    // edtValorDia is also the box from which typedFare reads the amount of the order.
    edtValorDia->setText(trajetos->FieldByName(QStringLiteral("valorDia")).AsMoney().toPlainString());
    edtValornoite->setText(trajetos->FieldByName(QStringLiteral("valorNoite")).AsMoney().toPlainString());
    // Hidden last, since setting the text above has shown the list again.
    lstTrajeto->hide();
}

void TfrmPrincipal::cbbMotoqueiroEnter()
{
    // The riders on duty are read again each time the box is entered, and fillCombo keeps a number
    // that was already typed.
    fillCombo(cbbMotoqueiro, takeLines(ListaMotoqueirosPlantao()));
}

void TfrmPrincipal::btnRegistraPDClick()
{
    // An order belongs to the customer the last look-up found under the number in the box.
    if (m_telefoneCliente.isEmpty() || edtTelefone->text() != m_telefoneCliente)
        throw Exception(QStringLiteral("Pedido não registrado: nenhum cliente foi encontrado para o telefone informado."));
    // The ids, the fare and the rider are checked before the question, so the clerk is not asked
    // to confirm an order that one of them would stop. The fare's value is dropped here; the call
    // serves only to throw on a bad amount.
    resolveOrderIds();
    typedFare();
    checkRider();

    // Either answer registers the order. Yes confirms it and clears the desk for the next call. No
    // keeps the customer and the panel and empties only the rider box, ready for a further order
    // with another rider.
    const Msg::Answer answer = Msg::Question(QStringLiteral("Pedido"),
        QStringLiteral("Todos os dados necessários estão corretos você gostaria de fechar o pedido agora?"));
    if (answer == Msg::Answer::Yes) {
        RegistraPedido();
        Msg::Box(QString(), QStringLiteral("Pedido do cliente cadastrado com sucesso!"), Msg::Buttons::Ok,
                 Msg::Icon::Information);
        LimpaTela();
    } else {
        RegistraPedido();
        cbbMotoqueiro->setEditText(QString());
        cbbMotoqueiro->setFocus();
    }
}

void TfrmPrincipal::RegistraPedido()
{
    TSQLStoredProc* proc = DMBUSCA->proc_Cadpedido;
    // A text longer than its column is refused, naming the box, before anything is sent.
    FormUtils::checkColumnLengths({{edtSolicitante, QStringLiteral("Solicitante")}, {edtnumeropd, QStringLiteral("Nº")},
                                   {edtComplementoPD, QStringLiteral("Complemento")}, {edtAntigaPd, QStringLiteral("Antiga")},
                                   {cbbMotoqueiro, QStringLiteral("Moto")}, {edtOBSpd, QStringLiteral("OBS")}});
    // Every value is converted before the first parameter is set: a box that does not convert
    // stops the registration before anything is sent.
    resolveOrderIds();
    // The checks made before the question are repeated, because this method sends the values and
    // must not rely on its caller having made them.
    checkRider();
    const int telefone = StrToInt(edtTelefone->text());
    const Money valor = typedFare();
    // The parameters go by position, 0 to 13, and have to follow the order of the procedure's
    // arguments; one inserted in the middle shifts those behind it.
    proc->Params(0).setAsInteger(telefone);
    proc->Params(1).setAsString(edtSolicitante->text());
    proc->Params(2).setAsInteger(IdLogradouroPedido);
    proc->Params(3).setAsString(edtnumeropd->text());
    proc->Params(4).setAsString(edtComplementoPD->text());
    proc->Params(5).setAsString(edtAntigaPd->text());
    // The neighbourhood here and the category further down are ids of the customer and have no box
    // in the panel. The comparison of the telephone in btnRegistraPDClick ties them to the number
    // being sent.
    proc->Params(6).setAsInteger(IdBairroCliente);
    proc->Params(7).setAsInteger(IdDestinoPedido);
    proc->Params(8).setAsInteger(IdTrajetoPedido);
    proc->Params(9).setAsMoney(valor);
    proc->Params(10).setAsString(cbbMotoqueiro->currentText());
    proc->Params(11).setAsInteger(IdCategoriaCliente);
    proc->Params(12).setAsInteger(IdUsuarioLogado);
    proc->Params(13).setAsString(edtOBSpd->text());
    proc->ExecProc();
}

void TfrmPrincipal::checkRider() const
{
    // A rider number, on duty or typed, or no rider at all.
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    // The pattern accepts an empty text, which is an order without a rider: 12 passes, 12A is
    // refused.
    if (!digits.match(cbbMotoqueiro->currentText()).hasMatch())
        throw Exception(QStringLiteral("Moto: informe o número do motoqueiro, só com algarismos."));
}

Money TfrmPrincipal::typedFare() const
{
    // The amount of the order: 0 for a courtesy ride, never below; cents as typed.
    return TypedAmount(QStringLiteral("Dia"), edtValorDia->text(), AmountRule{false, false});
}

void TfrmPrincipal::LimpaTela()
{
    // Clearing a box runs its change handler. For the telephone, edtTelefoneChange stops at its
    // length test; for the route, edtTrajetoChange hides the list.
    for (QLineEdit* e : m_edits)
        e->clear();
    grdPedido->hide();
    pnPedido->hide();
    edtTelefone->setFocus();
    cbbMotoqueiro->setEditText(QString());
    cbbEnderecopD->setEditText(QString());
    cbbDestino->setEditText(QString());
    btnLimpar->hide();
    btnAtualizar->hide();
    // The next call starts from nothing.
    m_telefoneCliente.clear();
    // The handlers of the emptied boxes reset an id only when a text really changes. A box that
    // was already empty reports nothing, so the ids and their texts are reset here in any case.
    IdLogradouroPedido = 0;
    IdDestinoPedido = 0;
    IdTrajetoPedido = 0;
    m_ruaPedido.clear();
    m_destinoPedido.clear();
    m_trajetoPedido.clear();
}

namespace {

// The id of the row of a list whose column holds the text (ignoring case); -1 when none does.
int idInList(TClientDataSet* list, const QString& column, const QString& idColumn, const QString& text)
{
    // A list that is still closed is opened first, as Locate needs its rows.
    if (!list->Active())
        list->Open();
    // The whole text has to match, without regard to case: centro finds CENTRO, but CENT does not.
    // The exit handlers search with PartialKey, this last check does not.
    if (!list->Locate(column, text, LocateOption::CaseInsensitive))
        return -1;
    return int(list->FieldByName(idColumn).AsInteger());
}

} // namespace

void TfrmPrincipal::resolveOrderIds()
{
    // Each box stores what it shows: the id chosen for its very text, the row of its list that
    // holds the text, or nothing for an empty box (and for the destination left out).
    struct Box {
        QString text;
        // Points to the global that takes the result, so that the closing loop can write through
        // the table; chosenFor does the same for the text.
        int* id;
        QString* chosenFor;
        // Empty for the street, which has no such text; the destination and the route use the
        // words that cbbDestinoExit writes.
        QString noneText;          // the text that stands for no choice
        TClientDataSet* list;
        const char* column;
        const char* idColumn;
        const char* label;
        const char* listName;
    };
    const Box boxes[] = {
        {cbbEnderecopD->currentText(), &IdLogradouroPedido, &m_ruaPedido, QString(), DMBUSCA->CdsListaRuabairro,
         "RuaBairro", "id_logradouro", "Endereço", "logradouros"},
        {cbbDestino->currentText(), &IdDestinoPedido, &m_destinoPedido, QStringLiteral("Não Informado"),
         DMBUSCA->CdsListaBairro, "bairro", "id_bairro", "Destino", "bairros"},
        {edtTrajeto->text(), &IdTrajetoPedido, &m_trajetoPedido, QStringLiteral("não informado"),
         DMBUSCA->CdsListaTrajeto, "Trajeto", "id_Trajeto", "Trajeto", "trajetos"},
    };
    // The results wait here until all three boxes are settled. If one is refused, the ids and
    // texts of the others stay as they were.
    int resolved[std::size(boxes)];
    for (size_t i = 0; i < std::size(boxes); ++i) {
        const Box& b = boxes[i];
        // Suppose the destination was chosen as CENTRO with id 7. If the box still shows CENTRO,
        // the result is 7 without a search; PLANALTO typed over it is searched in the list; "Não
        // Informado" or an empty box gives 0.
        if (b.text.isEmpty() || (!b.noneText.isEmpty() && b.text.compare(b.noneText, Qt::CaseInsensitive) == 0))
            resolved[i] = 0;
        else if (b.text == *b.chosenFor)
            resolved[i] = *b.id;
        else
            resolved[i] = idInList(b.list, QLatin1String(b.column), QLatin1String(b.idColumn), b.text);
        // Only idInList gives -1, for a text that its list does not hold. The message names the
        // box and its text so that the clerk can correct it.
        if (resolved[i] < 0)
            throw Exception(QStringLiteral("Pedido não registrado: o %1 \"%2\" não está na lista de %3.")
                                .arg(QString::fromUtf8(b.label), b.text, QLatin1String(b.listName)));
    }
    // Reached only when no box was refused. Storing the texts beside the ids lets the second call,
    // from RegistraPedido, take the ids without searching again.
    for (size_t i = 0; i < std::size(boxes); ++i) {
        *boxes[i].id = resolved[i];
        *boxes[i].chosenFor = boxes[i].text;
    }
}

void TfrmPrincipal::btnLimparClick() { LimpaTela(); }
void TfrmPrincipal::btnCancelaPDClick() { LimpaTela(); }
void TfrmPrincipal::btnAtualizarClick() { AbreForm<TfrmCliente>(frmCliente, 0); }

// ---------------------------------------------------------------------------------------------
// The menu's screens. A screen that does not exist yet in this program opens nothing.

void TfrmPrincipal::ac_CadastroExecute() { AbreForm<TfrmCliente>(frmCliente, 0); }
// The second argument is the page on which the customer form opens: 0 new, 1 filter, 2 address, 3
// name, 4 list. A change of that form's page order has to be repeated here.
void TfrmPrincipal::ac_NomeClieneExecute() { AbreForm<TfrmCliente>(frmCliente, 3); }
void TfrmPrincipal::ac_filtraclienteExecute() { AbreForm<TfrmCliente>(frmCliente, 1); }
void TfrmPrincipal::ac_enderclienteExecute() { AbreForm<TfrmCliente>(frmCliente, 2); }
void TfrmPrincipal::ac_listaclienteExecute() { AbreForm<TfrmCliente>(frmCliente, 4); }

// The contact book was never built: the entry opens nothing.
void TfrmPrincipal::ac_AgendaExecute() {}

// The day's cash report: the open register's movements, read again, printed by the finance project.
void TfrmPrincipal::ac_ConsultaCaixaExecute()
{
    DmFinanceiro->cdsCaixaPlantao->Close();
    DmFinanceiro->cdsCaixaPlantao->Open();
    DmFinanceiro->rvFinanceiro->ExecuteReport(QStringLiteral("rptCaixaDia"));
}

// The screens from here on are opened with -1, as none of these calls picks a page.
void TfrmPrincipal::ac_MotoqueiroExecute() { AbreForm(frmCadMotoqueiro, -1); }
void TfrmPrincipal::ac_LogradouroExecute() { AbreForm(frmCadLogradouro, -1); }
void TfrmPrincipal::ac_BairroExecute() { AbreForm(frmCadbairro, -1); }
void TfrmPrincipal::ac_MotoqueiroesperaExecute() { AbreForm(frmAguardaVaga, -1); }
void TfrmPrincipal::ac_ReclamacaoClienteExecute() { AbreForm(frmReclamacaoCliente, -1); }
void TfrmPrincipal::ac_cmovimento100CorridasExecute() { AbreForm(frmMovimentoCorridas, -1); }
void TfrmPrincipal::ac_CCorridasDataExecute() { AbreForm(frmpedidodata, -1); }
void TfrmPrincipal::ac_datasExecute() { AbreForm(frmpedidodatas, -1); }
void TfrmPrincipal::ac_cCorridasMesExecute() { AbreForm(frmCorridasMes, -1); }
void TfrmPrincipal::ac_relcorridasmesExecute() { AbreForm(frmtotalPedidodiames, -1); }
void TfrmPrincipal::ac_cBairroExecute() { AbreForm(frmRelBairroTurno, -1); }
// The orders screen triggers this action through its object name, ac_Turnoedata, for its own
// "Consulta". Renaming the action would silently disable that button.
void TfrmPrincipal::ac_TurnoedataExecute() { AbreForm(frmconsultaPedido, -1); }
#ifndef ZELVORA_EARLY_BUILD
// The form, its row in the menu table and this handler are compiled under the same condition, and
// the three have to change together.
void TfrmPrincipal::ac_CorteziaExecute() { AbreForm(frmCortezia, -1); }
#endif
void TfrmPrincipal::ac_cTrajetoExecute() { AbreForm(frmTrajeto, -1); }
// The popup of the orders screen runs this action and ac_Consultaruasantigas by name, so both
// names are used outside this window too.
void TfrmPrincipal::ac_ondechamarExecute() { AbreForm(frmOndechamar, -1); }
void TfrmPrincipal::ac_ConsultaruasantigasExecute() { AbreForm(frmConsultaRuasAntigas, -1); }
void TfrmPrincipal::ac_AntigoBancoExecute() { AbreForm(frmAntigoBanco, -1); }
void TfrmPrincipal::ac_locacoes_motoqueiroExecute() { AbreForm(frmMovimentoLocacaoMotoqueiro, -1); }
void TfrmPrincipal::ac_MotosemfotoExecute() { AbreForm(frmMotosemfoto, -1); }
void TfrmPrincipal::ac_MTurnoExecute() { AbreForm(frmRelTurnoMotoqueiro, -1); }
void TfrmPrincipal::ac_MExtratoExecute() { AbreForm(frmextratoMotoqueiro, -1); }
void TfrmPrincipal::ac_MnaoTrabalhandoExecute() { AbreForm(frmMotoqueiroAusente, -1); }
void TfrmPrincipal::ac_caixamesExecute() { AbreForm(frmfaturamentoMes, -1); }
void TfrmPrincipal::ac_caixaanoExecute() { AbreForm(frmMovimentacaoMensalcaixa, -1); }
void TfrmPrincipal::ac_REstatisticasExecute() { AbreForm(frmRelestatisticas, -1); }
void TfrmPrincipal::ac_locacaodatasExecute() { AbreForm(frmLocacaoAnterior, -1); }
void TfrmPrincipal::ac_locacoesRadioExecute() { AbreForm(frmLocacoesRadio, -1); }
void TfrmPrincipal::ac_rdLocarExecute() { AbreForm(frmRadioLocar, -1); }
void TfrmPrincipal::ac_RddevolverExecute() { AbreForm(frmRadioDevolucao, -1); }
void TfrmPrincipal::ac_CaixaUltimas24hsExecute() { AbreForm(frmcaixaGrid, -1); }
void TfrmPrincipal::ac_FechacaixaExecute() { AbreForm(frmfechacaixa, -1); }
void TfrmPrincipal::ac_resumoCaixaAbertoExecute() { AbreForm(frmDetalhesCaixa, -1); }
void TfrmPrincipal::ac_caixaPlantaoExecute() { AbreForm(frmCaixaPlantao, -1); }
void TfrmPrincipal::ac_RecebimentoAvusoExecute() { AbreForm(frmPagamentoavulso, -1); }
void TfrmPrincipal::ac_valefuncionarioExecute() { AbreForm(frmvalefuncionario, -1); }
void TfrmPrincipal::ac_ConsultaUltimosCaixasExecute() { AbreForm(frmCaixaNumero, -1); }
void TfrmPrincipal::ac_saidascaixaExecute() { AbreForm(frmsaidascaixa, -1); }
void TfrmPrincipal::ac_ParceirosRadioExecute() { AbreForm(frmParceirosRadio, -1); }
#ifndef ZELVORA_EARLY_BUILD
// Compiled under the same condition as its row in the menu table, which takes the address of this
// method.
void TfrmPrincipal::ac_ConsultaValeFuncionarioExecute() { AbreForm(frmRelValeFuncionario, -1); }
#endif
void TfrmPrincipal::ac_adminMotoqueiroExecute() { AbreForm(frmManutencaomotoqueiro, -1); }
void TfrmPrincipal::ac_BackupExecute() { AbreForm(frmbackup, -1); }
void TfrmPrincipal::ac_LancamensalidadeExecute() { AbreForm(frmLancaMensalidadeMotoqueiro, -1); }
void TfrmPrincipal::ac_lancamovindividualExecute() { AbreForm(frmLancamentoMotoqueiro, -1); }
void TfrmPrincipal::ac_ReciboconvenioExecute() { AbreForm(frmRecibo, -1); }
