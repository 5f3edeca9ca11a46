// The customer register over the sample data, driven as an operator drives it from the call desk:
// the road from an unknown number to a stored order, the update of a known customer, the refusals of
// boxes without a chosen entry, the searches and their hand-back to the call desk; the street and
// neighbourhood registers, and the look-ups of former streets, pick-up points, former customers and
// courtesy vouchers.
#include "core/ubusca.h"
#include "core/udmbusca.h"
#include "core/udmfinanceiro.h"
#include "core/ufrmlogin.h"
#include "core/uservicos.h"
#include "dispatch/ufrmantigobanco.h"
#include "dispatch/ufrmcadbairro.h"
#include "dispatch/ufrmcadlogradouro.h"
#include "dispatch/ufrmcliente.h"
#include "dispatch/ufrmconsultacortezia.h"
#include "dispatch/ufrmconsultaruasantigas.h"
#include "dispatch/ufrmondechamar.h"
#include "dispatch/ufrmprincipal.h"
#include "platform/datasetmodel.h"
#include "support/desk.h"
#include "support/gui.h"
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using Gui::press;
using Msg::Answer;

namespace {
const QString kMaria = QStringLiteral("35210101");   // DAS FLORES (1), CENTRO (1), RESIDENCIAL (1)
// A number without a customer in the sample data; several tests compare against it to decide
// between the path of a new customer and that of an update.
const QString kSemCliente = QStringLiteral("35290000");
const QString kNaoCadastrado = QStringLiteral("Cliente não cadastrado ,gostaria de cadastra-lo agora ?");
const QString kFecharPedido = QStringLiteral(
    "Todos os dados necessários estão corretos você gostaria de fechar o pedido agora?");
// This text and the next differ only in the final exclamation mark: this one is expected after the
// call desk stores an order, the other after the register stores a customer. Swapping them breaks
// the comparisons.
const QString kPedidoCadastrado = QStringLiteral("Pedido do cliente cadastrado com sucesso!");
const QString kClienteCadastrado = QStringLiteral("Pedido do cliente cadastrado com sucesso");
// The program's messages separate their lines with a carriage return, not a line feed, so expected
// lists are joined with this character.
const QChar CR(13);
} // namespace

// Drives the real call desk window and the modal screens it opens, with simulated keys and clicks,
// and then checks three places: the messages shown, the rows stored and the boxes of the call
// desk. A modal screen blocks the code that opens it, so a test first hands its steps to
// Gui::whenModal and only then triggers the opening. A failed check inside such a lambda leaves
// the lambda, not the test, which is why some tests carry a flag or a text out of it and check it
// afterwards.
class TestCliente : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    // Built after the fixture and destroyed before it, because the window works on the fixture's
    // database and messages.
    std::unique_ptr<TfrmPrincipal> w;

    Database& db() { return f->db.db(); }
    QString row(const QString& sql, const SqlParams& p = {}) {
        const ResultSet rs = db().query(sql, p);
        if (rs.rows.isEmpty()) return QStringLiteral("<none>");
        QStringList cells;
        for (const QVariant& v : rs.rows[0]) cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        return cells.join(u'|');
    }
    qint64 count(const QString& sql) { return db().query(sql).rows.value(0).value(0).toLongLong(); }
    // The stored card of a number in a fixed column order, beginning with the name; some tests
    // take just that with section(u'|', 0, 0). Should a number have several customers, the one
    // with the lowest id is returned.
    QString customerRow(const QString& telefone) {
        return row(QStringLiteral("SELECT nome, id_logradouro, numero, complemento, antiga, id_bairro, id_cidade, uf, cep, "
                                  "id_categoria, referencia FROM cliente WHERE telefone = :t ORDER BY id_cliente"),
                   {{"t", telefone.toLongLong()}});
    }

    bool start() {
        w = std::make_unique<TfrmPrincipal>();
        return Desk::start(*w);
    }
    void call(const QString& telefone) { Desk::call(*w, telefone); }

    // A modal screen opened from inside a key press of the call desk becomes the active window
    // only once the window system says so: here it is made so at once.
    static bool activate(QDialog* d) {
        // Callers check the result before they go on, because they set the focus on a box and then
        // type into the form, which needs an active window. False means the window did not become
        // active within the wait.
        d->activateWindow();
        QApplication::setActiveWindow(d);
        return QTest::qWaitForWindowActive(d);
    }
    // Types into a list box and leaves it with Tab, as the operator does.
    static void choose(TfrmCliente* form, QComboBox* box, const QString& text) {
        box->setFocus();
        // Selecting the present text makes the typing replace it; otherwise the new text would be
        // inserted into the loaded entry.
        box->lineEdit()->selectAll();
        Gui::type(form, text);
        // Leaving the box is part of the choice: the tests expect the entry's id and the boxes
        // that depend on it to be set once the focus has moved on.
        press(form, Qt::Key_Tab);
    }
    // Fills the card of a new customer: name, street entry, number, category.
    static void fillCard(TfrmCliente* form, const QString& rua, const QString& categoria) {
        // The name is typed in small letters while the tests expect RITA DE CASSIA in the table,
        // so each card filled here also covers the change to capitals. The street is given as the
        // list shows it, "street - neighbourhood". The telephone is not filled here: the caller
        // has to see to it.
        form->edtCliente->setFocus();
        Gui::type(form, QStringLiteral("rita de cassia"));
        choose(form, form->cbbEndereco, rua);
        form->edtNumero->setFocus();
        Gui::type(form, QStringLiteral("77"));
        choose(form, form->cbbCategoriaTelefone, categoria);
    }
    // The widgets of a search page of the register: 3 the name search, 2 the address search.
    struct SearchPage {
        // The pointers are borrowed from the form and from the global DMBUSCA, so a SearchPage
        // must not be used once the form has closed.
        QLineEdit* box;
        QLabel* total;
        TDBGrid* grid;
        TClientDataSet* ds;
    };
    static SearchPage searchPage(TfrmCliente* form, int page) {
        // Any page other than 3 gets the address widgets, so pass 2 or 3 only.
        if (page == 3) return {form->Edtconsultanome, form->lbltotalnome, form->grdNome, DMBUSCA->CdsClienteNome};
        return {form->edtconsultaEndereco, form->lblTotalendereco, form->DBGrid1, DMBUSCA->CdsclienteEndereco};
    }
    // The register opened straight, as its menu entries open it, with this page.
    void withRegister(int page, const std::function<void(TfrmCliente*)>& action) {
        // The hook is set before AbreForm, which shows the screen and is expected to come back
        // once it has closed. Locals that the action captures by reference may therefore be read
        // right after withRegister returns. The action has to leave the form closed, by a
        // successful save or by reject().
        Gui::whenModal([&](QDialog* d) {
            auto* form = qobject_cast<TfrmCliente*>(d);
            QVERIFY(activate(d));
            QVERIFY(form);
            action(form);
        });
        AbreForm(frmCliente, page);
    }

