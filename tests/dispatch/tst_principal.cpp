// The main window over the sample data, driven through its keys: the start-up with the open cash
// register, the menu by access level, the guard on the open register at every key, the radio list,
// and the road of a call from the telephone number to the stored order.
#include "core/ubusca.h"
#include "core/udmbusca.h"
#include "core/udmfinanceiro.h"
#include "core/ufrmlogin.h"
#include "dispatch/ufrmcliente.h"
#include "dispatch/ufrmmovimentocorridas.h"
#include "dispatch/ufrmprincipal.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"
#include "support/desk.h"
#include "support/faults.h"
#include "support/gui.h"
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using Gui::press;
using Msg::Answer;

namespace {

// The three blanks at the end belong to the expected text. The tests append a carriage return
// (character 13) and the operator's name and compare the whole message, so trimming this string
// breaks them.
const QString kNovoCaixa = QStringLiteral("Um novo caixa foi aberto para o usuario   ");
// Compared in full with the text of the Yes/No box that the key guard shows.
const QString kSemCaixa = QStringLiteral(
    "Não existe nenhum caixa aberto no momento, você gostaria de abrir um caixa com seu usuario logado ?");
const QString kFecharPedido = QStringLiteral(
    "Todos os dados necessários estão corretos você gostaria de fechar o pedido agora?");
const QString kSucesso = QStringLiteral("Pedido do cliente cadastrado com sucesso!");
const QString kNaoCadastrado = QStringLiteral("Cliente não cadastrado ,gostaria de cadastra-lo agora ?");
const QString kMaria = QStringLiteral("35210101");   // sample customer: CENTRO, street 1, category 1
const QString kJoao = QStringLiteral("99871234");    // sample customer: JARDIM DAS ACACIAS, street 4
// Eight digits like the two numbers above, but no customer of the sample data has it, so its last
// digit leads to the question of registering a customer.
const QString kSemCliente = QStringLiteral("35290000");

// The stored order, column by column.
struct Order {
    // The ids and the fare start at -1 while storedOrders() reads a NULL column as 0. A field left
    // at -1 was therefore not filled from a row, and 0 means the order names nothing there. The
    // fare is held in cents.
    qint64 telefone = 0;
    QString solicitante;
    qint64 idLogradouro = -1;
    QString numero, complemento, antiga;
    qint64 idBairro = -1, idDestino = -1, idTrajeto = -1;
    qint64 valor = -1;
    QString motoqueiro;
    qint64 idCategoria = -1, idUsuario = -1;
    QString obs;
    QDateTime datacad;
};

} // namespace