private slots:
    void init() {
        // Session state is global to the program and outlives a single test, so it is reset before
        // the new fixture is built.
        Desk::resetSession();
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        Desk::addOperator(f->db);
        // DmFinanceiro is global, so this dataset could still hold rows of the previous test's
        // database; closed, it has to be read anew.
        DmFinanceiro->cdsfechacaixa->Close();
        QVERIFY(start());
        // Drops whatever the start-up reported. Many tests compare the complete list of messages,
        // so it has to begin empty.
        f->msgs.clear();
    }
    void cleanup() {
        // The window goes first, while the database and the message recorder it uses still exist;
        // then the program's global pointer is cleared so that it does not point to a destroyed
        // window.
        w.reset();
        frmPrincipal = nullptr;
        // f is null when init stopped before creating it, hence the test. ok() reports what went
        // wrong with the scripted messages, such failures being listed in the text.
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
    }

    // ------------------------------------------------------------------ the road of a new caller

    void unknownNumberIsRegisteredAndItsOrderStored() {
        // The answers are taken in the order the questions come: the first meets the question
        // whether to register the number, the second, much later, the one whether to close the
        // order.
        f->msgs.script({Answer::Yes, Answer::Yes});   // register it; close the order
        Gui::whenModal([&](QDialog* d) {
            auto* form = qobject_cast<TfrmCliente*>(d);
            QVERIFY(activate(d));
            QVERIFY(form);
            QCOMPARE(form->PAGECONTROL1->currentWidget(), form->tbCliente);
            QCOMPARE(form->edtTelefone->text(), kSemCliente);
            QVERIFY(form->btnATualizar->isVisible());
            // Zero stands for no street chosen yet; the id is set by choosing an entry, not by the
            // text in the box.
            QCOMPARE(form->IdLogradouroCadastro, 0);
            fillCard(form, QStringLiteral("DOS IPES - JARDIM DAS ACACIAS"), QStringLiteral("CELULAR"));
            // The street fills its type, neighbourhood, city, postcode, state and reference.
            QCOMPARE(form->cbbEndereco->currentText(), QStringLiteral("DOS IPES"));
            QCOMPARE(form->edtLogradouro->text(), QStringLiteral("Rua"));
            QCOMPARE(form->edtBairro->text(), QStringLiteral("JARDIM DAS ACACIAS"));
            QCOMPARE(form->edtCidade->text(), QStringLiteral("PORTO VELIM"));
            QCOMPARE(form->edtCep->text(), QStringLiteral("37990-120"));
            QCOMPARE(form->edtUf->text(), QStringLiteral("MG"));
            QCOMPARE(form->edtReferencia->text(), QStringLiteral("PERTO DA CRECHE"));
            QTest::mouseClick(form->btnCadastrar, Qt::LeftButton);
            // A successful save closes the register, which lets the call desk go on below. A
            // refused one would leave it open.
            QVERIFY(!form->isVisible());
        });
        // This call opens the register and returns after the steps above have run.
        call(kSemCliente);
        QCOMPARE(f->msgs.texts(), QStringList({kNaoCadastrado, kClienteCadastrado}));
        // Read with customerRow's columns: street 5, number 77, then NULL for complement and
        // former address, as boxes left empty are stored as null. Neighbourhood 3, city 1, the
        // state, the postcode and the reference came from the street; category 3 is CELULAR.
        QCOMPARE(customerRow(kSemCliente),
                 QStringLiteral("RITA DE CASSIA|5|77|NULL|NULL|3|1|MG|37990-120|3|PERTO DA CRECHE"));
        // The customer also records which operator registered it, here the one logged in at the
        // call desk.
        QCOMPARE(row(QStringLiteral("SELECT u.usuario FROM cliente c JOIN usuario u ON u.id_usuario = c.id_usuario "
                                    "WHERE c.telefone = 35290000")), QStringLiteral("ANA"));
        // Back at the call desk with the new customer's card and the order panel.
        QCOMPARE(w->edtTelefone->text(), kSemCliente);
        QCOMPARE(w->edtNome->text(), QStringLiteral("RITA DE CASSIA"));
        QCOMPARE(w->edtBairro->text(), QStringLiteral("JARDIM DAS ACACIAS"));
        QVERIFY(w->pnPedido->isVisible());
        // The operator continues with the order at once, so the focus must already be in its first
        // box; the Enter presses below start from there.
        QCOMPARE(w->focusWidget(), w->edtSolicitante);

        // The order, with Enter from box to box, once the call desk is the active window again.
        w->activateWindow();
        // The register took the activation away when it opened. Without waiting for it to return,
        // the key presses that follow could be lost.
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        press(w.get(), Qt::Key_Return);                       // requester: the customer's name
        press(w.get(), Qt::Key_Return);                       // pick-up: the customer's street
        press(w.get(), Qt::Key_Return);
        press(w.get(), Qt::Key_Return);
        press(w.get(), Qt::Key_Return);
        // The focus is checked before each typing step: were a box added to or removed from the
        // Enter chain, the test would stop here and not type the destination into the wrong box.
        QCOMPARE(w->focusWidget(), w->cbbDestino);
        Gui::type(w.get(), QStringLiteral("CENTRO"));
        press(w.get(), Qt::Key_Return);                       // the route
        // The route joins the neighbourhood of the customer's street with the destination typed.
        QCOMPARE(w->edtTrajeto->text(), QStringLiteral("JARDIM DAS ACACIAS/CENTRO"));
        press(w.get(), Qt::Key_Return);                       // its fares
        press(w.get(), Qt::Key_Return);
        press(w.get(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->cbbMotoqueiro);
        Gui::type(w.get(), QStringLiteral("1001"));
        press(w.get(), Qt::Key_Return);
        press(w.get(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->btnRegistraPD);
        // Enter on the button asks whether to close the order, which takes the second scripted
        // answer.
        press(w.get(), Qt::Key_Return);
        // The first two texts belong to the registration and were compared above; mid(2) leaves
        // those of the order.
        QCOMPARE(f->msgs.texts().mid(2), QStringList({kFecharPedido, kPedidoCadastrado}));
        // row() returns the first row, so the newest order is sorted to the top. The order takes
        // over the street, number, neighbourhood and category of the card stored a moment ago.
        QCOMPARE(row(QStringLiteral("SELECT telefone, solicitante, id_logradouro, numero, id_bairro, id_categoria "
                                    "FROM pedido ORDER BY id_pedido DESC")),
                 QStringLiteral("35290000|RITA DE CASSIA|5|77|3|3"));
    }

    void knownCustomerIsUpdatedWithANewStreetAndCategory() {
        // The look-up fills the call desk's card first; the button pressed further down then opens
        // the register for that customer.
        call(kMaria);
        f->msgs.script(Answer::Yes);
        Gui::whenModal([&](QDialog* d) {
            auto* form = qobject_cast<TfrmCliente*>(d);
            QVERIFY(activate(d));
            QVERIFY(form);
            QCOMPARE(form->edtCliente->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
            QCOMPARE(form->cbbEndereco->currentText(), QStringLiteral("DAS FLORES"));
            QCOMPARE(form->cbbCategoriaTelefone->currentText(), QStringLiteral("RESIDENCIAL"));
            // Unlike for a new number, the id of the stored street is already set, so a save
            // without touching the street box keeps street 1.
            QCOMPARE(form->IdLogradouroCadastro, 1);
            choose(form, form->cbbEndereco, QStringLiteral("DA BOA VISTA - ALTO DA BOA VISTA"));
            choose(form, form->cbbCategoriaTelefone, QStringLiteral("COMERCIAL"));
            // The loaded number has to be selected, or the 9 would be added to it and not take its
            // place.
            form->edtNumero->selectAll();
            form->edtNumero->setFocus();
            Gui::type(form, QStringLiteral("9"));
            QTest::mouseClick(form->btnATualizar, Qt::LeftButton);
            QVERIFY(!form->isVisible());
        });
        QTest::mouseClick(w->btnAtualizar, Qt::LeftButton);
        QCOMPARE(f->msgs.last().text, QStringLiteral("Cliente atualizado com sucesso !"));
        QCOMPARE(f->msgs.last().caption, QStringLiteral("Cadastro"));
        // The new street 8 brings its neighbourhood 5, postcode and reference along, and the
        // category becomes 2. The name and the complement CASA, which were not touched, have to
        // survive the update.
        QCOMPARE(customerRow(kMaria),
                 QStringLiteral("MARIA APARECIDA DOS SANTOS|8|9|CASA|NULL|5|1|MG|37990-220|2|SUBIDA DO MIRANTE"));
        QCOMPARE(w->edtBairro->text(), QStringLiteral("ALTO DA BOA VISTA"));   // the card as now stored
        QCOMPARE(w->edtCategoriaTelefone->text(), QStringLiteral("COMERCIAL"));
        QVERIFY(f->msgs.texts(Msg::Kind::Error).isEmpty());
    }

    void updateStoresTheChosenCity() {
        // A street in city 2, while Maria's stored city is 1: only such a street can show that the
        // update writes the city and does not keep the old one.
        db().exec(QStringLiteral("INSERT INTO logradouro (logradouro, nome_logradouro, id_bairro, id_cidade, cep) "
                                 "VALUES ('Rua', 'DA SERRA', 5, 2, '37995-000')"));
        // The street list is held in a global dataset; closing it makes the register read it again
        // and find the street just inserted.
        DMBUSCA->CdsListaRuabairro->Close();
        call(kMaria);
        Gui::whenModal([&](QDialog* d) {
            auto* form = qobject_cast<TfrmCliente*>(d);
            QVERIFY(activate(d));
            choose(form, form->cbbEndereco, QStringLiteral("DA SERRA - ALTO DA BOA VISTA"));
            QCOMPARE(form->edtCidade->text(), QStringLiteral("SERRA DO CALDEIRÃO"));
            QTest::mouseClick(form->btnATualizar, Qt::LeftButton);
        });
        QTest::mouseClick(w->btnAtualizar, Qt::LeftButton);
        // The inserted street received id 15; its city 2 and neighbourhood 5 must have replaced
        // the customer's own.
        QCOMPARE(row(QStringLiteral("SELECT id_logradouro, id_cidade, id_bairro FROM cliente WHERE telefone = 35210101")),
                 QStringLiteral("15|2|5"));
        QCOMPARE(w->edtCidade->text(), QStringLiteral("SERRA DO CALDEIRÃO"));
    }

    // A save by the button's shortcut (Alt and its underlined letter) leaves the focus in the box
    // the operator typed into: the entry that box shows is the one stored, as when it is left.
    void saveByItsShortcutTakesTheEntryTyped_data() {
        QTest::addColumn<QString>("telefone");
        QTest::addColumn<QString>("box");      // the box typed into last, still holding the focus
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stored");   // id_logradouro|id_bairro|id_categoria
        // The beginning DA BOA V is completed to street 8, which moves the neighbourhood to 5; the
        // category stays 1.
        QTest::newRow("update, street, Alt+A") << kMaria << "cbbEndereco" << "DA BOA V" << int(Qt::Key_A) << "8|5|1";
        // The whole name typed in small letters counts as the entry. The street and neighbourhood
        // stay as loaded.
        QTest::newRow("update, category, Alt+A") << kMaria << "cbbCategoriaTelefone" << "comercial" << int(Qt::Key_A)
                                                << "1|1|2";
        QTest::newRow("new, category, Alt+C") << kSemCliente << "cbbCategoriaTelefone" << "CELULAR" << int(Qt::Key_C)
                                             << "5|3|3";
    }
    void saveByItsShortcutTakesTheEntryTyped() {
        QFETCH(QString, telefone);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, stored);
        // Only seven of the eight digits go into the call desk. The full number is set in the
        // register's own box below, and that is what loads a known customer's card there.
        w->edtTelefone->setText(telefone.left(7));
        bool closed = false;
        withRegister(0, [&](TfrmCliente* form) {
            form->edtTelefone->setText(telefone);
            // A new customer needs the rest of the card first; the category is left for the step
            // under test, as the last box typed into.
            if (telefone == kSemCliente) {
                form->edtCliente->setFocus();
                Gui::type(form, QStringLiteral("rita de cassia"));
                choose(form, form->cbbEndereco, QStringLiteral("DOS IPES - JARDIM DAS ACACIAS"));
                form->edtNumero->setFocus();
                Gui::type(form, QStringLiteral("77"));
            }
            // The box is found by its object name, as the data table can only hold text.
            auto* combo = form->findChild<QComboBox*>(box);
            combo->setFocus();
            combo->lineEdit()->selectAll();
            Gui::type(form, text);
            // Cleared so that the check after the closing sees only messages of the save itself.
            f->msgs.clear();
            press(form, Qt::Key(key), Qt::AltModifier);
            // The shortcut may take effect only when events are processed, so the check is
            // repeated for a while before it fails.
            QTRY_VERIFY(!form->isVisible());
            // Reached only if the form has closed, as a failed check above leaves the lambda. The
            // test reads the flag outside, where a failure can still stop it.
            closed = true;
        });
        QVERIFY2(f->msgs.texts(Msg::Kind::Error).isEmpty(), qPrintable(f->msgs.texts().join(u'\n')));
        QVERIFY(closed);
        // The ids prove which entry was taken; the text in the box would look the same with an old
        // id behind it.
        QCOMPARE(row(QStringLiteral("SELECT id_logradouro, id_bairro, id_categoria FROM cliente WHERE telefone = :t "
                                    "ORDER BY id_cliente"), {{"t", telefone.toLongLong()}}),
                 stored);
    }

    // The state follows the street's city on both saves: the box shows the state that is stored.
    void stateShownIsTheStateStored_data() {
        QTest::addColumn<QString>("telefone");
        QTest::newRow("new customer") << kSemCliente;
        QTest::newRow("update") << kMaria;
    }
    void stateShownIsTheStateStored() {
        QFETCH(QString, telefone);
        const bool novo = telefone == kSemCliente;
        w->edtTelefone->setText(telefone.left(7));
        QString shown;
        withRegister(0, [&](TfrmCliente* form) {
            form->edtTelefone->setText(telefone);
            if (novo) fillCard(form, QStringLiteral("DOS IPES - JARDIM DAS ACACIAS"), QStringLiteral("CELULAR"));
            // Tries to overwrite the state by hand. The box accepts no typing, so what it shows
            // afterwards is still the state of the street's city.
            QTest::mouseClick(form->edtUf, Qt::LeftButton);
            form->edtUf->selectAll();
            Gui::type(form, QStringLiteral("SP"));
            // The expected value is read from the screen just before the save and not written into
            // the test, because the rule is that screen, table and call desk agree.
            shown = form->edtUf->text();
            QTest::mouseClick(novo ? form->btnCadastrar : form->btnATualizar, Qt::LeftButton);
            QVERIFY(!form->isVisible());
        });
        QVERIFY(f->msgs.texts(Msg::Kind::Error).isEmpty());
        QCOMPARE(row(QStringLiteral("SELECT uf FROM cliente WHERE telefone = :t"), {{"t", telefone.toLongLong()}}), shown);
        QCOMPARE(w->edtUF->text(), shown);
    }

    // ------------------------------------------------------------------ refusals of the card

    // "&Cadastar" under a number that already has a customer would store a second one that the call
    // desk never shows (its look-up and the update take the first): it is refused, naming the box.
    void registeringAKnownNumberIsRefused() {
        call(kMaria);
        Gui::whenModal([&](QDialog* d) {
            auto* form = qobject_cast<TfrmCliente*>(d);
            QVERIFY(activate(d));
            form->edtCliente->setFocus();
            form->edtCliente->selectAll();
            Gui::type(form, QStringLiteral("MARIA APARECIDA"));
            // The look-up and the typing are over; from here on the error list holds only what the
            // save reports.
            f->msgs.clear();
            QTest::mouseClick(form->btnCadastrar, Qt::LeftButton);
            QCOMPARE(f->msgs.texts(Msg::Kind::Error),
                     QStringList{QStringLiteral("Telefone: já existe um cliente cadastrado com este número; "
                                                "para alterar o cadastro use \"Atualizar\".")});
            QVERIFY(form->isVisible());
            // A refused save leaves the register open, so the test closes it itself to let the
            // call desk's click below return.
            form->reject();
        });
        QTest::mouseClick(w->btnAtualizar, Qt::LeftButton);
        // Still one customer under the number, and the next check shows that the edited name was
        // not written to it either.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM cliente WHERE telefone = 35210101")), qint64(1));
        QCOMPARE(customerRow(kMaria).section(u'|', 0, 0), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
        f->msgs.clear();
    }

    void boxWithoutAChosenEntryRefusesTheSave_data() {
        QTest::addColumn<QString>("telefone");
        QTest::addColumn<QString>("rua");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("message");
        const QString rua = QStringLiteral("Endereço: escolha uma rua da lista.");
        const QString cat = QStringLiteral("Categoria Telefone: escolha uma categoria da lista.");
        QTest::newRow("new: street typed, none chosen") << kSemCliente << "RUA QUE NAO EXISTE" << "CELULAR" << rua;
        // CEL is the beginning of CELULAR and is refused all the same: for the category the whole
        // name has to be typed, whereas the street box completes a beginning.
        QTest::newRow("new: category typed, none chosen") << kSemCliente << "DAS FLORES - CENTRO" << "CEL" << cat;
        // An empty text in an update row means that box is left as loaded, so only the edited box
        // can cause the refusal.
        QTest::newRow("update: loaded street edited") << kMaria << "DAS FLORESX" << "" << rua;
        QTest::newRow("update: loaded category edited") << kMaria << "" << "RESIDENCIA" << cat;
    }
    void boxWithoutAChosenEntryRefusesTheSave() {
        QFETCH(QString, telefone);
        QFETCH(QString, rua);
        QFETCH(QString, categoria);
        QFETCH(QString, message);
        const bool novo = telefone == kSemCliente;
        w->edtTelefone->setText(telefone.left(7));
        const QString before = customerRow(telefone);
        withRegister(0, [&](TfrmCliente* form) {
            form->edtTelefone->setText(telefone);
            if (novo) {
                fillCard(form, rua, categoria);
            } else {
                if (!rua.isEmpty()) choose(form, form->cbbEndereco, rua);
                if (!categoria.isEmpty()) choose(form, form->cbbCategoriaTelefone, categoria);
            }
            // Removes anything reported while the card was being filled, so the comparison below
            // finds exactly one error, the one naming the box.
            f->msgs.clear();
            QTest::mouseClick(novo ? form->btnCadastrar : form->btnATualizar, Qt::LeftButton);
            QCOMPARE(f->msgs.texts(Msg::Kind::Error), QStringList{message});
            QVERIFY(form->isVisible());
            form->reject();
        });
        QCOMPARE(customerRow(telefone), before);
    }

    // Typing the beginning of a street completes it with the first entry of the list that begins
    // so, and leaving the box chooses it: the new customer is stored on that street.
    void streetBoxCompletesTheTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("capitals") << "DAS FL";
        QTest::newRow("small letters") << "das fl";
    }
    void streetBoxCompletesTheTyping() {
        QFETCH(QString, typed);
        const QString entry = QStringLiteral("DAS FLORES - CENTRO");
        w->edtTelefone->setText(kSemCliente.left(7));
        withRegister(0, [&](TfrmCliente* form) {
            form->edtTelefone->setText(kSemCliente);
            // Makes sure the entry is in the list at all; otherwise a failed completion and a
            // missing street would look alike.
            QVERIFY(form->cbbEndereco->findText(entry) >= 0);
            form->cbbEndereco->setFocus();
            Gui::type(form, typed);
            // The box shows the whole entry in capitals before it is left, also when the beginning
            // was typed in small letters.
            QCOMPARE(form->cbbEndereco->currentText(), entry);
            press(form, Qt::Key_Tab);
            form->edtCliente->setFocus();
            Gui::type(form, QStringLiteral("rita de cassia"));
            form->edtNumero->setFocus();
            Gui::type(form, QStringLiteral("77"));
            choose(form, form->cbbCategoriaTelefone, QStringLiteral("CELULAR"));
            f->msgs.clear();
            QTest::mouseClick(form->btnCadastrar, Qt::LeftButton);
            QCOMPARE(f->msgs.texts(Msg::Kind::Error), QStringList());
        });
        // The expected id is looked up by the street's name, so the test does not depend on the
        // number the sample data gives it.
        QCOMPARE(row(QStringLiteral("SELECT id_logradouro FROM cliente WHERE telefone = :t"), {{"t", kSemCliente.toLongLong()}}),
                 row(QStringLiteral("SELECT id_logradouro FROM logradouro WHERE nome_logradouro = 'DAS FLORES'"), {}));
    }

    void emptyCardNamesEveryRequiredBox() {
        withRegister(0, [&](TfrmCliente* form) {
            QTest::mouseClick(form->btnCadastrar, Qt::LeftButton);
            // The text is built as the program builds it: heading, carriage return, then each box
            // name followed by one, the last included. The order of the names is part of the
            // comparison.
            QCOMPARE(f->msgs.last().text,
                     QStringLiteral("Para cadastrar o cliente informe:") + CR +
                     QStringList({"Endereço", "Categoria Telefone", "Cidade", "Telefone", "Cliente", "Logradouro",
                                  "Numero", "Bairro", "Cep", "Uf"}).join(CR) + CR);
            form->reject();
        });
        // The sample data holds ten customers, so ten means that nothing was stored.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM cliente")), qint64(10));
    }

    // An earlier opening's choice never reaches a later save.
    void choicesOfAnEarlierOpeningAreNotKept() {
        withRegister(0, [&](TfrmCliente* form) {
            form->edtTelefone->setText(kMaria);
            // Setting Maria's number loaded her card, category 1. This check ensures that there is
            // a choice that could be carried over to the second opening.
            QCOMPARE(form->IdCategoriaCadastro, 1);
            form->reject();
        });
        withRegister(0, [&](TfrmCliente* form) {
            // The second opening sets no telephone, so a value other than zero could only come
            // from the first one.
            QCOMPARE(form->IdLogradouroCadastro, 0);
            QCOMPARE(form->IdBairroCadastro, 0);
            QCOMPARE(form->IdCategoriaCadastro, 0);
            QCOMPARE(form->IdCidadeCadastro, 0);
            form->reject();
        });
    }

    void cancelDiscardsAndCloses() {
        call(kMaria);
        Gui::whenModal([&](QDialog* d) {
            auto* form = qobject_cast<TfrmCliente*>(d);
            QVERIFY(activate(d));
            form->edtCliente->setFocus();
            form->edtCliente->selectAll();
            Gui::type(form, QStringLiteral("OUTRO NOME"));
            QTest::mouseClick(form->btnCancelar, Qt::LeftButton);
            QVERIFY(!form->isVisible());
        });
        QTest::mouseClick(w->btnAtualizar, Qt::LeftButton);
        // Cancelling must neither ask nor report anything.
        QVERIFY(f->msgs.isEmpty());
        QCOMPARE(customerRow(kMaria).section(u'|', 0, 0), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
        // The call desk still shows the stored name, not the one typed and discarded.
        QCOMPARE(w->edtNome->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    }

    void boxesTakeAtMostTheirColumnsLength_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("length");
        QTest::newRow("Cliente") << "edtCliente" << 80;
        QTest::newRow("Número") << "edtNumero" << 15;
        QTest::newRow("Complemento") << "edtComplemento" << 60;
        QTest::newRow("Antiga") << "edtAntiga" << 50;
        QTest::newRow("Cep") << "edtCep" << 20;
        // A length of 0 means the box takes no character at all; its content is set by choosing a
        // street.
        QTest::newRow("Uf: the state of the street's city, never typed") << "edtUf" << 0;
        QTest::newRow("Refencia") << "edtReferencia" << 300;
        QTest::newRow("Telefone") << "edtTelefone" << 8;
        QTest::newRow("Nome search") << "Edtconsultanome" << 80;
    }
    void boxesTakeAtMostTheirColumnsLength() {
        QFETCH(QString, box);
        QFETCH(int, length);
        withRegister(0, [&](TfrmCliente* form) {
            auto* edit = form->findChild<QLineEdit*>(box);
            QVERIFY(edit);
            // One character too many is typed: for the telephone nine times 7, of which eight
            // remain. Digits suit the numeric boxes as well as the text ones. The keys go straight
            // to the widget, so the name search box can be tested although the register was opened
            // on another page.
            QTest::keyClicks(edit, QString(length + 1, u'7'));
            QCOMPARE(edit->text().size(), length);
            form->reject();
        });
        f->msgs.clear();
    }

    // ------------------------------------------------------------------ searches

    void searches_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("button");
        // The label shows a question mark until a search has run, which tells "not asked" apart
        // from "0 found".
        QTest::addColumn<QString>("total");   // "?" when nothing was asked
        QTest::addColumn<QString>("first");   // the first row's telephone
        QTest::newRow("name: 4 letters ask nothing") << 3 << "MARI" << false << "?" << "";
        QTest::newRow("name: 5 letters") << 3 << "MARIA" << false << "1" << kMaria;
        QTest::newRow("name: typed in small letters") << 3 << "maria" << false << "1" << kMaria;
        // The wildcard counts towards the five characters: %LAGO is just long enough to search,
        // and finds names that contain LAGO.
        QTest::newRow("name: % as wildcard") << 3 << "%LAGO" << false << "1" << "35218899";
        // Five wildcards match any name, so the total is the whole table. The first row is the
        // newest customer, as the results come newest first.
        QTest::newRow("name: every customer counted, not the first rows") << 3 << "%%%%%" << false << "10" << "35218899";
        QTest::newRow("name: its button searches the name") << 3 << "TEREZ" << true << "1" << "35217788";
        QTest::newRow("name: no match") << 3 << "ZZZZZ" << false << "0" << "";
        QTest::newRow("address: 5 letters ask nothing") << 2 << "DAS F" << false << "?" << "";
        QTest::newRow("address: 6 letters") << 2 << "DAS FL" << false << "1" << kMaria;
        // The text goes past the street's name into the number: "DAS FLORES, 12" is the beginning
        // of "DAS FLORES, 120".
        QTest::newRow("address: longer than the street's name") << 2 << "DAS FLORES, 12" << false << "1" << kMaria;
        QTest::newRow("address: % as wildcard") << 2 << "%FLORES" << false << "1" << kMaria;
        QTest::newRow("address: button with 3 letters asks nothing") << 2 << "DAS" << true << "?" << "";
        // The space at the end is the fourth character, so the button searches, while with DAS
        // alone it does not. It needs fewer characters than typing, which searches from the sixth
        // on.
        QTest::newRow("address: button with 4 letters") << 2 << "DAS " << true << "5" << "35216677";
    }
    void searches() {
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(bool, button);
        QFETCH(QString, total);
        QFETCH(QString, first);
        // The search datasets are global; closed, they cannot show rows of an earlier test in the
        // cases that expect an empty grid.
        DMBUSCA->CdsClienteNome->Close();
        DMBUSCA->CdsclienteEndereco->Close();
        withRegister(page, [&](TfrmCliente* form) {
            const auto [box, label, grid, ds] = searchPage(form, page);
            box->setFocus();
            Gui::type(form, text);
            // The button is pressed only in the rows that ask for it; in the others typing alone
            // has to start the search.
            if (button) QTest::mouseClick(page == 3 ? form->btnConsultaCliente : form->BtnconsultaEnderco, Qt::LeftButton);
            QCOMPARE(label->text(), total);
            // Without a search the grid has to be empty, not merely the label unchanged.
            QCOMPARE(grid->model()->rowCount(), total == u"?" ? 0 : total.toInt());
            if (!first.isEmpty()) {
                ds->First();
                QCOMPARE(ds->FieldByName(QStringLiteral("TELEFONE")).AsString(), first);
            }
            form->reject();
        });
        QVERIFY(f->msgs.texts(Msg::Kind::Error).isEmpty());
    }

    // More customers match than the grid fetches at a time: the count is of every one of them, the
    // grid holds the first rows until it scrolls, and the newest-last customer is still found.
    void searchCountsMoreMatchesThanAPacket_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("name") << 3 << "ZEFERINO";
        QTest::newRow("address") << 2 << "DAS FLORES";
    }
    void searchCountsMoreMatchesThanAPacket() {
        QFETCH(int, page);
        QFETCH(QString, text);
        // Taken from the program's own packet size, so the matches exceed one packet even if that
        // size is changed. With a packet of 100, for example, 125 customers would be added.
        const int extra = TDMBUSCA::PacoteBusca + 25;
        const qint64 street = db().query(QStringLiteral("SELECT id_logradouro FROM cliente WHERE telefone = :t"),
                                         {{"t", kMaria}}).rows[0][0].toLongLong();
        {
            // One commit for all the rows, which is much faster than one for each, and the
            // insertion is complete before the register reads.
            Transaction t(db());
            // The telephone rises with i, so 36000000, ZEFERINO 0, is the oldest of those added.
            for (int i = 0; i < extra; ++i)
                db().exec(QStringLiteral("INSERT INTO cliente (telefone, nome, id_logradouro, numero, id_bairro, id_cidade, uf, "
                                         "id_categoria, datacad) VALUES (:t, :n, :l, '5', 1, 1, 'MG', 1, :d)"),
                          {{"t", 36000000 + i}, {"n", QStringLiteral("ZEFERINO %1").arg(i)}, {"l", street},
                           {"d", QDateTime::currentDateTime()}});
            t.commit();
        }
        // The name search finds the added customers only. The address search also finds those who
        // already lived on a street beginning with DAS FLORES, so they are counted separately and
        // added.
        const qint64 expected = page == 3 ? extra : extra + count(QStringLiteral(
            "SELECT COUNT(*) FROM cliente c JOIN logradouro l ON l.id_logradouro = c.id_logradouro "
            "WHERE UPPER(l.nome_logradouro) LIKE 'DAS FLORES%' AND c.nome NOT LIKE 'ZEFERINO%'"));
        DMBUSCA->CdsClienteNome->Close();
        DMBUSCA->CdsclienteEndereco->Close();
        withRegister(page, [&](TfrmCliente* form) {
            const auto [box, label, grid, ds] = searchPage(form, page);
            box->setFocus();
            Gui::type(form, text);
            QCOMPARE(label->text(), QString::number(expected));
            // The label already holds the full count although the grid has only some of the rows,
            // so the total cannot come from counting what was fetched.
            QVERIFY(grid->model()->rowCount() < expected);
            // The newest first: the oldest of the added customers comes after every other one added.
            QVERIFY(ds->Locate(QStringLiteral("TELEFONE"), 36000000));
            // RecNo counts from 1. With 125 customers added and the newest first, number 0 stands
            // at position 125; older customers of the sample data come after it.
            QCOMPARE(ds->RecNo(), extra);
            QCOMPARE(ds->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("ZEFERINO 0"));
            // Locate had to fetch the further packets to reach that row, and the grid has to show
            // them as well.
            QVERIFY(grid->model()->rowCount() >= extra);
            form->reject();
        });
        QVERIFY(f->msgs.texts(Msg::Kind::Error).isEmpty());
    }

    // The address the search matches is the one its grid shows: the street's name, then ", " and the
    // number only when there is one. A few customers of Maria's street, with and without a number.
    void addressSearchMatchesTheShownAddress_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("telefones");   // newest first
        const QString semNumero = QStringLiteral("36100001"), numeroVazio = QStringLiteral("36100002"),
                      nove = QStringLiteral("36100003");
        QTest::newRow("the street's name: every customer of it") << "DAS FLORES" << QStringList{nove, numeroVazio, semNumero, kMaria};
        // The comma appears in an address only together with a number, so the customers with a
        // null or an empty number drop out.
        QTest::newRow("a comma: only those with a number") << "DAS FLORES," << QStringList{nove, kMaria};
        QTest::newRow("a number") << "DAS FLORES, 9" << QStringList{nove};
        QTest::newRow("the whole address") << "DAS FLORES, 120" << QStringList{kMaria};
        // The shown address ends at 120, so one more digit matches nothing; the search must not
        // fall back on the part that fits.
        QTest::newRow("longer than any address") << "DAS FLORES, 1201" << QStringList{};
        QTest::newRow("typed in small letters") << "das flores, 9" << QStringList{nove};
        // The underscore stands for exactly one character, here the comma.
        QTest::newRow("_ as wildcard for the comma") << "DAS FLORES_ 9" << QStringList{nove};
        QTest::newRow("% within the street's name") << "DAS%, 9" << QStringList{nove};
    }
    void addressSearchMatchesTheShownAddress() {
        QFETCH(QString, text);
        QFETCH(QStringList, telefones);
        const qint64 street = db().query(QStringLiteral("SELECT id_logradouro FROM cliente WHERE telefone = :t"),
                                         {{"t", kMaria}}).rows[0][0].toLongLong();
        {
            Transaction t(db());
            // A null and an empty number are separate cases in the table, yet both have to show
            // the street's name alone, without a comma.
            const QList<std::pair<int, QVariant>> numbers{{36100001, QVariant()}, {36100002, QString()}, {36100003, QStringLiteral("9")}};
            for (const auto& [telefone, numero] : numbers)
                db().exec(QStringLiteral("INSERT INTO cliente (telefone, nome, id_logradouro, numero, id_bairro, id_cidade, uf, "
                                         "id_categoria, datacad) VALUES (:t, 'ZELIA', :l, :n, 1, 1, 'MG', 1, :d)"),
                          {{"t", telefone}, {"l", street}, {"n", numero}, {"d", QDateTime::currentDateTime()}});
            t.commit();
        }
        DMBUSCA->CdsclienteEndereco->Close();
        withRegister(2, [&](TfrmCliente* form) {
            form->edtconsultaEndereco->setFocus();
            Gui::type(form, text);
            QCOMPARE(form->lblTotalendereco->text(), QString::number(telefones.size()));
            QStringList shown;
            // Column 0 of the address grid is the telephone. Comparing the lists also checks the
            // order, newest first.
            for (int r = 0; r < form->DBGrid1->model()->rowCount(); ++r)
                shown << form->DBGrid1->model()->index(r, 0).data().toString();
            QCOMPARE(shown, telefones);
            form->reject();
        });
        QVERIFY(f->msgs.texts(Msg::Kind::Error).isEmpty());
    }

    // Names and streets not in capitals (a street keeps the case it was typed in): the searches
    // ignore the case of accented letters as of any other, on either engine; accents still count.
    void searchesIgnoreTheCaseOfAccentedLetters_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        QTest::newRow("name in capitals") << 3 << "JOÃO ZÉ" << 1;
        QTest::newRow("name as stored") << 3 << "joão zé" << 1;
        QTest::newRow("name in mixed case") << 3 << "João Zébio" << 1;
        // Only the case is ignored: A and Ã remain different letters, so nothing is found.
        QTest::newRow("name without its accents") << 3 << "JOAO ZE" << 0;
        QTest::newRow("address in capitals") << 2 << "RUA SÃO TOMÉ, 7" << 1;
        QTest::newRow("address in small letters") << 2 << "rua são tomé" << 1;
        QTest::newRow("address with a wildcard") << 2 << "RUA S%TOMÉ" << 1;
    }
    void searchesIgnoreTheCaseOfAccentedLetters() {
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(int, found);
        // RETURNING gives the id of the new street in the same statement, ready for the customer
        // inserted next.
        const QVariant street = db().query(QStringLiteral(
            "INSERT INTO logradouro (logradouro, nome_logradouro, id_bairro, id_cidade) "
            "VALUES ('Rua', 'Rua São Tomé', 1, 1) RETURNING id_logradouro")).rows.value(0).value(0);
        // Stored in small letters with accents. SQLite's own UPPER and LIKE change or ignore the
        // case of ASCII letters only, so a search relying on them would miss this customer.
        db().exec(QStringLiteral("INSERT INTO cliente (telefone, nome, id_logradouro, numero, id_bairro, id_cidade, uf, "
                                 "id_categoria, datacad) VALUES (36200001, 'joão zébio', :l, '7', 1, 1, 'MG', 1, :d)"),
                  {{"l", street}, {"d", QDateTime::currentDateTime()}});
        DMBUSCA->CdsClienteNome->Close();
        DMBUSCA->CdsclienteEndereco->Close();
        withRegister(page, [&](TfrmCliente* form) {
            const auto [box, label, grid, ds] = searchPage(form, page);
            box->setFocus();
            Gui::type(form, text);
            QCOMPARE(label->text(), QString::number(found));
            QCOMPARE(grid->model()->rowCount(), found);
            // The telephone stands in column 1 of the name grid and in column 0 of the address
            // grid.
            if (found) QCOMPARE(grid->model()->index(0, page == 3 ? 1 : 0).data().toString(), QStringLiteral("36200001"));
            form->reject();
        });
        QVERIFY(f->msgs.texts(Msg::Kind::Error).isEmpty());
    }

    void filterAcceptsOnlyTheOfferedColumns_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("error");
        QTest::newRow("name") << "NOME" << "maria" << "1" << "";
        QTest::newRow("neighbourhood, column typed in small letters") << "bairro" << "CENTRO" << "1" << "";
        // Here % is no wildcard, unlike in the two searches: no name begins with that character,
        // so the total is 0.
        QTest::newRow("% is a plain character") << "NOME" << "%" << "0" << "";
        QTest::newRow("a column not offered") << "TELEFONE" << "3521" << "?" << "Opção de filtro : escolha uma coluna da lista.";
        // The column box accepts free typing. Its text has to match an offered entry before it is
        // used, so a condition typed there is refused and never becomes part of the filter.
        QTest::newRow("a condition typed as column") << "1=1 OR NOME" << "M" << "?" << "Opção de filtro : escolha uma coluna da lista.";
    }
    void filterAcceptsOnlyTheOfferedColumns() {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, total);
        QFETCH(QString, error);
        // The dataset is global and keeps its filter, so both are reset: a leftover filter would
        // falsify the counts here.
        DMBUSCA->cdsCliente->Close();
        DMBUSCA->cdsCliente->setFiltered(false);
        withRegister(1, [&](TfrmCliente* form) {
            // The number of columns offered is fixed on purpose: a column added to the list has to
            // be considered in this test too.
            QCOMPARE(form->cbbCriterio->count(), 9);
            QCOMPARE(form->cbbCriterio->itemText(0), QStringLiteral("NOME"));
            form->ac_Filtra->trigger();
            form->cbbCriterio->setFocus();
            Gui::type(form, column);
            form->edtvalor->setFocus();
            Gui::type(form, value);
            QTest::mouseClick(form->btnConsulta, Qt::LeftButton);
            // After a refusal the label still shows its question mark, so the filter did not run
            // with a wrong column.
            QCOMPARE(form->lblTotal->text(), total);
            QCOMPARE(f->msgs.texts(Msg::Kind::Error), error.isEmpty() ? QStringList() : QStringList{error});
            if (error.isEmpty()) {
                QCOMPARE(form->DBGrid2->model()->rowCount(), total.toInt());
                QTest::mouseClick(form->lblDesativaFiltro, Qt::LeftButton);   // "Desativar Filtro"
                QCOMPARE(form->lblTotal->text(), QStringLiteral("10"));
                // Removing the filter brings back all ten customers of the sample data, in the
                // label as well as in the grid.
                QCOMPARE(form->DBGrid2->model()->rowCount(), 10);
            }
            form->reject();
        });
        f->msgs.clear();
    }

    // The filter keeps the rows whose value, in capitals, begins with the typed value in capitals:
    // letters beyond plain ASCII are turned into capitals too, also where one letter becomes two.
    void filterComparesInCapitals_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("telefones");
        QTest::newRow("an accented letter") << QString::fromUtf8("JOSÉ") << QStringList{"36200001"};
        QTest::newRow("typed in small letters") << QString::fromUtf8("josé l") << QStringList{"36200001"};
        // The capital form of ß is SS, so the stored "straße nova" becomes "STRASSE NOVA", which
        // begins with STRASS. Changing letter by letter, one for one, would miss it.
        QTest::newRow("one letter that becomes two") << "STRASS" << QStringList{"36200002"};
        QTest::newRow("the same letter typed") << QString::fromUtf8("straß") << QStringList{"36200002"};
        // The stored name begins with a dotless ı, whose capital is the plain I.
        QTest::newRow("a letter beyond Latin-1") << "IRIS" << QStringList{"36200003"};
        // ÿ lies within Latin-1 but its capital Ÿ does not, so a conversion limited to Latin-1
        // would leave it small.
        QTest::newRow("a capital beyond Latin-1") << QString::fromUtf8("ŸP") << QStringList{"36200004"};
        // The space typed at the end counts: the value is one character longer than the name and
        // matches nothing.
        QTest::newRow("longer than the name") << QString::fromUtf8("JOSÉ LIMA ") << QStringList{};
    }
    void filterComparesInCapitals() {
        QFETCH(QString, value);
        QFETCH(QStringList, telefones);
        {
            Transaction t(db());
            const QList<std::pair<int, QString>> names{{36200001, QString::fromUtf8("josé lima")},
                                                       {36200002, QString::fromUtf8("straße nova")},
                                                       {36200003, QString::fromUtf8("ıris bar")},
                                                       {36200004, QString::fromUtf8("ÿpsilon")}};
            for (const auto& [telefone, nome] : names)
                db().exec(QStringLiteral("INSERT INTO cliente (telefone, nome, id_logradouro, numero, id_bairro, id_cidade, uf, "
                                         "id_categoria, datacad) VALUES (:t, :n, 1, '1', 1, 1, 'MG', 1, :d)"),
                          {{"t", telefone}, {"n", nome}, {"d", QDateTime::currentDateTime()}});
            t.commit();
        }
        DMBUSCA->cdsCliente->Close();
        DMBUSCA->cdsCliente->setFiltered(false);
        withRegister(1, [&](TfrmCliente* form) {
            form->ac_Filtra->trigger();
            form->cbbCriterio->setFocus();
            Gui::type(form, QStringLiteral("NOME"));
            form->edtvalor->setFocus();
            Gui::type(form, value);
            QTest::mouseClick(form->btnConsulta, Qt::LeftButton);
            QCOMPARE(form->lblTotal->text(), QString::number(telefones.size()));
            QStringList shown;
            // Column 1 of this grid is the telephone. The whole list is compared, so a row kept
            // wrongly is noticed too.
            for (int r = 0; r < form->DBGrid2->model()->rowCount(); ++r)
                shown << form->DBGrid2->model()->index(r, 1).data().toString();
            QCOMPARE(shown, telefones);
            form->reject();
        });
        QVERIFY(f->msgs.texts(Msg::Kind::Error).isEmpty());
    }

    void listShowsTheNewestRegistrations() {
        DMBUSCA->CdsListaUltimos1000cad->Close();
        withRegister(4, [&](TfrmCliente* form) {
            QCOMPARE(form->PAGECONTROL1->currentWidget(), form->tbLista);
            form->ac_Lista->trigger();
            QCOMPARE(form->grdListaCliente->model()->rowCount(), 10);
            // Ten rows are all the customers there are; the first is the one that the searches
            // also put on top as the newest.
            QCOMPARE(form->grdListaCliente->model()->index(0, 1).data().toString(), QStringLiteral("35218899"));
            form->reject();
        });
    }

    // The grid hand-back puts the row's telephone into the call desk, whose look-up shows the card.
    void gridDoubleClickHandsTheTelephoneBack_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("Endereço") << 2;
        QTest::newRow("Nome") << 3;
        QTest::newRow("Filtra") << 1;
        // The value -1 opens the filter page like 1 but runs no filter, so the double click falls
        // on a grid without rows.
        QTest::newRow("Filtra, empty grid: nothing") << -1;
    }
    void gridDoubleClickHandsTheTelephoneBack() {
        QFETCH(int, page);
        DMBUSCA->cdsCliente->Close();
        DMBUSCA->cdsCliente->setFiltered(false);
        bool closed = false;
        withRegister(page < 0 ? 1 : page, [&](TfrmCliente* form) {
            TDBGrid* grid = page == 2 ? form->DBGrid1 : page == 3 ? form->grdNome : form->DBGrid2;
            if (page == 2) { form->edtconsultaEndereco->setFocus(); Gui::type(form, QStringLiteral("DAS FLORES")); }
            if (page == 3) { form->Edtconsultanome->setFocus(); Gui::type(form, QStringLiteral("MARIA")); }
            if (page == 1) {
                form->cbbCriterio->setFocus();
                Gui::type(form, QStringLiteral("NOME"));
                form->edtvalor->setFocus();
                Gui::type(form, QStringLiteral("MARIA"));
                QTest::mouseClick(form->btnConsulta, Qt::LeftButton);
            }
            // The grid is clicked on its viewport, as that is the widget which receives the mouse
            // events of the cells. The cell's place is worked out again for the double click, so a
            // grid that moved after the first click does no harm.
            const QPoint cell = grid->visualRect(grid->model()->index(0, 1)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
            // Noted before reject(), which would close the form in any case and hide whether the
            // double click had done so.
            closed = !form->isVisible();
            form->reject();
        });
        QVERIFY(f->msgs.texts(Msg::Kind::Error).isEmpty());
        QCOMPARE(closed, page >= 0);
        // With an empty grid the call desk's telephone box must stay empty as well.
        QCOMPARE(w->edtTelefone->text(), page >= 0 ? kMaria : QString());
        if (page >= 0) QCOMPARE(w->edtNome->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    }

    // ------------------------------------------------------------------ streets and neighbourhoods

    void streetRegisterStores() {
        Gui::whenModal([&](QDialog* d) {
            auto* s = qobject_cast<TfrmCadLogradouro*>(d);
            QVERIFY(activate(d));
            QVERIFY(s);
            QCOMPARE(s->cbbLogradouro->count(), 6);
            // The entry ends in a space, and so does the value expected in the table below: the
            // type of street is stored just as the list holds it.
            s->cbbLogradouro->setCurrentIndex(3);   // "Praça "
            s->edtNomeLogradouro->setFocus();
            Gui::type(s, QStringLiteral("DA LIBERDADE"));
            s->cbbBairroI->setFocus();
            Gui::type(s, QStringLiteral("VILA NOVA"));
            // As in the customer register, Tab leaves the box so that the typed neighbourhood
            // becomes the chosen one.
            press(s, Qt::Key_Tab);
            s->edtCep->setFocus();
            Gui::type(s, QStringLiteral("37990-999"));
            s->cbbCidade->setFocus();
            Gui::type(s, QStringLiteral("VILA BRANDA"));
            press(s, Qt::Key_Tab);
            QTest::mouseClick(s->btnCadastra, Qt::LeftButton);
            QVERIFY(s->isVisible());   // ready for a further street
            QTest::mouseClick(s->btnCancela, Qt::LeftButton);
            QVERIFY(!s->isVisible());
        });
        // The menu action opens the screen and blocks until it is closed, so the steps had to be
        // handed over before.
        w->action(QStringLiteral("ac_Logradouro"))->trigger();
        QCOMPARE(f->msgs.texts(), QStringList{QStringLiteral("Logradouro cadastrado com sucesso!")});
        // Neighbourhood 2 and city 3 are the ids of the entries typed. The end neighbourhood and
        // the former name were not filled in and have to be null, not zero or empty.
        QCOMPARE(row(QStringLiteral("SELECT logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga FROM logradouro "
                                    "WHERE nome_logradouro = 'DA LIBERDADE'")),
                 QStringLiteral("Praça |2|NULL|3|37990-999|NULL"));
        // The street lists built from now on hold it.
        QVERIFY(ListaRuasBairros().contains(QStringLiteral("DA LIBERDADE - VILA NOVA")));
    }

    void streetRegisterRefuses_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("bairro");
        QTest::addColumn<QString>("cidade");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "" << "37990-999" << "CENTRO" << "" << QStringLiteral("Informe:\rNome da rua ou avenida \r");
        // Only the postcode is named although the neighbourhood and the city are empty too: those
        // two may be left out.
        QTest::newRow("no postcode") << "NOVA" << "" << "" << "" << QStringLiteral("Informe:\rCep\r");
        QTest::newRow("neighbourhood not in the list") << "NOVA" << "1" << "CENTRAO" << ""
                                                      << QStringLiteral("Bairro Inicio: escolha uma entrada da lista.");
        // PORTO is the beginning of PORTO VELIM, but a beginning is not accepted as a choice of
        // the city.
        QTest::newRow("city not in the list") << "NOVA" << "1" << "" << "PORTO"
                                             << QStringLiteral("Cidade: escolha uma entrada da lista.");
    }
    void streetRegisterRefuses() {
        QFETCH(QString, nome);
        QFETCH(QString, cep);
        QFETCH(QString, bairro);
        QFETCH(QString, cidade);
        QFETCH(QString, message);
        const qint64 before = count(QStringLiteral("SELECT COUNT(*) FROM logradouro"));
        Gui::whenModal([&](QDialog* d) {
            auto* s = qobject_cast<TfrmCadLogradouro*>(d);
            QVERIFY(activate(d));
            QTest::keyClicks(s->edtNomeLogradouro, nome);
            QTest::keyClicks(s->edtCep, cep);
            // An empty text in the data leaves the box untouched; only a box that was typed into
            // can hold an entry not in the list.
            if (!bairro.isEmpty()) { s->cbbBairroI->setFocus(); Gui::type(s, bairro); press(s, Qt::Key_Tab); }
            if (!cidade.isEmpty()) { s->cbbCidade->setFocus(); Gui::type(s, cidade); press(s, Qt::Key_Tab); }
            QTest::mouseClick(s->btnCadastra, Qt::LeftButton);
            QVERIFY(s->isVisible());
        });
        w->action(QStringLiteral("ac_Logradouro"))->trigger();
        QCOMPARE(f->msgs.texts(Msg::Kind::Error), QStringList{message});
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM logradouro")), before);
    }

    // The street keeps no state of its own: the box "UF" shows the state of the city chosen, and
    // takes no typing that would be stored nowhere.
    void streetRegisterShowsTheStateOfItsCity() {
        // A city in a state other than the MG of the sample customers, so that the state shown
        // must come from this city.
        db().exec(QStringLiteral("INSERT INTO cidade (Cidade, Uf) VALUES ('CAMPO NOVO', 'SP')"));
        const QString cidade = row(QStringLiteral("SELECT id_cidade FROM cidade WHERE Cidade = 'CAMPO NOVO'"));
        // The city list is a global dataset; closing it makes the screen read it again with the
        // new city.
        DMBUSCA->CdsListaCidade->Close();
        // Collects the state box at three moments: after typing RJ without a city, after choosing
        // the city, and after emptying the city again. The expected list is empty, SP, empty.
        QStringList uf;
        Gui::whenModal([&](QDialog* d) {
            auto* s = qobject_cast<TfrmCadLogradouro*>(d);
            QVERIFY(activate(d));
            QTest::keyClicks(s->edtNomeLogradouro, QStringLiteral("DO CAMPO"));
            QTest::keyClicks(s->edtCep, QStringLiteral("37995-100"));
            QTest::mouseClick(s->edtUf, Qt::LeftButton);
            Gui::type(s, QStringLiteral("RJ"));
            uf << s->edtUf->text();
            s->cbbCidade->setFocus();
            Gui::type(s, QStringLiteral("CAMPO NOVO"));
            press(s, Qt::Key_Tab);
            uf << s->edtUf->text();
            QTest::mouseClick(s->btnCadastra, Qt::LeftButton);
            s->cbbCidade->setFocus();
            // The city is emptied after the save: the state has to go with it, or the screen would
            // show a state without a city.
            s->cbbCidade->lineEdit()->clear();
            press(s, Qt::Key_Tab);
            uf << s->edtUf->text();
            s->reject();
        });
        w->action(QStringLiteral("ac_Logradouro"))->trigger();
        QCOMPARE(f->msgs.texts(), QStringList{QStringLiteral("Logradouro cadastrado com sucesso!")});
        QCOMPARE(uf, QStringList({QString(), QStringLiteral("SP"), QString()}));
        QCOMPARE(row(QStringLiteral("SELECT id_cidade FROM logradouro WHERE nome_logradouro = 'DO CAMPO'")), cidade);
    }

    void neighbourhoodRegister_data() {
        QTest::addColumn<QString>("bairro");
        QTest::addColumn<QString>("ponto");
        QTest::addColumn<QString>("message");
        // Typed in small letters and expected in capitals in the table, the name as well as the
        // point.
        QTest::newRow("stored") << "vila rica" << "praca" << QStringLiteral("Cadastro realizado com sucesso !");
        QTest::newRow("both missing") << "" << "" << QStringLiteral("Informe:\rBairro\rPonto\r");
        QTest::newRow("point missing") << "VILA RICA" << "" << QStringLiteral("Informe:\rPonto\r");
    }
    void neighbourhoodRegister() {
        QFETCH(QString, bairro);
        QFETCH(QString, ponto);
        QFETCH(QString, message);
        Gui::whenModal([&](QDialog* d) {
            auto* b = qobject_cast<TfrmCadbairro*>(d);
            QVERIFY(b);
            QTest::keyClicks(b->edtBairro, bairro);
            QTest::keyClicks(b->edtPonto, ponto);
            QTest::mouseClick(b->btnCadastra, Qt::LeftButton);
            QVERIFY(b->isVisible());
            QCOMPARE(b->edtBairro->text(), message.startsWith(u'C') ? QString() : bairro);
            QTest::mouseClick(b->btnCancela, Qt::LeftButton);
            QVERIFY(!b->isVisible());
        });
        w->action(QStringLiteral("ac_Bairro"))->trigger();
        QCOMPARE(f->msgs.texts(), QStringList{message});
        QCOMPARE(row(QStringLiteral("SELECT bairro, ponto FROM bairro WHERE bairro = 'VILA RICA'")),
                 message.startsWith(u'C') ? QStringLiteral("VILA RICA|PRACA") : QStringLiteral("<none>"));
    }

    // ------------------------------------------------------------------ look-ups

    void formerStreetsAndWhereToCall_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        // The first two cells of the first row found; rows is the number of rows in the grid.
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<int>("rows");
        QTest::newRow("former name") << "ac_Consultaruasantigas" << "RUA DA" << QStringList{"RUA 1", "RUA DAS FLORES"} << 3;
        // Found through the second cell, while %PONTE in the next row is found through the first:
        // the search looks in both names.
        QTest::newRow("current name") << "ac_Consultaruasantigas" << "RUA DO L" << QStringList{"RUA DA PONTE", "RUA DO LAGO"} << 1;
        QTest::newRow("former name, %") << "ac_Consultaruasantigas" << "%PONTE" << QStringList{"RUA DA PONTE", "RUA DO LAGO"} << 1;
        QTest::newRow("where to call") << "ac_ondechamar" << "CEN" << QStringList{"CENTRO", "PRACA DA MATRIZ"} << 1;
        QTest::newRow("where to call, %") << "ac_ondechamar" << "%VISTA" << QStringList{"ALTO DA BOA VISTA", "MIRANTE"} << 2;
    }
    void formerStreetsAndWhereToCall() {
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QStringList, first);
        QFETCH(int, rows);
        Gui::whenModal([&](QDialog* d) {
            // Found by its type, because two different screens share this test and each has its
            // own form class.
            auto* grid = d->findChild<TDBGrid*>();
            QVERIFY(grid);
            // No box is given the focus here, so this also checks that the screen opens with the
            // focus in its search box.
            Gui::type(d, text);
            QCOMPARE(grid->model()->rowCount(), rows);
            QCOMPARE(grid->model()->index(0, 0).data().toString(), first[0]);
            QCOMPARE(grid->model()->index(0, 1).data().toString(), first[1]);
            press(d, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        w->action(action)->trigger();
        QVERIFY(f->msgs.isEmpty());
    }

    void formerCustomerTable_data() {
        QTest::addColumn<QStringList>("numbers");   // typed one after the other
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("found") << QStringList{"35210101"} << QStringList{"MARIA APARECIDA SANTOS", "RUA 1, 120", "CENTRO", "SIM"} << QStringList();
        QTest::newRow("7 digits ask nothing") << QStringList{"3521010"} << QStringList{"", "", "", ""} << QStringList();
        QTest::newRow("not found keeps the boxes") << QStringList{"35210101", "35219999"}
            << QStringList{"MARIA APARECIDA SANTOS", "RUA 1, 120", "CENTRO", "SIM"} << QStringList{"Cadastro não localizado "};
        // The address and the name come from different moments: the second number has no address
        // of its own, so the box still shows what the first one put there.
        QTest::newRow("an empty address keeps the earlier one") << QStringList{"35219001", "35219002"}
            << QStringList{"JOSEFA LIMA", "RUA DA PONTE, 12", "VILA NOVA", "SIM"} << QStringList();
    }
    void formerCustomerTable() {
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, messages);
        Gui::whenModal([&](QDialog* d) {
            auto* a = qobject_cast<TfrmAntigoBanco*>(d);
            QVERIFY(a);
            // The look-up follows the change of the text, so setting the numbers one after the
            // other runs one after the other in the same open screen.
            for (const QString& n : numbers) a->edtTelefone->setText(n);
            QCOMPARE(QStringList({a->edtcliente->text(), a->edtendereco->text(), a->edtBairro->text(),
                                  a->edtCategoriaTelefone->text()}), boxes);
            a->reject();
        });
        w->action(QStringLiteral("ac_AntigoBanco"))->trigger();
        QCOMPARE(f->msgs.texts(), messages);
    }

    void courtesyVoucher_data() {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("button");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("typed") << "501" << false
            << QStringList{"35210101", "MARIA APARECIDA DOS SANTOS", "01/12/2026 10:00:00", "31/01/2027 23:59:59", "VALIDO"}
            << QStringList();
        // The third digit starts the look-up: 501 is searched without the button, 50 is not.
        QTest::newRow("2 digits ask nothing") << "50" << false << QStringList{"", "", "", "", ""} << QStringList();
        QTest::newRow("no voucher") << "999" << false << QStringList{"", "", "", "", ""}
                                    << QStringList{"Número da serie invalido !"};
        // The button has no such minimum: it tries to read the empty text as a number, and the
        // conversion error is the message shown.
        QTest::newRow("button with an empty serial") << "" << true << QStringList{"", "", "", "", ""}
                                                     << QStringList{"'' is not a valid integer value"};
    }
    void courtesyVoucher() {
        QFETCH(QString, serial);
        QFETCH(bool, button);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, messages);
        Gui::whenModal([&](QDialog* d) {
            auto* c = qobject_cast<TfrmCortezia*>(d);
            QVERIFY(c);
            // Typed key by key, so the serial passes through the shorter texts and only the third
            // digit may start the search.
            QTest::keyClicks(c->edtserie, serial);
            if (button) QTest::mouseClick(c->btnConsulta, Qt::LeftButton);
            QCOMPARE(QStringList({c->edtTelefone->text(), c->edtNmCliente->text(), c->edtdtCadastro->text(),
                                  c->edtdtValidade->text(), c->edtStatus->text()}), boxes);
            c->reject();
        });
        w->action(QStringLiteral("ac_Cortezia"))->trigger();
        QCOMPARE(f->msgs.texts(), messages);
        // The caption and the icon are checked only for the serial without a voucher; the
        // conversion error of the button is compared by its text alone.
        if (!messages.isEmpty() && !button) {
            QCOMPARE(f->msgs.last().caption, QStringLiteral("Cortezia "));
            QVERIFY(f->msgs.last().icon == Msg::Icon::Error);
        }
    }
};

// The screens are widgets, so this test needs a QApplication, which QTEST_MAIN provides.
QTEST_MAIN(TestCliente)
#include "tst_cliente.moc"