// Qt Test runs init() and cleanup() around each data row, so each row gets a fresh fixture, a
// fresh set of operators and its own window. The tests drive the window through focus and key
// presses, then compare three things: the boxes, the messages recorded by the fixture and the rows
// in the database. The ids of the open register and of the order being typed are program-wide
// variables, so a test can also preset them.
class TestPrincipal : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    // Declared after the fixture, so the window is destroyed before it even where cleanup() does
    // not get that far.
    std::unique_ptr<TfrmPrincipal> w;
    // Id of the operator that init() adds first. Registers and orders made under the default login
    // must carry it.
    int ana = 0;

    // Direct access to the test database, past the program's own datasets. A change made through
    // it stands for one made at another desk: rows the program has already read stay as they were.
    Database& db() { return f->db.db(); }
    // Gives the first column of the first row. A NULL, such as MAX over no rows, and an empty
    // result both come out as 0.
    qint64 count(const QString& sql, const SqlParams& p = {}) {
        return db().query(sql, p).rows.value(0).value(0).toLongLong();
    }

    // The window as the program starts it: created, logged in, shown maximised and active.
    bool start(const QString& login = QStringLiteral("ana"), const QString& senha = QStringLiteral("segredo")) {
        // The window has to exist before the login, and it is kept in the member so that the
        // helpers and cleanup() can reach it. A test that needs another access level passes its
        // own login and password.
        w = std::make_unique<TfrmPrincipal>();
        // As the program runs it: an error escaping the creation is shown and ends the program.
        return Desk::start(*w, login, senha);
    }

    // The sample data holds ten orders, so the default condition picks those the test itself
    // stored. The condition is pasted into the SQL as it stands, so pass text written in the test.
    // Rows come in the order of their ids, which lets a test take stored[0] as the earlier order.
    QList<Order> storedOrders(const QString& where = QStringLiteral("id_pedido > 10")) {
        const ResultSet rs = db().query(QStringLiteral(
            "SELECT telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, "
            "id_trajeto, valor, id_motoqueiro, id_categoria, id_usuario, obs, datacad FROM pedido WHERE ")
            + where + QStringLiteral(" ORDER BY id_pedido"));
        QList<Order> out;
        for (int r = 0; r < rs.rows.size(); ++r) {
            // Reads a column of the current row by name, so the order of the columns in the SELECT
            // does not matter here.
            auto v = [&](const char* c) { return rs.value(r, QLatin1String(c)); };
            Order p;
            p.telefone = v("telefone").toLongLong();
            p.solicitante = v("solicitante").toString();
            // NULL becomes 0 here and for the other ids below. A test that expects 0 therefore
            // accepts both an empty column and a stored zero.
            p.idLogradouro = v("id_logradouro").isNull() ? 0 : v("id_logradouro").toLongLong();
            p.numero = v("numero").toString();
            p.complemento = v("complemento").toString();
            p.antiga = v("antiga").toString();
            p.idBairro = v("id_bairro").isNull() ? 0 : v("id_bairro").toLongLong();
            p.idDestino = v("id_destino").isNull() ? 0 : v("id_destino").toLongLong();
            p.idTrajeto = v("id_trajeto").isNull() ? 0 : v("id_trajeto").toLongLong();
            // Money is compared as whole cents to keep rounding out of it: a fare of 7,00 reads as
            // 700.
            p.valor = dbvalue::toMoney(v("valor")).cents();
            p.motoqueiro = v("id_motoqueiro").toString();
            p.idCategoria = v("id_categoria").isNull() ? 0 : v("id_categoria").toLongLong();
            p.idUsuario = v("id_usuario").isNull() ? 0 : v("id_usuario").toLongLong();
            p.obs = v("obs").toString();
            p.datacad = dbvalue::toDateTime(v("datacad"));
            out << p;
        }
        return out;
    }

    // Types the number and answers the look-up; the focus then is in the requester box.
    void call(const QString& telefone) {
        // The digits go to whatever has the focus, so the box must take it first. No Enter
        // follows, because the eighth digit starts the look-up by itself. With fewer digits
        // nothing is looked up and the focus stays here.
        w->edtTelefone->setFocus();
        Gui::type(w.get(), telefone);
    }
    // The whole panel with Enter alone, up to the focus on "&Registra".
    void fillPanelWithEnter(const QString& destino, const QString& moto, const QString& obs) {
        // Needs a call() that found a customer, since the walk begins in the requester box. A
        // QCOMPARE that fails in here returns from this helper, not from the test that called it;
        // the failure is recorded, but the caller's next lines still run.
        QCOMPARE(w->focusWidget(), w->edtSolicitante);
        press(w.get(), Qt::Key_Return);                     // requester: the customer's name
        QCOMPARE(w->focusWidget(), w->cbbEnderecopD);
        press(w.get(), Qt::Key_Return);                     // pick-up: the customer's address
        QCOMPARE(w->focusWidget(), w->edtnumeropd);
        // Two presses pass the number and the complement. The pick-up step has already filled both
        // from the customer's address, so nothing is typed.
        press(w.get(), Qt::Key_Return);
        press(w.get(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->edtAntigaPd);
        press(w.get(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->cbbDestino);
        // The text is typed in full instead of being picked from the list. The Enter after it has
        // to find the destination by its name before a route can be built.
        Gui::type(w.get(), destino);
        press(w.get(), Qt::Key_Return);                     // builds and selects the route
        QCOMPARE(w->focusWidget(), w->edtTrajeto);
        press(w.get(), Qt::Key_Return);                     // takes the route's fares
        QCOMPARE(w->focusWidget(), w->edtValorDia);
        // The two fares taken from the route are accepted as they stand, first the day fare and
        // then the night fare.
        press(w.get(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->edtValornoite);
        press(w.get(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->cbbMotoqueiro);
        // The rider's number is typed into the editable box. It may be one that the list does not
        // offer.
        Gui::type(w.get(), moto);
        press(w.get(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->edtOBSpd);
        Gui::type(w.get(), obs);
        press(w.get(), Qt::Key_Return);
        // The walk stops with the focus on the button and nothing registered. The caller can still
        // script the answer to the question before pressing Enter once more.
        QCOMPARE(w->focusWidget(), w->btnRegistraPD);
    }
    // The three ids of the order being typed.
    QList<int> ids() const { return {IdLogradouroPedido, IdDestinoPedido, IdTrajetoPedido}; }

    // The title must match to the letter, with its ampersand and any blank at the end, as in
    // "&Utilitarios ". The texts come back in menu order without the hidden entries, so one
    // comparison checks wording, order and visibility together.
    QStringList menuTexts(const QString& title) const {
        for (QAction* m : w->ActionMainMenuBar1->actions())
            if (m->text() == title && m->menu()) {
                QStringList out;
                for (QAction* a : m->menu()->actions())
                    if (a->isVisible()) out << a->text();
                return out;
            }
        // A missing menu gives a list with one telling entry. The comparison in the test then
        // fails with the title in its output, where an empty list could pass for a menu without
        // visible entries.
        return {QStringLiteral("<no menu %1>").arg(title)};
    }

private slots:
    // The session is reset before the fixture is built, so no login or register of the test before
    // carries over. The operators are added before any window exists, because start() logs in with
    // one of them.
    void init() {
        Desk::resetSession();
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        ana = Desk::addOperator(f->db);
        // These three cover access levels 1, 2 and 7 next to the default operator's level 3. Level
        // 7 shows what happens with a level that has no rule of its own.
        f->db.addOperator(QStringLiteral("bia"), QStringLiteral("Bia Souza"), QStringLiteral("1"), QStringLiteral("senha1"));
        f->db.addOperator(QStringLiteral("gil"), QStringLiteral("Gil Ramos"), QStringLiteral("2"), QStringLiteral("senha2"));
        f->db.addOperator(QStringLiteral("ivo"), QStringLiteral("Ivo Level"), QStringLiteral("7"), QStringLiteral("senha7"));
        // The datasets keep the rows of the data modules' loading: the registers are read again.
        DmFinanceiro->cdsfechacaixa->Close();
    }
    // The window goes first, while the database and the message recorder it uses still exist. The
    // global pointer to it is then cleared so that nothing reaches a destroyed window. The
    // recorder's own findings are checked before the fixture that holds them is released.
    void cleanup() {
        w.reset();
        frmPrincipal = nullptr;
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
    }

    // ------------------------------------------------------------------ start-up

    void startUpOpensARegisterOnlyWhenNoneIsOpen_data() {
        QTest::addColumn<QStringList>("openedBefore");   // open registers before the start: operator logins
        QTest::addColumn<bool>("opens");
        // The registers are opened at another desk after this one read the open registers (none).
        QTest::addColumn<bool>("afterTheRead");
        // An empty list of earlier registers is the one case in which the start-up has to open a
        // register itself.
        QTest::newRow("none open: one is opened for the operator") << QStringList() << true << false;
        QTest::newRow("one open by another operator is used") << QStringList{QStringLiteral("BIA")} << false << false;
        // The registers are inserted in the order of the list, so the one of GIL gets the highest
        // id and is the one expected to be used.
        QTest::newRow("several open: the newest is used") << QStringList{QStringLiteral("BIA"), QStringLiteral("GIL")} << false << false;
        QTest::newRow("opened at another desk after the read: used, no new one")
            << QStringList{QStringLiteral("BIA")} << false << true;
    }
    // The open registers are prepared by plain SQL, then the window starts and the test checks
    // which register the session uses. A new one must belong to the operator who logged in. An
    // existing one is used whoever opened it.
    void startUpOpensARegisterOnlyWhenNoneIsOpen() {
        QFETCH(QStringList, openedBefore);
        QFETCH(bool, opens);
        QFETCH(bool, afterTheRead);
        // Opening the dataset now makes it hold the answer "no open register". The insert below
        // does not change those rows, so the start-up passes this case only by reading the table
        // again.
        if (afterTheRead) {
            DmFinanceiro->cdsfechacaixa->Open();
            QVERIFY(DmFinanceiro->cdsfechacaixa->IsEmpty());
        }
        // The insert takes its user id from a SELECT. A login that matches no user adds no row,
        // and the count of open registers below would then be too small.
        for (const QString& login : openedBefore)
            db().exec(QStringLiteral("INSERT INTO tb_abertura_caixa (dt_abertura, cd_usuario) "
                                     "SELECT {{NOW()}}, id_usuario FROM usuario WHERE usuario = :u"), {{"u", login}});
        // Highest id over open and closed registers alike, or 0 with none. A register opened by
        // the start-up must lie above it, and a register that is reused must be equal to it.
        const qint64 newest = count(QStringLiteral("SELECT MAX(id_abertura_caixa) FROM tb_abertura_caixa"));
        QVERIFY(start());
        // The operator's name follows 133 blanks. The text before them has 23 characters, so the
        // name begins at position 156 of the title, counted from 0.
        QCOMPARE(w->windowTitle(), QStringLiteral("Zelvora Moto-Táxi 24:00") + QString(133, u' ') + QStringLiteral("Ana Paula"));
        const qint64 open = count(QStringLiteral("SELECT COUNT(*) FROM tb_abertura_caixa WHERE dt_fechamento IS NULL"));
        if (opens) {
            QCOMPARE(open, qint64(1));
            QVERIFY(IdAberturaCaixa > newest);
            QCOMPARE(count(QStringLiteral("SELECT cd_usuario FROM tb_abertura_caixa WHERE id_abertura_caixa = :i"),
                           {{"i", IdAberturaCaixa}}), qint64(ana));
            // The line break before the name is a single carriage return, not a line feed. The
            // message is the last plain one because the welcome comes before it.
            QCOMPARE(f->msgs.texts(Msg::Kind::Plain).last(), kNovoCaixa + QChar(13) + QStringLiteral("Ana Paula"));
            QCOMPARE(f->msgs.count(), 2);   // the welcome, then the new register
        } else {
            QCOMPARE(open, qint64(openedBefore.size()));
            // No new row was made, and the session took over the newest register that was already
            // there.
            QCOMPARE(qint64(IdAberturaCaixa), newest);
            QCOMPARE(f->msgs.count(), 1);   // the welcome only
        }
        // The first key press finds the register open: no question.
        press(w.get(), Qt::Key_Shift);
        // Shift types nothing but still passes the key guard, which makes it a way to run the
        // guard without changing the box that has the focus.
        QCOMPARE(f->msgs.count(Msg::Kind::Box), 0);
        QCOMPARE(w->focusWidget(), w->edtTelefone);
    }

    // FormCreate() is called directly instead of through start(), because its false result is what
    // the program needs to stop. Nothing behind the login may have run by then: no register, no
    // lists, no message.
    void leavingTheLoginEndsTheStartUp() {
        w = std::make_unique<TfrmPrincipal>();
        frmPrincipal = w.get();
        // The handler must be in place before the call that opens the screen. A modal screen does
        // not return until it is closed, so there is no later moment at which the test could act
        // on it.
        Gui::whenModal([](QDialog* d) { d->reject(); });
        QVERIFY(!w->FormCreate());
        QCOMPARE(w->windowTitle(), QStringLiteral("Zelvora Moto-Táxi 24:00 Hs "));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_abertura_caixa WHERE dt_fechamento IS NULL")), qint64(0));
        // The destination list is filled after the login. An empty list shows that the loading was
        // not reached.
        QCOMPARE(w->cbbDestino->count(), 0);
        QVERIFY(f->msgs.isEmpty());
    }

    // ------------------------------------------------------------------ menu and access

    void menuByAccessLevel_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("management");
        QTest::newRow("level 1") << "bia" << "senha1" << false;
        QTest::newRow("level 2") << "gil" << "senha2" << true;
        QTest::newRow("level 3") << "ana" << "segredo" << true;
        // The levels are not a scale. Level 7 lies above 3 and still gets no management entry.
        QTest::newRow("level 7 sees what level 1 sees") << "ivo" << "senha7" << false;
    }
    // Three views of one rule: the access class of the actions, their visible and enabled state,
    // and the texts left in the menus. Whoever adds an action or moves it to another class has to
    // change the counts and the lists below with it.
    void menuByAccessLevel() {
        QFETCH(QString, login);
        QFETCH(QString, senha);
        QFETCH(bool, management);
        QVERIFY(start(login, senha));
        const QList<QAction*> all = w->actions();
        QCOMPARE(all.size(), 80);
        // Indexed by access class, so it needs a slot for class 3. Slot 2 stays at 0, as no action
        // may have that class.
        int perClass[4] = {0, 0, 0, 0}, visible = 0, inMenus = 0;
        for (QAction* a : all) {
            const int c = TfrmPrincipal::accessClass(a);
            // Besides checking the class, this keeps the index of the next line inside the array.
            QVERIFY2(c == 0 || c == 1 || c == 3, qPrintable(a->objectName()));
            ++perClass[c];
            // Classes 0 and 1 are shown at every level tested here. Class 3 is shown only to the
            // levels marked as management.
            QCOMPARE(a->isVisible(), c != 3 || management);
            QCOMPARE(a->isEnabled(), a->isVisible());     // a hidden action takes no shortcut either
            if (a->isVisible()) ++visible;
            if (!a->associatedObjects().isEmpty()) ++inMenus;
        }
        // The classes add up to the whole: 44 + 27 + 9 = 80. Without management the 27 actions of
        // class 3 drop out, which leaves the 53 expected as visible.
        QCOMPARE(perClass[1], 44);
        QCOMPARE(perClass[3], 27);
        QCOMPARE(perClass[0], 9);
        QCOMPARE(inMenus, 76);
        QCOMPARE(visible, management ? 80 : 53);

        // The titles are the same at every level, because no main menu loses its last entry: even
        // level 1 keeps one in "C&orridas".
        QStringList titles;
        for (QAction* m : w->ActionMainMenuBar1->actions()) titles << m->text();
        QCOMPARE(titles, QStringList({"&Cadastro", "C&orridas", "Co&nsulta", "&Relatorio", "R&adio", "Ca&ixa",
                                      "&Utilitarios ", "A&dministrativo"}));
        // Eleven of the twelve entries are management screens. The one that remains is also
        // reached with F2.
        const QStringList corridas = management
            ? QStringList{"&Movimento ultimas 100", "&Data", "Da&tas", "Mê&s ", "t&otal de corridas dos meses ", "&Ano",
                          "&Plantão noite", "P&lantão Dia", "&Rua", "&Bairro", "T&urno e data", "S&etor"}
            : QStringList{"&Movimento ultimas 100"};
        QCOMPARE(menuTexts(QStringLiteral("C&orridas")), corridas);
        // Two of the nine entries go without management, the last 24 hours and the day's cash.
        // Closing the register stays open to level 1.
        const QStringList caixa = management
            ? QStringList{"Ca&ixa das ultimas 24:00", "&Fecha Caixa", "R&esumo do caixa Aberto", "&Caixa do Plantão",
                          "Caixa d&o dia", "&Recebimento Avuso", "V&ale funcionario", "&Ultimos Caixas", "&Despezas do caixa "}
            : QStringList{"&Fecha Caixa", "R&esumo do caixa Aberto", "&Caixa do Plantão", "&Recebimento Avuso",
                          "V&ale funcionario", "&Ultimos Caixas", "&Despezas do caixa "};
        QCOMPARE(menuTexts(QStringLiteral("Ca&ixa")), caixa);
        // Ten entries shrink to two.
        const QStringList admin = management
            ? QStringList{"Con&sulta Vale funcionario", "&faturamento mês ano", "&Corridas por dia ", "C&orridas por mes ",
                          "&Administra Motoqueiro", "&Backup database ", "&Lança Mensalidade", "La&nça credito ou debito ",
                          "&Recibo Convenio", "Fa&turamento dia mes"}
            : QStringList{"&Backup database ", "Fa&turamento dia mes"};
        QCOMPARE(menuTexts(QStringLiteral("A&dministrativo")), admin);
        // A submenu that holds only management entries is not offered, empty, to level 1.
        const QStringList relatorio = management
            ? QStringList{"&Cliente", "&Rádio", "&Turno", "&Extrato", "&Não Trabalhando", "&Plantão", "Pe&dido",
                          "&Funcionário ", "Rád&io", "fat&uramento", "Fin&anceiro", "E&statísticas ", "L&ocação por datas",
                          "Locações por rádio", "C&liente"}
            : QStringList{"&Cliente", "&Rádio", "&Turno", "&Extrato", "&Não Trabalhando", "&Plantão", "&Funcionário ",
                          "Rád&io", "Fin&anceiro", "Locações por rádio"};
        // Fifteen entries against ten. Some texts differ only in the place of the ampersand, such
        // as "&Rádio" and "Rád&io", and are separate entries. Comparing without the ampersands
        // would mix them up.
        QCOMPARE(menuTexts(QStringLiteral("&Relatorio")), relatorio);
        // No entry here belongs to management, so the list has no second form.
        QCOMPARE(menuTexts(QStringLiteral("&Cadastro")),
                 QStringList({"&Cliente", "&Motoqueiro", "&Funcionario", "&Usuario", "&Logradouro", "&Bairro", "C&idade",
                              "&Trajeto", "Li&sta de espera para motoqueiro", "&Agenda", "&Reclamações do cliente"}));
        // The category is a property kept on the action itself. It is checked on three actions,
        // and it need not match the menu in which the action is shown.
        QCOMPARE(w->action(QStringLiteral("ac_visualizaCaixaplantao"))->property("category").toString(), QStringLiteral("Caixa"));
        QCOMPARE(w->action(QStringLiteral("ac_caixaano"))->property("category").toString(), QStringLiteral("faturamento"));
        QCOMPARE(w->action(QStringLiteral("ac_InserefotoMoto"))->property("category").toString(), QStringLiteral("Motoqueiro"));
    }

    // These seven rows are the full set of shortcuts. The test below counts the actions that have
    // one, so a new shortcut needs a row here and a higher count there.
    void shortcutsWorkAtEveryLevel_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("screen");   // the class of the screen it opens; empty: none yet
        QTest::newRow("F2") << "ac_cmovimento100Corridas" << QKeySequence(Qt::Key_F2) << "TfrmMovimentoCorridas";
        QTest::newRow("F3") << "ac_Consultaruasantigas" << QKeySequence(Qt::Key_F3) << "TfrmConsultaRuasAntigas";
        QTest::newRow("F10") << "ac_caixaPlantao" << QKeySequence(Qt::Key_F10) << "TfrmCaixaPlantao";
        QTest::newRow("F11") << "ac_cTrajeto" << QKeySequence(Qt::Key_F11) << "TfrmTrajeto";
        QTest::newRow("Ctrl+L") << "ac_rdLocar" << QKeySequence(Qt::CTRL | Qt::Key_L) << "TfrmRadioLocar";
        QTest::newRow("Ctrl+D") << "ac_Rddevolver" << QKeySequence(Qt::CTRL | Qt::Key_D) << "TfrmRadioDevolucao";
        QTest::newRow("Ctrl+R") << "ac_RecebimentoAvuso" << QKeySequence(Qt::CTRL | Qt::Key_R) << "TfrmPagamentoavulso";
    }
    // Runs under level 1, the level with the smallest menu. A shortcut that works there does not
    // depend on management rights.
    void shortcutsWorkAtEveryLevel() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QVERIFY(start(QStringLiteral("bia"), QStringLiteral("senha1")));
        QAction* a = w->action(action);
        QVERIFY(a);
        QCOMPARE(a->shortcut(), keys);
        QCOMPARE(TfrmPrincipal::accessClass(a), 1);
        // Counts over the whole window, so a shortcut added to an action without a row above is
        // noticed too.
        int withShortcut = 0;
        for (QAction* each : w->actions()) if (!each->shortcut().isEmpty()) ++withShortcut;
        QCOMPARE(withShortcut, 7);
        QFETCH(QString, screen);
        QSignalSpy spy(a, &QAction::triggered);
        // Stays empty when no screen opens, and the comparison below then fails for each row that
        // names one.
        QString opened;
        if (!screen.isEmpty())
            Gui::whenModal([&](QDialog* d) { opened = QString::fromLatin1(d->metaObject()->className()); d->reject(); });
        // The keys go to the telephone box, where an operator's focus normally is. The spy shows
        // that the action ran once, and the class name shows which screen it led to.
        QTest::keySequence(w->edtTelefone, keys);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(opened, screen);
        // The shortcut runs the action instead of reaching the key guard (a modifier going down
        // before it is a key of its own).
        if (keys[0].keyboardModifiers() == Qt::NoModifier)
            QCOMPARE(w->lbltotallocados->text(), QString());
    }

    // The last orders' "Consulta" opens the orders by shift and date, a management screen: only for
    // the levels whose menu offers "T&urno e data".
    void lastOrdersConsultaFollowsTheAccessLevel_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("offered");
        QTest::newRow("level 1") << "bia" << "senha1" << false;
        QTest::newRow("level 2") << "gil" << "senha2" << true;
        QTest::newRow("level 3") << "ana" << "segredo" << true;
    }
    // Compares two ways to the same screen: the menu entry and the button inside the last orders.
    // Both have to follow the level, or the button would open to level 1 what its menu hides.
    void lastOrdersConsultaFollowsTheAccessLevel() {
        QFETCH(QString, login);
        QFETCH(QString, senha);
        QFETCH(bool, offered);
        QVERIFY(start(login, senha));
        QCOMPARE(w->ac_Turnoedata->isVisible(), offered);
        // Starts as the opposite of what is expected. If the handler below does not run, the
        // comparison at the end fails instead of passing on an untouched value.
        bool enabled = !offered;
        QString opened;
        // Runs while the last orders are on the screen. A QVERIFY that fails in here leaves this
        // function only, and the test goes on after the key press.
        Gui::whenModal([&](QDialog* d) {
            auto* s = qobject_cast<TfrmMovimentoCorridas*>(d);
            QVERIFY(s);
            enabled = s->ac_Consulta->isEnabled();
            // The first modal screen after the press: the one it opens, or, when it opens none,
            // the last orders' own screen (then closed here).
            Gui::whenModal([&](QDialog* c) {
                if (c != s) opened = QString::fromLatin1(c->metaObject()->className());
                c->reject();
            });
            // With the right level this opens the second screen, the inner handler notes its class
            // and closes it, and trigger() returns. At level 1 the action is disabled and
            // trigger() does nothing.
            s->ac_Consulta->trigger();
            // Gives the inner handler time to run when no second screen came. It then finds the
            // last orders themselves, closes them and leaves the name empty.
            QTest::qWait(100);
            d->reject();
        });
        // F2 opens the last orders and returns after the handler has closed them, so both values
        // are final on the next line.
        QTest::keyClick(w->edtTelefone, Qt::Key_F2);
        QCOMPARE(enabled, offered);
        QCOMPARE(opened, offered ? QStringLiteral("TfrmconsultaPedido") : QString());
    }

    // One row for each pair of action and screen class. A renamed screen class or an action tied
    // to another screen shows up as a differing name.
    void managementActionsOpenTheirScreens_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("screen");
        QTest::newRow("fecha caixa") << "ac_Fechacaixa" << "Tfrmfechacaixa";
        QTest::newRow("resumo do caixa") << "ac_resumoCaixaAberto" << "TfrmDetalhesCaixa";
        QTest::newRow("caixas anteriores") << "ac_ConsultaUltimosCaixas" << "TfrmCaixaNumero";
        QTest::newRow("movimento do dia") << "ac_CaixaUltimas24hs" << "TfrmcaixaGrid";
        QTest::newRow("saidas") << "ac_saidascaixa" << "Tfrmsaidascaixa";
        QTest::newRow("vale") << "ac_valefuncionario" << "Tfrmvalefuncionario";
        QTest::newRow("turno e data") << "ac_Turnoedata" << "TfrmconsultaPedido";
        QTest::newRow("lista de espera") << "ac_Motoqueiroespera" << "TfrmAguardaVaga";
        QTest::newRow("reclamações") << "ac_ReclamacaoCliente" << "TfrmReclamacaoCliente";
        QTest::newRow("extrato") << "ac_MExtrato" << "TfrmextratoMotoqueiro";
        QTest::newRow("turno") << "ac_MTurno" << "TfrmRelTurnoMotoqueiro";
        QTest::newRow("não trabalhando") << "ac_MnaoTrabalhando" << "TfrmMotoqueiroAusente";
        QTest::newRow("sem foto") << "ac_Motosemfoto" << "TfrmMotosemfoto";
        QTest::newRow("parceiros") << "ac_ParceirosRadio" << "TfrmParceirosRadio";
        QTest::newRow("locações por rádio") << "ac_locacoesRadio" << "TfrmLocacoesRadio";
        QTest::newRow("locações do motoqueiro") << "ac_locacoes_motoqueiro" << "TfrmMovimentoLocacaoMotoqueiro";
        QTest::newRow("locação por datas") << "ac_locacaodatas" << "TfrmLocacaoAnterior";
        QTest::newRow("recibo convenio") << "ac_Reciboconvenio" << "TfrmRecibo";
    }
    // The default operator has level 3, so the management actions are enabled and trigger() has an
    // effect.
    void managementActionsOpenTheirScreens() {
        QFETCH(QString, action);
        QFETCH(QString, screen);
        QVERIFY(start());
        QString opened;
        Gui::whenModal([&](QDialog* d) { opened = QString::fromLatin1(d->metaObject()->className()); d->reject(); });
        // Returns once the handler has closed the screen. The name is then set, or still empty if
        // nothing opened.
        w->action(action)->trigger();
        QCOMPARE(opened, screen);
        QVERIFY2(f->msgs.texts(Msg::Kind::Error).isEmpty(), qPrintable(f->msgs.texts().join(u'|')));
    }

    // Five actions share one screen and differ in the page number handed to it through Tag.
    void customerActionsOpenTheRegisterAtTheirPage_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("page");
        QTest::newRow("Cliente") << "ac_Cadastro" << 0;
        QTest::newRow("Filtra cliente") << "ac_filtracliente" << 1;
        QTest::newRow("Endereço cliente") << "ac_endercliente" << 2;
        QTest::newRow("Nome cliente") << "ac_NomeCliene" << 3;
        QTest::newRow("Lista ultimos cadastros") << "ac_listacliente" << 4;
    }
    void customerActionsOpenTheRegisterAtTheirPage() {
        QFETCH(QString, action);
        QFETCH(int, page);
        QVERIFY(start());
        // No page has the number -1, so a screen that does not open cannot be taken for page 0.
        int tag = -1;
        QString caption;
        Gui::whenModal([&](QDialog* d) {
            auto* form = qobject_cast<TfrmCliente*>(d);
            QVERIFY(form);
            tag = form->Tag();
            caption = form->windowTitle();
            d->reject();
        });
        w->action(action)->trigger();
        QCOMPARE(tag, page);
        QCOMPARE(caption, QStringLiteral("cliente"));
        QVERIFY(f->msgs.texts(Msg::Kind::Error).isEmpty());
    }

    // ------------------------------------------------------------------ the key guard and the radios

    void keyGuardOnTheOpenRegister_data() {
        QTest::addColumn<bool>("datasetClosed");    // as the closing screen leaves it
        QTest::addColumn<int>("answer");
        QTest::newRow("closed elsewhere, Yes opens a new one") << true << int(Answer::Yes);
        QTest::newRow("closed elsewhere, No ends the program") << true << int(Answer::No);
        // None marks the row in which no question is expected, and no answer is scripted for it.
        QTest::newRow("not noticed while the open registers are not read again") << false << int(Answer::None);
    }
    // The register is closed behind the program's back and one digit is typed. The guard looks at
    // the dataset of open registers: if that is closed it reads the table again, finds none and
    // asks. If it is still open, the old rows count and the key passes.
    void keyGuardOnTheOpenRegister() {
        QFETCH(bool, datasetClosed);
        QFETCH(int, answer);
        QVERIFY(start());
        // Kept to tell a newly opened register, which gets a higher id, from the one of the
        // start-up.
        const int first = IdAberturaCaixa;
        QVERIFY(first > 0);
        f->msgs.clear();
        // Straight into the table, so the program's dataset knows nothing of it.
        db().exec(QStringLiteral("UPDATE tb_abertura_caixa SET dt_fechamento = {{NOW()}} WHERE dt_fechamento IS NULL"));
        // This is the difference between the rows: the guard now has to read the table again.
        if (datasetClosed) DmFinanceiro->cdsfechacaixa->Close();
        // The answer has to wait in the script before the key is pressed, because the question
        // comes up in the middle of handling that key.
        if (answer != int(Answer::None)) f->msgs.script(Answer(answer));
        Gui::type(w.get(), QStringLiteral("3"));
        if (!datasetClosed) {
            QVERIFY(f->msgs.isEmpty());
            QCOMPARE(IdAberturaCaixa, first);
            QCOMPARE(w->edtTelefone->text(), QStringLiteral("3"));
            return;
        }
        // Checked first, since the next line takes message 0.
        QVERIFY(f->msgs.count() >= 1);
        const auto& q = f->msgs.at(0);
        QVERIFY(q.kind == Msg::Kind::Box);
        QCOMPARE(q.caption, QStringLiteral("Abertura de caixa "));
        QCOMPARE(q.text, kSemCaixa);
        QVERIFY(q.buttons == Msg::Buttons::YesNo);
        QVERIFY(q.icon == Msg::Icon::Question);
        if (answer == int(Answer::Yes)) {
            QVERIFY(w->isVisible());
            QVERIFY(IdAberturaCaixa > first);
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_abertura_caixa WHERE dt_fechamento IS NULL")), qint64(1));
            // The question and then the notice of the new register, nothing else.
            QCOMPARE(f->msgs.count(), 2);
            QCOMPARE(f->msgs.at(1).text, kNovoCaixa + QChar(13) + QStringLiteral("Ana Paula"));
            QCOMPARE(w->edtTelefone->text(), QStringLiteral("3"));   // the key then reaches the box
        } else {
            // No means the end of the program: the window is gone, the session has no register and
            // the table has no open one.
            QVERIFY(!w->isVisible());
            QCOMPARE(IdAberturaCaixa, 0);
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_abertura_caixa WHERE dt_fechamento IS NULL")), qint64(0));
        }
    }

    // The label and the list are renewed in different ways, so they may disagree for a moment. The
    // label is counted anew at a key press. The list gets its new rows from a timer.
    void radioListAndRentedCount() {
        QVERIFY(start());
        // The sample has six open rentals.
        QCOMPARE(w->lstMotoqueiroRadio->count(), 6);
        // The label stays empty until the first key, although the list is already filled.
        QCOMPARE(w->lbltotallocados->text(), QString());
        press(w.get(), Qt::Key_Shift);
        QCOMPARE(w->lbltotallocados->text(), QStringLiteral(" locados 6"));
        // A radio handed back elsewhere: the count follows at the next key, the list within a tick
        // or two of the timer.
        db().exec(QStringLiteral("UPDATE tb_locacao_radio SET dt_devolucao = {{NOW()}}, id_status_radio = 5 WHERE id_locacao = 9"));
        press(w.get(), Qt::Key_Shift);
        QCOMPARE(w->lbltotallocados->text(), QStringLiteral(" locados 5"));
        QCOMPARE(w->lstMotoqueiroRadio->count(), 6);     // a key refills it with the pairs first loaded
        // Waits by polling for up to four seconds while the timer runs. A plain comparison here
        // would still see the six old rows.
        QTRY_COMPARE_WITH_TIMEOUT(w->lstMotoqueiroRadio->count(), 5, 4000);
    }

    // ------------------------------------------------------------------ the telephone box

    void telephoneBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("lookedUp");
        // The digits in this text are 3, 5, 2, 1, 0, 1 and 0. What remains is 3521010, one short
        // of a look-up.
        QTest::newRow("letters, signs and blanks have no effect") << "3a5-2 1(0)1x0" << kMaria.left(7) << false;
        QTest::newRow("seven digits do nothing") << kMaria.left(7) << kMaria.left(7) << false;
        QTest::newRow("the eighth digit looks up at once") << kMaria << kMaria << true;
        QTest::newRow("a ninth digit cannot be typed") << kMaria + "9" << kMaria << true;
    }
    // The look-up brings up the order panel, the last orders and two buttons together. The four
    // are therefore checked against one expected value.
    void telephoneBox() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, lookedUp);
        QVERIFY(start());
        // Drops the messages of the start-up, so that the check for an empty list below covers the
        // typing alone.
        f->msgs.clear();
        call(typed);
        QCOMPARE(w->edtTelefone->text(), shown);
        QCOMPARE(w->pnPedido->isVisible(), lookedUp);
        QCOMPARE(w->grdPedido->isVisible(), lookedUp);
        QCOMPARE(w->btnLimpar->isVisible(), lookedUp);
        QCOMPARE(w->btnAtualizar->isVisible(), lookedUp);
        QVERIFY(f->msgs.isEmpty());
        // The rest checks the customer found, which the rows with seven digits do not have.
        if (!lookedUp) return;
        QCOMPARE(w->edtNome->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
        QCOMPARE(w->EdtLogradouro->text(), QStringLiteral("Rua"));
        QCOMPARE(w->edtNome_logradouro->text(), QStringLiteral("DAS FLORES"));
        QCOMPARE(w->edtNumero->text(), QStringLiteral("120"));
        QCOMPARE(w->edtComplemento->text(), QStringLiteral("CASA"));
        QCOMPARE(w->edtBairro->text(), QStringLiteral("CENTRO"));
        QCOMPARE(w->edtUF->text(), QStringLiteral("MG"));
        QCOMPARE(w->edtCep->text(), QStringLiteral("37990-010"));
        QCOMPARE(w->edtCategoriaTelefone->text(), QStringLiteral("RESIDENCIAL"));
        QCOMPARE(w->edtPontoReferencia->text(), QStringLiteral("PORTAO AZUL"));
        QCOMPARE(w->edtPonto->text(), QStringLiteral("PRACA DA MATRIZ"));
        QCOMPARE(w->edtTotalChamadas->text(), QStringLiteral("3"));
        // The last orders, newest first.
        TClientDataSet* ultimos = DMBUSCA->CdslistaUltimos10pedidos;
        // Three rows, the same number as the total of calls shown above.
        QCOMPARE(w->grdPedido->model()->rowCount(), 3);
        ultimos->First();
        QCOMPARE(ultimos->FieldByName(QStringLiteral("SOLICITANTE")).AsString().trimmed(), QStringLiteral("JOSE (NETO)"));
        QStringList headings;
        for (int c = 0; c < w->grdPedido->model()->columnCount(); ++c)
            headings << w->grdPedido->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headings, (QStringList{"Moto", "SOLICITANTE", "VALOR", "USUARIO", "Data", "OBS"}));
        // The fares in the pt-BR format, two decimals.
        QStringList valores;
        // Column 2 is the fare, third in the headings just compared. The text comes from the
        // grid's model, so it is the formatted amount and not the raw value.
        for (int r = 0; r < 3; ++r) valores << w->grdPedido->model()->data(w->grdPedido->model()->index(r, 2)).toString();
        QVERIFY2(valores.contains(QStringLiteral("7,00")) && valores.contains(QStringLiteral("9,00")), qPrintable(valores.join(u'|')));
        // The look-up moved the focus on, ready for the walk with Enter.
        QCOMPARE(w->focusWidget(), w->edtSolicitante);
    }

    // ------------------------------------------------------------------ the road of a call

    void wholeCallWithEnterAlone() {
        // The plain road from start to end: look-up, panel, question, stored row, cleared window.
        // The tests after it vary one step of this road each.
        QVERIFY(start());
        f->msgs.clear();
        // Two seconds of slack here and at the end of the check. A stored time without fractions
        // of a second, which may lie just before the real moment, still falls inside.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
        call(kMaria);
        fillPanelWithEnter(QStringLiteral("VILA NOVA"), QStringLiteral("1001"), QStringLiteral("levar troco"));
        QCOMPARE(w->edtSolicitante->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
        QCOMPARE(w->cbbEnderecopD->currentText(), QStringLiteral("DAS FLORES"));
        QCOMPARE(w->edtnumeropd->text(), QStringLiteral("120"));
        QCOMPARE(w->edtComplementoPD->text(), QStringLiteral("CASA"));
        QCOMPARE(w->edtTrajeto->text(), QStringLiteral("CENTRO/VILA NOVA"));
        // Both fares come from the route. The day fare is the one found again in the stored order.
        QCOMPARE(w->edtValorDia->text(), QStringLiteral("7,00"));
        QCOMPARE(w->edtValornoite->text(), QStringLiteral("8,50"));
        // Typed in small letters and shown in capitals. The stored text is the same as the shown
        // one.
        QCOMPARE(w->edtOBSpd->text(), QStringLiteral("LEVAR TROCO"));
        // Needed before the next Enter, which presses the button and brings up the question at
        // once.
        f->msgs.script(Answer::Yes);
        press(w.get(), Qt::Key_Return);                     // presses "&Registra"

        // The question first and the success message second. With the answer No the second does
        // not come.
        QCOMPARE(f->msgs.count(), 2);
        QVERIFY(f->msgs.at(0).kind == Msg::Kind::Box);
        QCOMPARE(f->msgs.at(0).caption, QStringLiteral("Pedido"));
        QCOMPARE(f->msgs.at(0).text, kFecharPedido);
        QVERIFY(f->msgs.at(0).icon == Msg::Icon::Question);
        QVERIFY(f->msgs.at(1).kind == Msg::Kind::Box);
        QCOMPARE(f->msgs.at(1).caption, QString());
        QCOMPARE(f->msgs.at(1).text, kSucesso);
        QVERIFY(f->msgs.at(1).icon == Msg::Icon::Information);
        QVERIFY(f->msgs.at(1).buttons == Msg::Buttons::Ok);

        const QList<Order> stored = storedOrders();
        QCOMPARE(stored.size(), 1);
        const Order& p = stored.first();
        QCOMPARE(p.telefone, qint64(35210101));
        QCOMPARE(p.solicitante, QStringLiteral("MARIA APARECIDA DOS SANTOS"));
        QCOMPARE(p.idLogradouro, qint64(1));                // the customer's own street
        QCOMPARE(p.numero, QStringLiteral("120"));
        QCOMPARE(p.complemento, QStringLiteral("CASA"));
        QCOMPARE(p.antiga, QString());
        QCOMPARE(p.idBairro, qint64(1));                    // the customer's neighbourhood
        QCOMPARE(p.idDestino, qint64(2));                   // VILA NOVA
        QCOMPARE(p.idTrajeto, qint64(2));                   // CENTRO/VILA NOVA
        // 700 cents are the 7,00 of the day box. The 8,50 of the night box is in none of the
        // columns read here.
        QCOMPARE(p.valor, qint64(700));                     // the day fare
        QCOMPARE(p.motoqueiro, QStringLiteral("1001"));
        QCOMPARE(p.idCategoria, qint64(1));
        QCOMPARE(p.idUsuario, qint64(ana));
        QCOMPARE(p.obs, QStringLiteral("LEVAR TROCO"));
        QVERIFY(p.datacad >= before && p.datacad <= QDateTime::currentDateTime().addSecs(2));

        // Waiting for the next call.
        QVERIFY(!w->pnPedido->isVisible());
        QVERIFY(!w->grdPedido->isVisible());
        QVERIFY(!w->btnLimpar->isVisible());
        QVERIFY(!w->btnAtualizar->isVisible());
        QCOMPARE(w->focusWidget(), w->edtTelefone);
        // The boxes of the customer and of the order are emptied alike, so the next call starts
        // blank.
        for (QLineEdit* e : {w->edtTelefone, w->edtNome, w->edtSolicitante, w->edtTrajeto, w->edtValorDia, w->edtOBSpd})
            QCOMPARE(e->text(), QString());
        QCOMPARE(w->cbbDestino->currentText(), QString());
        QCOMPARE(w->cbbMotoqueiro->currentText(), QString());
        // Emptied boxes are not enough: ids left behind would tie the next order to the old street
        // or route.
        QCOMPARE(ids(), QList<int>({0, 0, 0}));
    }

    // The order is stored with either answer. No means that the call goes on: the panel stays
    // filled and only the rider is asked for again, so one call can bring several riders.
    void noKeepsThePanelForAnotherRider() {
        QVERIFY(start());
        f->msgs.clear();
        call(kMaria);
        fillPanelWithEnter(QStringLiteral("SAO CRISTOVAO"), QStringLiteral("1002"), QStringLiteral("x"));
        f->msgs.script(Answer::No);
        press(w.get(), Qt::Key_Return);
        QCOMPARE(f->msgs.count(), 1);                       // the question; no success message
        // One order is already in the table although the answer was No.
        QCOMPARE(storedOrders().size(), 1);
        QVERIFY(w->pnPedido->isVisible());
        QCOMPARE(w->cbbMotoqueiro->currentText(), QString());
        QCOMPARE(w->focusWidget(), w->cbbMotoqueiro);
        QCOMPARE(w->edtTrajeto->text(), QStringLiteral("CENTRO/SAO CRISTOVAO"));
        QCOMPARE(w->edtValorDia->text(), QStringLiteral("9,00"));
        QCOMPARE(w->edtValornoite->text(), QStringLiteral("11,00"));
        QCOMPARE(w->cbbDestino->currentText(), QStringLiteral("SAO CRISTOVAO"));
        // A further order of the same call for another rider, again with Enter alone.
        Gui::type(w.get(), QStringLiteral("1003"));
        press(w.get(), Qt::Key_Return);
        // The second Enter passes the notes, which kept their text. That is why both orders carry
        // "X" in the end.
        press(w.get(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->btnRegistraPD);
        f->msgs.script(Answer::Yes);
        press(w.get(), Qt::Key_Return);
        const QList<Order> stored = storedOrders();
        // Two in all, the one stored with No and the one with Yes.
        QCOMPARE(stored.size(), 2);
        for (const Order& p : stored) {
            QCOMPARE(p.telefone, qint64(35210101));
            QCOMPARE(p.idDestino, qint64(4));
            QCOMPARE(p.idTrajeto, qint64(4));
            QCOMPARE(p.valor, qint64(900));
            QCOMPARE(p.idLogradouro, qint64(1));
            QCOMPARE(p.obs, QStringLiteral("X"));
        }
        // The rows come in order of id, so the rider of the first round is first.
        QCOMPARE(stored[0].motoqueiro, QStringLiteral("1002"));
        QCOMPARE(stored[1].motoqueiro, QStringLiteral("1003"));
        QVERIFY(!w->pnPedido->isVisible());
    }

    // A route is named origin/destination, with the origin taken from the customer's
    // neighbourhood. VILA NOVA for a customer in CENTRO gives CENTRO/VILA NOVA.
    void routeFillsTheFares_data() {
        QTest::addColumn<QString>("telefone");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("shownDestino");
        QTest::addColumn<QString>("trajeto");
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QString>("noite");
        QTest::addColumn<QList<int>>("expectedIds");   // destination, route
        QTest::newRow("route of the customer's neighbourhood") << kMaria << "VILA NOVA" << "VILA NOVA" << "CENTRO/VILA NOVA" << "7,00" << "8,50" << QList<int>{2, 2};
        QTest::newRow("destination typed in small letters") << kMaria << "sao cristovao" << "SAO CRISTOVAO" << "CENTRO/SAO CRISTOVAO" << "9,00" << "11,00" << QList<int>{4, 4};
        QTest::newRow("another origin") << kJoao << "RODOVIARIA" << "RODOVIARIA" << "JARDIM DAS ACACIAS/RODOVIARIA" << "9,00" << "11,00" << QList<int>{10, 9};
        // An empty destination is a valid choice. It is spelled out in both boxes, with fares of
        // 0,00 and both ids at 0.
        QTest::newRow("no destination: no destination and no route") << kMaria << "" << "Não Informado" << "não informado" << "0,00" << "0,00" << QList<int>{0, 0};
    }
    void routeFillsTheFares() {
        QFETCH(QString, telefone);
        QFETCH(QString, destino);
        QFETCH(QString, shownDestino);
        QFETCH(QString, trajeto);
        QFETCH(QString, dia);
        QFETCH(QString, noite);
        QFETCH(QList<int>, expectedIds);
        QVERIFY(start());
        // An earlier order of the run chose another destination and route.
        IdDestinoPedido = 7;
        // Neither 7 nor 16 is expected in any row, so an id that the panel fails to replace is
        // noticed, also in the row that expects 0.
        IdTrajetoPedido = 16;
        call(telefone);
        w->cbbDestino->setFocus();
        Gui::type(w.get(), destino);
        // The first Enter settles the destination and writes the route's name. The fares come with
        // the second one, in the route box.
        press(w.get(), Qt::Key_Return);
        QCOMPARE(w->cbbDestino->currentText(), shownDestino);
        QCOMPARE(w->edtTrajeto->text(), trajeto);
        press(w.get(), Qt::Key_Return);
        QCOMPARE(w->edtTrajeto->text(), trajeto);
        QCOMPARE(w->edtValorDia->text(), dia);
        QCOMPARE(w->edtValornoite->text(), noite);
        // The search list opens while the route box changes. It has to be gone once the route is
        // taken.
        QVERIFY(!w->lstTrajeto->isVisible());
        QCOMPARE(QList<int>({IdDestinoPedido, IdTrajetoPedido}), expectedIds);
    }

    // The search goes by the beginning of the name and ignores capitals. Typing adds up in the
    // box: "rodoviaria/" selects the first such route, "rodoviaria/s" moves on to SANTA RITA, and
    // "rodoviaria/szz" matches none.
    void routeSearchSelectsTheFirstMatch() {
        QVERIFY(start());
        call(kMaria);
        w->edtTrajeto->setFocus();
        Gui::type(w.get(), QStringLiteral("rodoviaria/"));
        QVERIFY(w->lstTrajeto->isVisible());
        QCOMPARE(w->lstTrajeto->currentItem()->text(), QStringLiteral("RODOVIARIA/CENTRO"));
        Gui::type(w.get(), QStringLiteral("s"));
        QCOMPARE(w->lstTrajeto->currentItem()->text(), QStringLiteral("RODOVIARIA/SANTA RITA"));
        Gui::type(w.get(), QStringLiteral("zz"));           // no route: the selection stays
        QCOMPARE(w->lstTrajeto->currentItem()->text(), QStringLiteral("RODOVIARIA/SANTA RITA"));
        press(w.get(), Qt::Key_Return);                     // but a route the box does not name is not taken
        // Enter goes by the text in the box and not by the marked line. As "rodoviaria/szz" is no
        // route, no id is set even though a route is still selected in the list.
        QCOMPARE(IdTrajetoPedido, 0);
        w->edtTrajeto->clear();
        QVERIFY(!w->lstTrajeto->isVisible());
    }

    // The street box has two sources. A text from the list sets that street's id and leaves the
    // number alone. An empty box takes the customer's own street together with its number.
    void chosenPickUpStreet() {
        QVERIFY(start());
        call(kMaria);
        w->cbbEnderecopD->setFocus();
        const int item = w->cbbEnderecopD->findText(QStringLiteral("SANTA RITA"), Qt::MatchStartsWith);
        // Without this item the text below would be empty, and the test would check the customer's
        // own street instead.
        QVERIFY(item >= 0);
        const QString street = w->cbbEnderecopD->itemText(item);
        // Small letters on purpose: the street must be recognised whatever the case.
        Gui::type(w.get(), street.toLower());
        Gui::type(w.get(), QString());
        press(w.get(), Qt::Key_Return);
        QCOMPARE(IdLogradouroPedido, 11);
        QCOMPARE(w->edtnumeropd->text(), QString());        // typed boxes stay as typed
        // Emptying the box drops the chosen street; leaving it empty takes the customer's own.
        w->cbbEnderecopD->setFocus();
        w->cbbEnderecopD->setEditText(QString());
        // The id falls to 0 with the change of the text, before any Enter.
        QCOMPARE(IdLogradouroPedido, 0);
        press(w.get(), Qt::Key_Return);
        // Enter on the empty box fills in the customer's street, id 1, and the lines below check
        // its name and number.
        QCOMPARE(IdLogradouroPedido, 1);
        QCOMPARE(w->cbbEnderecopD->currentText(), QStringLiteral("DAS FLORES"));
        QCOMPARE(w->edtnumeropd->text(), QStringLiteral("120"));
    }

    // ------------------------------------------------------------------ no customer for the number

    void numberWithoutCustomer_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes opens the customer register with the number") << int(Answer::Yes);
        QTest::newRow("No clears the window") << int(Answer::No);
    }
    // The same question with both answers. In neither case may an order panel open or an order be
    // stored.
    void numberWithoutCustomer() {
        QFETCH(int, answer);
        QVERIFY(start());
        f->msgs.clear();
        f->msgs.script(Answer(answer));
        QString received;
        bool opened = false;
        // The handler is set for Yes alone. With No no screen comes up that it could close.
        if (answer == int(Answer::Yes))
            Gui::whenModal([&](QDialog* d) {
                auto* form = qobject_cast<TfrmCliente*>(d);
                QVERIFY(form);
                opened = true;
                // The number typed in the main window has to arrive in the register, so the
                // operator need not type it twice.
                received = form->edtTelefone->text();
                QCOMPARE(form->Tag(), 0);
                // Leaves the register by key without saving, so the number still has no customer
                // afterwards.
                press(form, Qt::Key_Escape);
            });
        call(kSemCliente);
        QCOMPARE(f->msgs.count(), 1);
        QCOMPARE(f->msgs.at(0).caption, QStringLiteral("Cadastro"));
        QCOMPARE(f->msgs.at(0).text, kNaoCadastrado);
        QVERIFY(f->msgs.at(0).icon == Msg::Icon::Question);
        QVERIFY(!w->pnPedido->isVisible());
        // The ten orders of the sample data, unchanged.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM pedido")), qint64(10));
        if (answer == int(Answer::Yes)) {
            // Set inside the handler, so it proves that the screen did open.
            QVERIFY(opened);
            QCOMPARE(received, kSemCliente);
            QCOMPARE(w->edtTelefone->text(), kSemCliente);  // closed without saving: stays as it was
            QVERIFY(w->btnAtualizar->isVisible());
            QCOMPARE(w->edtNome->text(), QString());
        } else {
            QCOMPARE(w->edtTelefone->text(), QString());
            QVERIFY(!w->btnAtualizar->isVisible());
            // Ready for the next number, as at the start.
            QCOMPARE(w->focusWidget(), w->edtTelefone);
        }
    }

    // ------------------------------------------------------------------ the mended faults

    // An order goes only to the customer the last look-up found under the number in the box.
    void registrationRefusedWithoutTheFoundCustomer_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("another number without customer") << "unknown";
        QTest::newRow("the number emptied") << "emptied";
        QTest::newRow("one digit taken back") << "seven";
    }
    // A customer is found first and the number is then changed in one of three ways. The panel
    // still shows the earlier customer, so the button can be pressed, but the order must not go to
    // a number that was not found.
    void registrationRefusedWithoutTheFoundCustomer() {
        QFETCH(QString, change);
        QVERIFY(start());
        call(kMaria);
        // A valid fare keeps the refusal for an empty fare out of the way. The one refusal left is
        // that of the customer.
        w->edtValorDia->setText(QStringLiteral("7"));
        w->edtTelefone->setFocus();
        // This number has eight digits, so it is looked up. The question is answered with Yes and
        // the register is then closed without saving.
        if (change == u"unknown") {
            f->msgs.script(Answer::Yes);
            Gui::whenModal([](QDialog* d) { d->reject(); });
            w->edtTelefone->setText(kSemCliente);
        } else if (change == u"emptied") {
            w->edtTelefone->clear();
        } else {
            // Takes the last digit and leaves 3521010, which is too short for a look-up.
            press(w.get(), Qt::Key_Backspace);
        }
        QVERIFY(w->pnPedido->isVisible());                  // the earlier look-up's panel stays
        // Drops the question that the unknown number brought up, so that the count below is that
        // of the button alone.
        f->msgs.clear();
        QTest::mouseClick(w->btnRegistraPD, Qt::LeftButton);
        QCOMPARE(f->msgs.count(), 1);                       // no question: the refusal
        QVERIFY(f->msgs.at(0).kind == Msg::Kind::Error);
        QCOMPARE(f->msgs.at(0).text,
                 QStringLiteral("Pedido não registrado: nenhum cliente foi encontrado para o telefone informado."));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM pedido")), qint64(10));
        // Finding the customer again makes the same order possible.
        w->edtTelefone->setText(kMaria);
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnRegistraPD, Qt::LeftButton);
        // Ten sample orders and this one. The fare typed at the beginning was still in its box.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM pedido")), qint64(11));
    }

    // A new call starts with no street, destination or route of the order before it.
    void newCallCarriesNothingOfTheOrderBefore_data() {
        QTest::addColumn<QString>("howCleared");
        QTest::newRow("after Yes") << "yes";
        QTest::newRow("after Limpar") << "limpar";
        QTest::newRow("after Cancela") << "cancela";
        QTest::newRow("new number typed without clearing") << "retype";
    }
    // The first call picks a street, a destination and a route that differ from anything the
    // second caller has. The second call then leaves these boxes empty, so a leftover id would
    // appear in the stored order.
    void newCallCarriesNothingOfTheOrderBefore() {
        QFETCH(QString, howCleared);
        QVERIFY(start());
        call(kMaria);
        w->cbbEnderecopD->setFocus();
        const int item = w->cbbEnderecopD->findText(QStringLiteral("SANTA RITA"), Qt::MatchStartsWith);
        Gui::type(w.get(), w->cbbEnderecopD->itemText(item));
        press(w.get(), Qt::Key_Return);
        w->cbbDestino->setFocus();
        Gui::type(w.get(), QStringLiteral("VILA NOVA"));
        press(w.get(), Qt::Key_Return);
        press(w.get(), Qt::Key_Return);
        // Proves that there is something to carry over: street 11, destination 2, route 2.
        QCOMPARE(ids(), QList<int>({11, 2, 2}));
        if (howCleared == u"yes") {
            // Set straight into the box. The walk with Enter is not the subject here.
            w->cbbMotoqueiro->setEditText(QStringLiteral("1001"));
            f->msgs.script(Answer::Yes);
            QTest::mouseClick(w->btnRegistraPD, Qt::LeftButton);
        } else if (howCleared == u"limpar") {
            QTest::mouseClick(w->btnLimpar, Qt::LeftButton);
        } else if (howCleared == u"cancela") {
            QTest::mouseClick(w->btnCancelaPD, Qt::LeftButton);
        }
        // Typing a new number clears nothing by itself, so in that case the old ids may still be
        // set at this point. They must be gone from the order in the end.
        if (howCleared != u"retype")
            QCOMPARE(ids(), QList<int>({0, 0, 0}));
        // The next caller: the requester and the pick-up street left empty, the destination box
        // emptied and left, and the route box passed by Enter.
        w->edtTelefone->setFocus();
        w->edtTelefone->clear();
        Gui::type(w.get(), kJoao);
        QCOMPARE(w->focusWidget(), w->edtSolicitante);
        // An empty requester is filled by Enter with the name of the customer just found.
        w->edtSolicitante->clear();
        press(w.get(), Qt::Key_Return);
        w->cbbEnderecopD->setEditText(QString());
        press(w.get(), Qt::Key_Return);
        w->cbbDestino->setFocus();
        w->cbbDestino->setEditText(QString());
        press(w.get(), Qt::Key_Return);
        QCOMPARE(w->edtTrajeto->text(), QStringLiteral("não informado"));
        press(w.get(), Qt::Key_Return);
        w->cbbMotoqueiro->setEditText(QStringLiteral("1004"));
        // In the case "yes" an order of the first call is already stored. Taking the highest id
        // now keeps it out of the rows read below.
        const qint64 before = count(QStringLiteral("SELECT MAX(id_pedido) FROM pedido"));
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnRegistraPD, Qt::LeftButton);
        const QList<Order> stored = storedOrders(QStringLiteral("id_pedido > %1").arg(before));
        QCOMPARE(stored.size(), 1);
        const Order& p = stored.first();
        QCOMPARE(p.telefone, qint64(99871234));
        QCOMPARE(p.solicitante, QStringLiteral("JOAO BATISTA FERREIRA"));
        QCOMPARE(p.idLogradouro, qint64(4));                // João's own street
        QCOMPARE(p.numero, QStringLiteral("310"));
        QCOMPARE(p.complemento, QStringLiteral("APTO 12"));
        QCOMPARE(p.idBairro, qint64(3));
        QCOMPARE(p.idDestino, qint64(0));
        QCOMPARE(p.idTrajeto, qint64(0));
        // No route means the fare 0,00 in the box, and that is a valid amount to store.
        QCOMPARE(p.valor, qint64(0));
        QCOMPARE(p.idCategoria, qint64(3));
        QCOMPARE(p.motoqueiro, QStringLiteral("1004"));
    }

    // A second look-up without clearing keeps the panel as it was (the boxes are not cleared), and
    // the order then stores what the panel shows: the street, destination and route of its boxes.
    void secondLookUpStoresWhatThePanelShows_data() {
        QTest::addColumn<QString>("pickUp");      // a street chosen from the list; empty: the customer's own
        QTest::addColumn<QString>("second");      // the number looked up next
        QTest::addColumn<QList<int>>("expected"); // street, destination, route stored
        QTest::newRow("chosen street, another customer") << "SANTA RITA" << kJoao << QList<int>{11, 2, 2};
        // Street 1 belongs to the first customer. It is stored for the second one because the
        // panel still shows it.
        QTest::newRow("first customer's own street, another customer") << "" << kJoao << QList<int>{1, 2, 2};
        QTest::newRow("the same number looked up again") << "SANTA RITA" << kMaria << QList<int>{11, 2, 2};
    }
    // The customer comes from the last look-up and the ride from the panel. The stored order
    // therefore joins the second number with the street, destination and route chosen during the
    // first.
    void secondLookUpStoresWhatThePanelShows() {
        QFETCH(QString, pickUp);
        QFETCH(QString, second);
        QFETCH(QList<int>, expected);
        QVERIFY(start());
        call(kMaria);
        w->cbbEnderecopD->setFocus();
        // With no street named, the box is passed by Enter and takes the customer's own.
        if (!pickUp.isEmpty())
            Gui::type(w.get(), w->cbbEnderecopD->itemText(w->cbbEnderecopD->findText(pickUp, Qt::MatchStartsWith)));
        press(w.get(), Qt::Key_Return);
        w->cbbDestino->setFocus();
        Gui::type(w.get(), QStringLiteral("VILA NOVA"));
        press(w.get(), Qt::Key_Return);
        press(w.get(), Qt::Key_Return);                     // takes the route and its fares
        w->cbbMotoqueiro->setEditText(QStringLiteral("1001"));
        // Kept for two checks below: the second look-up must not change it, and it must fit the
        // stored id. For the latter only the part before " - " counts. "SANTA RITA - SANTA RITA"
        // gives "SANTA RITA", and "DAS FLORES", without a separator, stays whole.
        const QString street = w->cbbEnderecopD->currentText();

        // The next number typed over the first, without "&Limpar".
        w->edtTelefone->setFocus();
        // The box takes eight digits at most. With the old number selected the first new digit
        // replaces it, otherwise the new ones would have no room.
        w->edtTelefone->selectAll();
        Gui::type(w.get(), second);
        QCOMPARE(w->focusWidget(), w->edtSolicitante);
        QCOMPARE(w->cbbEnderecopD->currentText(), street);
        QCOMPARE(w->cbbDestino->currentText(), QStringLiteral("VILA NOVA"));
        QCOMPARE(w->edtTrajeto->text(), QStringLiteral("CENTRO/VILA NOVA"));
        const qint64 before = count(QStringLiteral("SELECT MAX(id_pedido) FROM pedido"));
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnRegistraPD, Qt::LeftButton);
        QVERIFY2(f->msgs.texts(Msg::Kind::Error).isEmpty(), qPrintable(f->msgs.texts().join(u'\n')));
        const QList<Order> stored = storedOrders(QStringLiteral("id_pedido > %1").arg(before));
        QCOMPARE(stored.size(), 1);
        const Order& p = stored.first();
        // The number of the second look-up, not the one the panel was filled for.
        QCOMPARE(p.telefone, second.toLongLong());
        QCOMPARE(QList<int>({int(p.idLogradouro), int(p.idDestino), int(p.idTrajeto)}), expected);
        // The stored ids name what was shown.
        QCOMPARE(db().query(QStringLiteral("SELECT nome_logradouro FROM logradouro WHERE id_logradouro = :i"),
                            {{"i", p.idLogradouro}}).rows.value(0).value(0).toString(),
                 street.section(QStringLiteral(" - "), 0, 0));
        // The name is read back by the stored id, so an id of another route would be noticed even
        // though the box looked right.
        QCOMPARE(db().query(QStringLiteral("SELECT trajeto FROM trajeto2009 WHERE id_trajeto = :i"),
                            {{"i", p.idTrajeto}}).rows.value(0).value(0).toString(),
                 QStringLiteral("CENTRO/VILA NOVA"));
    }

    // The registration takes the ids from what the boxes show at the press, whichever way the
    // text got there; a text that names nothing of its list is refused, naming the box.
    void registrationResolvesTheShownTexts_data() {
        QTest::addColumn<QString>("street");      // set straight into the box, no leaving it
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("trajeto");
        QTest::addColumn<QList<int>>("expected"); // street, destination, route; empty: refused
        QTest::addColumn<QString>("refusal");
        // Capitals do not matter, but the street needs its full text from the list, with the part
        // after the dash.
        QTest::newRow("texts of the lists, in small letters")
            << "santa rita - santa rita" << "vila nova" << "centro/vila nova" << QList<int>{11, 2, 2} << "";
        QTest::newRow("empty boxes store nothing") << "" << "" << "" << QList<int>{0, 0, 0} << "";
        QTest::newRow("destination left out")
            << "" << "Não Informado" << "não informado" << QList<int>{0, 0, 0} << "";
        QTest::newRow("a street of no list")
            << "RUA QUE NAO EXISTE" << "" << "" << QList<int>()
            << "Pedido não registrado: o Endereço \"RUA QUE NAO EXISTE\" não está na lista de logradouros.";
        // "VILA" is the beginning of VILA NOVA. The registration wants the whole name and does not
        // guess from a beginning.
        QTest::newRow("a destination of no list")
            << "" << "VILA" << "" << QList<int>()
            << "Pedido não registrado: o Destino \"VILA\" não está na lista de bairros.";
        // The destination is a valid one here, so the refusal has to name the route box.
        QTest::newRow("a route of no list")
            << "" << "RODOVIARIA" << "CENTRO/RODOVIARIA" << QList<int>()
            << "Pedido não registrado: o Trajeto \"CENTRO/RODOVIARIA\" não está na lista de trajetos.";
    }
    // The texts are put into the boxes without typing or leaving them, so none of the steps that
    // normally set the ids takes place. The button has to work them out from the texts, and the
    // ids preset below must have no effect.
    void registrationResolvesTheShownTexts() {
        QFETCH(QString, street);
        QFETCH(QString, destino);
        QFETCH(QString, trajeto);
        QFETCH(QList<int>, expected);
        QFETCH(QString, refusal);
        QVERIFY(start());
        call(kMaria);
        // Ids of an earlier choice that the boxes no longer show.
        IdLogradouroPedido = 5;
        IdDestinoPedido = 7;
        IdTrajetoPedido = 16;
        w->cbbEnderecopD->setEditText(street);
        w->cbbDestino->setEditText(destino);
        w->edtTrajeto->setText(trajeto);
        // A valid fare, so that a refusal can come only from the texts being tested.
        w->edtValorDia->setText(QStringLiteral("7"));
        const qint64 before = count(QStringLiteral("SELECT COUNT(*) FROM pedido"));
        f->msgs.clear();
        // A refused order asks nothing, so no answer is scripted for it.
        if (!expected.isEmpty()) f->msgs.script(Answer::Yes);
        w->btnRegistraPD->setFocus();
        press(w.get(), Qt::Key_Return);
        if (expected.isEmpty()) {
            QCOMPARE(f->msgs.count(), 1);                   // no question: the refusal
            QVERIFY(f->msgs.at(0).kind == Msg::Kind::Error);
            QCOMPARE(f->msgs.at(0).text, refusal);
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM pedido")), before);
            QVERIFY(w->pnPedido->isVisible());              // nothing cleared
            return;
        }
        QVERIFY2(f->msgs.texts(Msg::Kind::Error).isEmpty(), qPrintable(f->msgs.texts().join(u'\n')));
        const QList<Order> stored = storedOrders();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(QList<int>({int(stored[0].idLogradouro), int(stored[0].idDestino), int(stored[0].idTrajeto)}), expected);
    }

    // The day fare is the amount of the order: what the box shows is stored to the cent, a courtesy
    // ride goes for 0, and a text that is no amount (or one below zero) is refused naming the box
    // before the question, storing nothing.
    void dayFareAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("cents");   // -1: refused
        QTest::newRow("the route's fare") << "7,00" << qint64(700);
        QTest::newRow("fare with cents") << "12,35" << qint64(1235);
        // The point separates the thousands and the comma the cents: 1.234,56 is stored as 123456
        // cents.
        QTest::newRow("thousands") << "1.234,56" << qint64(123456);
        QTest::newRow("courtesy ride") << "0" << qint64(0);
        QTest::newRow("below zero") << "-3" << qint64(-1);
        // Refused instead of being read as 75 or as 7,50, since a point is no decimal separator in
        // this format.
        QTest::newRow("point as decimal separator") << "7.5" << qint64(-1);
        // An empty box is not the same as 0. A free ride has to be typed as such.
        QTest::newRow("empty box") << "" << qint64(-1);
        QTest::newRow("letters") << "sete" << qint64(-1);
    }
    // The fares come from a route first and the day fare is then overwritten. The stored amount
    // must follow the box, not the route.
    void dayFareAsTyped() {
        QFETCH(QString, typed);
        QFETCH(qint64, cents);
        QVERIFY(start());
        call(kMaria);
        w->cbbDestino->setFocus();
        Gui::type(w.get(), QStringLiteral("VILA NOVA"));
        press(w.get(), Qt::Key_Return);
        press(w.get(), Qt::Key_Return);                     // the route's fares
        // Replaces the 7,00 that the route filled in.
        w->edtValorDia->setText(typed);
        f->msgs.clear();
        if (cents >= 0) f->msgs.script(Answer::Yes);
        w->btnRegistraPD->setFocus();
        press(w.get(), Qt::Key_Return);
        if (cents < 0) {
            QCOMPARE(f->msgs.count(), 1);                   // no question: the refusal
            QVERIFY(f->msgs.at(0).kind == Msg::Kind::Error);
            QCOMPARE(f->msgs.at(0).text, QStringLiteral("Dia: informe um valor de zero ou mais."));
            QCOMPARE(storedOrders().size(), 0);
            QVERIFY(w->pnPedido->isVisible());              // nothing cleared
            // The wrong text stays in its box, so that the operator can correct it.
            QCOMPARE(w->edtValorDia->text(), typed);
            return;
        }
        QVERIFY2(f->msgs.texts(Msg::Kind::Error).isEmpty(), qPrintable(f->msgs.texts().join(u'\n')));
        const QList<Order> stored = storedOrders();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].valor, cents);
    }

    // The rider box takes a rider number, on duty or typed, or nothing; a text that is no number
    // is refused naming the box before the question, storing nothing.
    void riderBoxAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stored");
        QTest::newRow("rider on duty") << "1005" << true;
        QTest::newRow("rider not on duty") << "1011" << true;
        // The number is kept as text with its zeros: 0042 is stored as "0042", not as 42.
        QTest::newRow("rider below a thousand") << "0042" << true;
        // An order without a rider is accepted. The column then reads back as an empty text.
        QTest::newRow("no rider") << "" << true;
        QTest::newRow("letters") << "MOTO" << false;
        QTest::newRow("digits and a letter") << "10A5" << false;
        QTest::newRow("a blank") << "10 5" << false;
    }
    // No destination is chosen, so the order rests on the fare set below and on the rider box
    // alone.
    void riderBoxAsTyped() {
        QFETCH(QString, typed);
        QFETCH(bool, stored);
        QVERIFY(start());
        call(kMaria);
        w->edtValorDia->setText(QStringLiteral("7,00"));
        w->cbbMotoqueiro->setFocus();
        Gui::type(w.get(), typed);
        // The box itself takes any of these texts. The check comes with the button.
        QCOMPARE(w->cbbMotoqueiro->currentText(), typed);
        f->msgs.clear();
        if (stored) f->msgs.script(Answer::Yes);
        w->btnRegistraPD->setFocus();
        press(w.get(), Qt::Key_Return);
        if (!stored) {
            QCOMPARE(f->msgs.count(), 1);                   // no question: the refusal
            QVERIFY(f->msgs.at(0).kind == Msg::Kind::Error);
            QCOMPARE(f->msgs.at(0).text, QStringLiteral("Moto: informe o número do motoqueiro, só com algarismos."));
            QCOMPARE(storedOrders().size(), 0);
            QCOMPARE(w->cbbMotoqueiro->currentText(), typed);
            return;
        }
        QVERIFY2(f->msgs.texts(Msg::Kind::Error).isEmpty(), qPrintable(f->msgs.texts().join(u'\n')));
        const QList<Order> orders = storedOrders();
        QCOMPARE(orders.size(), 1);
        QCOMPARE(orders[0].motoqueiro, typed);
    }

    // Opening the register at start-up fails: the window stays, with no register, and the first
    // key press asks to open one.
    void failedOpeningAtStartUpAsksAtTheFirstKey() {
        // From here on each insert into this table fails with the given text, which stands for a
        // database error at the moment the register is opened.
        injectFault(db(), QStringLiteral("tb_abertura_caixa"), QStringLiteral("INSERT"), QStringLiteral("sem caixa"));
        // The start still counts as done. A failed opening is reported but does not end the
        // program.
        QVERIFY(start());
        QVERIFY(w->isVisible());
        QCOMPARE(IdAberturaCaixa, 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_abertura_caixa WHERE dt_fechamento IS NULL")), qint64(0));
        const QStringList errors = f->msgs.texts(Msg::Kind::Error);
        // One error, reported once, and no notice of a new register after it.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(QStringLiteral("sem caixa")), qPrintable(errors[0]));
        QVERIFY(!f->msgs.texts().join(u'\n').contains(kNovoCaixa));
        // The menu follows the operator's level all the same.
        QVERIFY(w->action(QStringLiteral("ac_CCorridasData"))->isVisible());

        // The fault has to go before the key is pressed, or the Yes below would run into it again.
        removeFault(db(), QStringLiteral("tb_abertura_caixa"));
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        Gui::type(w.get(), QStringLiteral("3"));
        QVERIFY(f->msgs.count() >= 1);
        QCOMPARE(f->msgs.at(0).caption, QStringLiteral("Abertura de caixa "));
        QCOMPARE(f->msgs.at(0).text, kSemCaixa);
        QVERIFY(IdAberturaCaixa > 0);
        // The one open register belongs to the operator who answered Yes.
        QCOMPARE(count(QStringLiteral("SELECT cd_usuario FROM tb_abertura_caixa WHERE dt_fechamento IS NULL")), qint64(ana));
        QCOMPARE(f->msgs.texts(Msg::Kind::Plain).last(), kNovoCaixa + QChar(13) + QStringLiteral("Ana Paula"));
        QCOMPARE(w->edtTelefone->text(), QStringLiteral("3"));
    }

    // At a window 1024 pixels wide every box, button and label of the call desk is whole (inside
    // its panel and the window, no caption or grid heading cut) and apart from every other.
    void callDeskFitsAWindow1024Wide_data() {
        QTest::addColumn<bool>("routeList");   // the route list shown under the route box
        QTest::newRow("order panel filled") << false;
        QTest::newRow("route list shown") << true;
    }
    // The panel is filled with real texts before measuring, as an empty box would hide a cut
    // caption. The faults are gathered in a list and reported together at the end, so one run
    // shows everything that is out of place.
    void callDeskFitsAWindow1024Wide() {
        QFETCH(bool, routeList);
        QVERIFY(start());
        // The program starts maximised. The window must leave that state before a size of its own
        // can hold.
        w->showNormal();
        w->resize(1024, 768);
        call(kMaria);
        fillPanelWithEnter(QStringLiteral("VILA NOVA"), QStringLiteral("1001"), QStringLiteral("levar troco"));
        if (routeList) {
            w->edtTrajeto->setFocus();
            // The beginning of a route name opens the list, which has to find room among the other
            // controls too.
            w->edtTrajeto->setText(QStringLiteral("CENTRO/"));
            QVERIFY(w->lstTrajeto->isVisible());
        }
        // The window system may apply the new size later, so this waits for it instead of
        // measuring too early.
        QTRY_COMPARE(w->width(), 1024);
        // The layouts settle panel by panel, each on a posted request.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY(w->btnLimpar->isVisible() && w->grdPedido->isVisible() && w->pnPedido->isVisible());

        const QRect window = w->rect();
        QStringList faults;
        // A control knows its place within its panel. This turns it into a place within the
        // window, so controls of different panels can be held against the same window edges.
        auto where = [&](const QWidget* c) { return QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size()); };
        auto text = [](const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
        // Controls without an object name are reported by class and text, so that a fault can
        // still be traced to one of them.
        auto name = [](const QWidget* c) {
            return c->objectName().isEmpty()
                ? QString::fromLatin1(c->metaObject()->className()) + u'"' + c->property("text").toString() + u'"'
                : c->objectName();
        };
        // The desk's panels and every control on them.
        const QList<QWidget*> containers{w->centralWidget(), w->centralWidget()->findChild<QFrame*>(QStringLiteral("pnCliente")),
                                         w->pnPedido};
        for (QWidget* container : containers) {
            // The customer panel is looked up by its object name, and a renamed panel gives a null
            // pointer here.
            QVERIFY(container);
            QList<QWidget*> shown;
            // Direct children only: a control inside a panel is measured in the pass for that
            // panel, not against the controls outside it.
            for (QWidget* c : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (c->isVisible()) shown << c;
            for (int i = 0; i < shown.size(); ++i) {
                const QWidget* c = shown[i];
                // Three conditions: it has a real size, it lies inside its panel, and it lies
                // inside the window. The last one matters when a panel itself sticks out.
                if (c->width() < 2 || c->height() < 2 || !container->rect().contains(c->geometry())
                    || !window.contains(where(c)))
                    faults << QStringLiteral("%1 at %2 is not whole").arg(name(c), text(where(c)));
                // Starts after i, so a pair is compared once and no control with itself. Touching
                // is allowed: a box from 0 to 99 and its neighbour from 100 do not intersect.
                for (int j = i + 1; j < shown.size(); ++j)
                    if (c->geometry().intersects(shown[j]->geometry()))
                        faults << QStringLiteral("%1 and %2 overlap").arg(name(c), name(shown[j]));
            }
        }
        // Adds the captions and headings that do not fit their controls, which the geometry above
        // cannot show.
        faults << Gui::cutTexts(w.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Takes the report through its menu action as far as the preview. What counts is that it comes
    // up without an error message and that its data was opened.
    void dayCashReportOfTheMenu() {
        QVERIFY(start());
        QAction* a = w->action(QStringLiteral("ac_visualizaCaixaplantao"));
        QVERIFY(a->isVisible());
        f->msgs.clear();
        // The report comes up in a preview; close it.
        Gui::whenModal([](QDialog* d) { d->reject(); });
        a->trigger();
        QVERIFY2(f->msgs.texts(Msg::Kind::Error).isEmpty(), qPrintable(f->msgs.texts().join(u'\n')));
        // The dataset is still open after the preview was closed, which shows that the report read
        // its data.
        QVERIFY(DmFinanceiro->cdsCaixaPlantao->Active());
    }
};

// Supplies main() with an application object and runs the private slots as tests. As the class is
// declared in a .cpp file, its generated code has to be included after it on the next line.
QTEST_MAIN(TestPrincipal)
#include "tst_principal.moc"
