// The radio rental screen over the sample data: the look-ups and their messages, the figures, the
// debit-limit rule at its boundary, the postings of a rental row by row with the printed receipt,
// a failure at each step of the posting (nothing stored), the refusals before anything is stored,
// and two desks renting at once.
#include "core/caixaaberto.h"
#include "core/udm.h"
#include "core/udmfinanceiro.h"
#include "core/udmlocacao.h"
#include "core/ufrmlogin.h"
#include "platform/datasetmodel.h"
#include "riders/ufrmradiolocar.h"
#include "support/desk.h"
#include "support/faults.h"
#include "support/gui.h"
#include "support/printed.h"
#include "support/screens.h"
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <latch>
#include <thread>

using Msg::Answer;
using Msg::Kind;

namespace {

// These texts are mostly compared for equality, so spelling and blanks count. Two of them,
// kRadioIndisponivel and kComRadio, end in a blank that has to stay.
const QString kConfirma = QStringLiteral("Deseja concluir a locação para esse motoqueiro ?");
const QString kRecibo = QStringLiteral("Gostaria de imprimir um comprovante de pagamento para o Motoqueiro agora ?");
const QString kSucesso = QStringLiteral("locacão realizada com sucesso !");
const QString kLimite = QStringLiteral("Limite do motoqueiro insuficiente para uma nova locação !");
const QString kRadioIndisponivel = QStringLiteral("O Rádio selecionado não esta disponivel ");
const QString kComRadio = QStringLiteral("Motoqueiro já tem Rádio locado ");
const QString kNaoLocalizado = QStringLiteral("Motoqueiro não localizado,verifique o numero da matricula !");
const QString kSemRadioParceiro = QStringLiteral("Não existe um rádio cadastrado para esse motoqueiro");
// The text the injected trigger raises. The tests look for it inside the message shown, since a
// database may put words of its own around it.
const QString kFault = QStringLiteral("falha injetada");

// A trigger that makes one write of the posting fail, on either engine.
struct Fault {
    QString tabela;   // the table written
    QString evento;   // "INSERT" or "UPDATE OF column"
    QString quando;   // a condition on NEW, or empty
};

// Hands over kFault as the error text, so a test can tell the failure it planted from any other
// error.
void addFault(Database& db, const Fault& f) { injectFault(db, f.tabela, f.evento, kFault, f.quando); }

// The fault is identified by its table alone; event and condition are not needed to take it away.
void dropFault(Database& db, const Fault& f) { removeFault(db, f.tabela); }

} // namespace

// A test changes the sample data first, then opens the screen, types, queues the answers to the
// questions and presses "&Locar". It then compares messages, tables, boxes and printed files.
// Refusals are tested by a snapshot of the tables before and after, so something stored halfway
// shows up as a difference.
class TestLocacao : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    std::unique_ptr<PrintedFolder> pdfs;
    // Opened by each test and not by init, because many tests change the rider's category, limit
    // or balance beforehand and the look-up has to read the changed figures.
    std::unique_ptr<TfrmRadioLocar> w;
    // Id of the logged-in user, expected on the records a rental writes and passed on when another
    // desk posts in the tests.
    int ana = 0;

    Database& db() { return f->db.db(); }
    // First column of the first row. Without a row it gives an invalid variant, which converts to
    // 0, so a 0 from here can mean a missing row as well as a stored zero.
    QVariant scalarOf(const QString& sql, const SqlParams& p = {}) { return db().query(sql, p).rows.value(0).value(0); }

    // Every row a rental writes or could write, as text: compared before and after a failed posting.
    QString snapshot() {
        // Each query is ordered by its key, so equal contents give equal text on every run. The
        // totals in tb_fechamento_caixa are not part of it; registerNotOpen compares those
        // separately.
        const QStringList consultas = {
            QStringLiteral("SELECT id_locacao, cd_radio, nr_matricula, dt_locacao, valor_locacao, pg_retirada, id_usuario_retirada, "
                           "id_status_radio, dt_devolucao, pg_devolucao FROM tb_locacao_radio ORDER BY id_locacao"),
            QStringLiteral("SELECT cd_radio, id_status_radio FROM tb_radio ORDER BY cd_radio"),
            QStringLiteral("SELECT id_movimento_caixa, id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, id_usuario "
                           "FROM tb_movimento_caixa ORDER BY id_movimento_caixa"),
            QStringLiteral("SELECT nr_matricula, vl_limite_debito, vl_atualiza_limite_debito FROM tb_motoqueiro ORDER BY nr_matricula"),
            QStringLiteral("SELECT id_movimento_motoqueiro, nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, "
                           "id_usuario FROM tb_movimento_motoqueiro ORDER BY id_movimento_motoqueiro")};
        return rowsAsText(db(), consultas);
    }

    QStringList pdfFiles() const { return pdfs->files(); }

    void openScreen() {
        w = Gui::openScreen<TfrmRadioLocar>();
        // Typing and focus depend on the window being active. A screen that failed to become
        // active would otherwise show up later as puzzling look-up failures.
        QVERIFY(w->isActiveWindow());
    }

    // Types into a box through the window's keys, as the operator does.
    void typeText(QLineEdit* box, const QString& text) { Gui::typeInto(box, text); }

    // Rider, radio and payment typed; the screen then waits for "&Locar".
    void fill(const QString& matricula, const QString& radio, const QString& pagamento) {
        // The rider goes first because his look-up brings the balance and the daily value from
        // which the payment box works out the new balance. The look-ups show messages of their
        // own, so tests clear the messages after this and before renting.
        typeText(w->edtMatricula, matricula);
        typeText(w->edtRadio, radio);
        typeText(w->edtvalorpagamento, pagamento);
    }

    // The questions come up during this click, so the answers must be scripted before the call.
    void rent() { QTest::mouseClick(w->btnLocar, Qt::LeftButton); }

    // edttotallocacao is left out on purpose: it keeps its figure when the screen is cleared, and
    // with it in the list screenIsClear would fail after a good rental.
    QStringList boxTexts() const {
        QStringList out;
        for (const QLineEdit* e : {w->edtMatricula, w->edtMotoqueiro, w->edtRadio, w->edtSerialradio, w->edtcategoriaDiaria,
                                   w->edtvalorlocacao, w->edt_ultimalocao, w->edttotallocacaomes, w->edtlimitedebito,
                                   w->edtproxlimite, w->edtvalorpagamento, w->edtsaldoatual, w->edtnovosaldo})
            out << e->text();
        return out;
    }

    // Clear also means ready for the next rider, so the focus must be back in the rider box and
    // not just the texts gone.
    bool screenIsClear() const {
        for (const QString& t : boxTexts()) if (!t.isEmpty()) return false;
        return w->focusWidget() == w->edtMatricula;
    }

private slots:
    // IdLocacaoNova is global and survives from one test to the next. It is set to 0 here so that
    // the refusal tests can take 0 to mean that no rental was posted, and the successful ones a
    // positive value to mean their own.
    void init() {
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        ana = Desk::logInWithOpenRegister(f->db, QStringLiteral("1"));
        IdLocacaoNova = 0;
        pdfs = std::make_unique<PrintedFolder>();
    }

    void cleanup() {
        // The screen goes before the fixture, since it works on the fixture's database and
        // messages.
        w.reset();
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
    }

    // ------------------------------------------------------------------ look-ups

    void lookUpRider_data() {
        // Each expected message is written as kind, colon, text, and their order counts. A rider
        // who has left gets two messages, an unknown number just one. -1 stands for a case in
        // which the number of grid rows is not checked.
        QTest::addColumn<QString>("matricula");
        QTest::addColumn<QStringList>("mensagens");   // kind:text of every box shown
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("linhasGrade");        // -1: the grid is not searched
        QTest::newRow("parceiro do rádio 101") << "1010" << QStringList{"Plain:Motoqueiro 1010 Usa o rádio  101"}
                                                << "JAIR DONIZETE FARIA" << 1;
        QTest::newRow("sem rádio de parceria") << "1009" << QStringList{"Box:" + kSemRadioParceiro} << "IVAN JOSE MARTINS" << 1;
        QTest::newRow("já tem rádio") << "1001" << QStringList{"Error:" + kComRadio} << "ANTONIO CARLOS RIBEIRO" << -1;
        QTest::newRow("motoqueiro que saiu") << "1012" << QStringList{"Plain:" + kNaoLocalizado, "Box:" + kSemRadioParceiro}
                                             << "" << 0;
        QTest::newRow("matrícula desconhecida") << "9999" << QStringList{"Plain:" + kNaoLocalizado} << "" << 0;
        // Three digits are too few for a look-up, so there is no message and no name. The grid
        // already lists 1010 and 1011; 1012 begins with 101 as well but has left.
        QTest::newRow("três dígitos: só a grade") << "101" << QStringList{} << "" << 2;
        // A small letter typed turns into a capital before the box changes: one look-up, one message.
        QTest::newRow("letra digitada minúscula") << "100a" << QStringList{"Plain:" + kNaoLocalizado} << "" << 0;
    }
    void lookUpRider() {
        QFETCH(QString, matricula);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, nome);
        QFETCH(int, linhasGrade);
        openScreen();
        typeText(w->edtMatricula, matricula);
        QStringList vistas;
        for (const auto& s : f->msgs.shown()) vistas << Msg::toString(s.kind) + u':' + s.text;
        QStringList esperadas;
        for (const QString& m : mensagens) {
            // Split at the first colon, so a message may contain colons itself. The kind is
            // converted and written back through Msg::toString, which gives both sides the same
            // spelling. Any word other than Plain or Box is taken as Error.
            const int p = m.indexOf(u':');
            const QString kind = m.left(p);
            esperadas << Msg::toString(kind == u"Plain" ? Kind::Plain : kind == u"Box" ? Kind::Box : Kind::Error) + m.mid(p);
        }
        QCOMPARE(vistas, esperadas);
        // Of the messages in these cases, those shown as a box must carry the caption "Rádio" and
        // the information icon. The caption is not part of the text compared above.
        for (const auto& s : f->msgs.shown())
            if (s.kind == Kind::Box) { QCOMPARE(s.caption, QStringLiteral("Rádio")); QVERIFY(s.icon == Msg::Icon::Information); }
        QCOMPARE(w->edtMotoqueiro->text(), nome);
        // The grid lists the active riders whose number begins with what was typed.
        if (linhasGrade >= 0) {
            // The count is checked twice, in the dataset and in the model behind the grid, so a
            // grid that does not follow its dataset is noticed.
            QCOMPARE(dmLocacao->cdsConsultaMotoqueiro->RecordCount(), linhasGrade);
            QCOMPARE(w->grdconsulta->model()->rowCount(), linhasGrade);
            // Headed by the columns' names, in capitals on either engine.
            QStringList titulos;
            for (int c = 0; c < w->grdconsulta->model()->columnCount(); ++c)
                titulos << w->grdconsulta->model()->headerData(c, Qt::Horizontal).toString();
            QCOMPARE(titulos, (QStringList{"MATRICULA", "NOME", "TURNO"}));
        }
    }

    void riderFigures() {
        openScreen();
        // The list of rented radios is filled when the screen opens, before a rider is typed, with
        // entries of the form radio - rider.
        QVERIFY(w->lstRadioLocado->count() == 6);
        QCOMPARE(w->lstRadioLocado->item(0)->text(), QStringLiteral("101 - 1001"));
        typeText(w->edtMatricula, QStringLiteral("1007"));
        // 1007: MEIO PERIODO (10,00), limit 30,00, balance -30,00, one rental before (radio 106).
        QCOMPARE(w->edtMotoqueiro->text(), QStringLiteral("GILBERTO SOARES LOPES"));
        QCOMPARE(w->edtcategoriaDiaria->text(), QStringLiteral("MEIO PERIODO"));
        QCOMPARE(w->edtvalorlocacao->text(), QStringLiteral("10,00"));
        QCOMPARE(w->edtlimitedebito->text(), QStringLiteral("30,00"));
        QCOMPARE(w->edtproxlimite->text(), QStringLiteral("30,00"));
        QCOMPARE(w->edtsaldoatual->text(), QStringLiteral("-30,00"));
        // Until a payment is typed, the new balance box repeats the bare balance: the daily value
        // of 10,00 is not yet taken off. limitAtThePress depends on this.
        QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("-30,00"));
        QCOMPARE(w->edttotallocacao->text(), QStringLiteral("1"));
        QVERIFY(!w->edt_ultimalocao->text().isEmpty());
        const QDate hoje = QDate::currentDate();
        // Counted by a query because the right number depends on the day the test runs. The range
        // goes from the first of the current month to the end of today.
        const qint64 mes = scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio WHERE nr_matricula = 1007 AND dt_locacao >= :i AND dt_locacao <= :f"),
                              {{"i", QDateTime(QDate(hoje.year(), hoje.month(), 1), QTime(0, 0))}, {"f", QDateTime(hoje, QTime(23, 59, 59))}}).toLongLong();
        QCOMPARE(w->edttotallocacaomes->text(), QString::number(mes));
        QCOMPARE(f->msgs.texts(), QStringList{QStringLiteral("Motoqueiro 1007 Usa o rádio  106")});

        // The radio: its serial as soon as three characters stand; a radio rented already is refused.
        typeText(w->edtRadio, QStringLiteral("109"));
        QCOMPARE(w->edtSerialradio->text(), QStringLiteral("ZR4410-0009"));
        // The serial appears without the focus leaving the radio box. Moving on to the payment
        // takes the Return key.
        QCOMPARE(w->focusWidget(), w->edtRadio);
        Gui::press(w.get(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->edtvalorpagamento);
        // The box is emptied and the messages are cleared, so the single error expected below
        // belongs to radio 101.
        w->edtRadio->clear();
        f->msgs.clear();
        typeText(w->edtRadio, QStringLiteral("101"));
        QCOMPARE(f->msgs.texts(Kind::Error), QStringList{kRadioIndisponivel});
        // The refusal leaves the serial box as it was, with the serial of the radio found before.
        QCOMPARE(w->edtSerialradio->text(), QStringLiteral("ZR4410-0009"));

        // The new balance follows the payment; an emptied payment leaves it.
        typeText(w->edtvalorpagamento, QStringLiteral("5"));
        // Balance plus payment minus daily value: -30 + 5 - 10 = -35.
        QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("-35,00"));
        w->edtvalorpagamento->clear();
        QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("-35,00"));
        // Leaving an empty payment puts 0 in it.
        w->edtvalorpagamento->setFocus();
        w->edtMatricula->setFocus();
        QCOMPARE(w->edtvalorpagamento->text(), QStringLiteral("0"));
        // The 0 counts as a payment and the balance is worked out again: -30 + 0 - 10 = -40.
        QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("-40,00"));
    }

    // ------------------------------------------------------------------ a rental, end to end

    void fullRental() {
        openScreen();
        // The highest id before the rental, so that the new row can be found as the one above it
        // without relying on IdLocacaoNova, which is itself checked against that row.
        const int antes = scalarOf(QStringLiteral("SELECT COALESCE(MAX(id_locacao), 0) FROM tb_locacao_radio")).toInt();
        // Two seconds of slack, so that a rental time stored without fractions of a second still
        // compares as not earlier than the start.
        const QDateTime inicio = QDateTime::currentDateTime().addSecs(-2);
        fill(QStringLiteral("1010"), QStringLiteral("109"), QStringLiteral("20"));
        QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("-25,00"));   // -30 + 20 - 15
        f->msgs.clear();
        // Two answers for three boxes: the confirmation and the receipt are questions, while the
        // success message between them is a plain box that takes no answer.
        f->msgs.script({Answer::Yes, Answer::Yes});
        rent();

        QCOMPARE(f->msgs.count(), 3);
        QCOMPARE(f->msgs.at(0).caption, QStringLiteral("Locação "));
        QCOMPARE(f->msgs.at(0).text, kConfirma);
        QVERIFY(f->msgs.at(0).icon == Msg::Icon::Question);
        QVERIFY(f->msgs.at(1).kind == Kind::Plain);
        QCOMPARE(f->msgs.at(1).text, kSucesso);
        QCOMPARE(f->msgs.at(2).caption, QStringLiteral("Recibo "));
        QCOMPARE(f->msgs.at(2).text, kRecibo);

        // The rental record and the radio.
        const ResultSet l = db().query(QStringLiteral(
            "SELECT id_locacao, cd_radio, nr_matricula, dt_locacao, id_categoria_locacao, valor_locacao, pg_retirada, "
            "id_usuario_retirada, id_status_radio, dt_devolucao FROM tb_locacao_radio WHERE id_locacao > :a"), {{"a", antes}});
        // Exactly one new rental. Its id links the checks that follow: the global, the rider's
        // movements and the number printed on the receipt.
        QCOMPARE(l.rows.size(), 1);
        const int id = l.value(0, "id_locacao").toInt();
        QCOMPARE(IdLocacaoNova, id);
        QCOMPARE(l.value(0, "cd_radio").toInt(), 109);
        QCOMPARE(l.value(0, "nr_matricula").toInt(), 1010);
        QVERIFY(dbvalue::toDateTime(l.value(0, "dt_locacao")) >= inicio);
        QCOMPARE(l.value(0, "id_categoria_locacao").toInt(), 1);
        QCOMPARE(dbvalue::toMoney(l.value(0, "valor_locacao")).cents(), 1500);
        QCOMPARE(dbvalue::toMoney(l.value(0, "pg_retirada")).cents(), 2000);
        QCOMPARE(l.value(0, "id_usuario_retirada").toInt(), ana);
        QCOMPARE(l.value(0, "id_status_radio").toInt(), 2);
        QVERIFY(l.value(0, "dt_devolucao").isNull());
        // The rental record and the radio itself must both carry status 2. They are separate rows,
        // and the radio's own status has to change along with the rental.
        QCOMPARE(scalarOf(QStringLiteral("SELECT id_status_radio FROM tb_radio WHERE cd_radio = 109")).toInt(), 2);

        // The cash entry of type 1 against the open register.
        const ResultSet c = db().query(QStringLiteral(
            "SELECT id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, id_usuario FROM tb_movimento_caixa "
            "WHERE id_abertura_caixa = :c"), {{"c", IdAberturaCaixa}});
        // The register opened by the login has no other entries, so a count of one also shows that
        // the payment was not booked twice.
        QCOMPARE(c.rows.size(), 1);
        QCOMPARE(c.value(0, "id_tipo_lancamento").toInt(), 1);
        QCOMPARE(dbvalue::toMoney(c.value(0, "vl_lancamento")).cents(), 2000);
        QCOMPARE(c.value(0, "nr_matricula").toInt(), 1010);
        QCOMPARE(c.value(0, "id_usuario").toInt(), ana);

        // The limit stays (the rental has a value); the movements: the debit, then the credit.
        QCOMPARE(dbvalue::toMoney(scalarOf(QStringLiteral("SELECT vl_limite_debito FROM tb_motoqueiro WHERE nr_matricula = 1010"))).cents(), 5000);
        const ResultSet m = db().query(QStringLiteral(
            "SELECT nr_matricula, fl_credito, vl_movimento, id_tipo_movimento, id_usuario FROM tb_movimento_motoqueiro "
            "WHERE id_locacao = :l ORDER BY id_movimento_motoqueiro"), {{"l", id}});
        // The order by id shows the sequence of posting: the debit of the daily value first, the
        // credit of the payment second. The failure cases further down build on that sequence.
        QCOMPARE(m.rows.size(), 2);
        QCOMPARE(m.value(0, "fl_credito").toInt(), 0);
        QCOMPARE(dbvalue::toMoney(m.value(0, "vl_movimento")).cents(), 1500);
        QCOMPARE(m.value(1, "fl_credito").toInt(), 1);
        QCOMPARE(dbvalue::toMoney(m.value(1, "vl_movimento")).cents(), 2000);
        for (int r = 0; r < 2; ++r) {
            QCOMPARE(m.value(r, "nr_matricula").toInt(), 1010);
            QCOMPARE(m.value(r, "id_tipo_movimento").toInt(), 1);
            QCOMPARE(m.value(r, "id_usuario").toInt(), ana);
        }
        // A transaction left open would hold its locks and keep the rental from other desks, even
        // though this connection can already read it.
        QVERIFY(!DM->SQLConnection()->inTransaction());

        // The receipt went to the printer: the payment of this rental.
        const QStringList files = pdfFiles();
        // One file, because the second question was answered with Yes. The tests that answer No or
        // get no such question expect none or do not look.
        QCOMPARE(files.size(), 1);
        const QString texto = pdfText(files[0]);
        QVERIFY2(texto.contains(QStringLiteral("COMPROVANTE DE PAGAMENTO")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Motoqueiro: 1010")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Locação nº: %1").arg(id)), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Total pago R$ 20,00")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("ANA"), Qt::CaseInsensitive), qPrintable(texto));
        QVERIFY2(!texto.contains(QStringLiteral("R$ 15,00")), qPrintable(texto));   // the debit is no payment

        // Cleared for the next rider; the overall total stays; the radio is in the list now.
        QVERIFY(screenIsClear());
        // Rider 1010 had no rentals at the look-up, and the figure is not raised by the one just
        // posted.
        QCOMPARE(w->edttotallocacao->text(), QStringLiteral("0"));
        // Shift gives the window a key press without typing a character. The list of rented radios
        // is looked at after it.
        Gui::press(w.get(), Qt::Key_Shift);
        QVERIFY(!w->lstRadioLocado->findItems(QStringLiteral("109 - 1010"), Qt::MatchExactly).isEmpty());
    }

    // A rider whose number is below 1000 is found by his four digits and rents a radio like any
    // other: the rental, the cash entry and the movements carry his number.
    void riderBelowThousand() {
        // The number is stored as 42, and the rider has no movements, so his balance starts at
        // zero.
        db().exec(QStringLiteral("INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_categoria, vl_limite_debito) "
                                 "VALUES (42, 'ZE DA SILVA', 1, 1, 5000)"));
        openScreen();
        typeText(w->edtMatricula, QStringLiteral("0042"));
        QCOMPARE(w->edtMotoqueiro->text(), QStringLiteral("ZE DA SILVA"));
        QCOMPARE(w->edtvalorlocacao->text(), QStringLiteral("15,00"));
        QCOMPARE(w->edtlimitedebito->text(), QStringLiteral("50,00"));
        QCOMPARE(f->msgs.texts(), QStringList{kSemRadioParceiro});
        QCOMPARE(dmLocacao->cdsConsultaMotoqueiro->RecordCount(), 1);
        // The grid pads the number to the four digits in which it has to be typed.
        QCOMPARE(w->grdconsulta->model()->index(0, 0).data().toString(), QStringLiteral("0042"));

        typeText(w->edtRadio, QStringLiteral("109"));
        typeText(w->edtvalorpagamento, QStringLiteral("10"));
        // 0 + 10 - 15 = -5, well within the limit of 50,00.
        QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("-5,00"));
        f->msgs.clear();
        f->msgs.script({Answer::Yes, Answer::No});
        rent();
        QCOMPARE(f->msgs.texts(), (QStringList{kConfirma, kSucesso, kRecibo}));
        const ResultSet l = db().query(QStringLiteral("SELECT cd_radio, nr_matricula FROM tb_locacao_radio WHERE id_locacao = :i"),
                                       {{"i", IdLocacaoNova}});
        QCOMPARE(l.rows.size(), 1);
        QCOMPARE(l.value(0, "cd_radio").toInt(), 109);
        QCOMPARE(l.value(0, "nr_matricula").toInt(), 42);
        QCOMPARE(scalarOf(QStringLiteral("SELECT nr_matricula FROM tb_movimento_caixa WHERE id_abertura_caixa = :c"),
                    {{"c", IdAberturaCaixa}}).toInt(), 42);
        // Both movements, the debit and the credit, carry 42 and not the padded text.
        QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro WHERE id_locacao = :l AND nr_matricula = 42"),
                    {{"l", IdLocacaoNova}}).toInt(), 2);
        QVERIFY(screenIsClear());
    }

    // Rental value above 0 and nothing paid: one debit, no cash entry, no receipt question.
    void withoutPayment() {
        openScreen();
        // An empty text types nothing, so the payment box is empty when the button is pressed and
        // the rental is stored with 0. The new balance is -30 - 15 = -45, which the limit of 50
        // allows.
        fill(QStringLiteral("1010"), QStringLiteral("109"), QString());
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        rent();
        // The exact list shows that the receipt question does not come up, since its text would
        // follow the success message.
        QCOMPARE(f->msgs.texts(), (QStringList{kConfirma, kSucesso}));
        QCOMPARE(dbvalue::toMoney(scalarOf(QStringLiteral("SELECT pg_retirada FROM tb_locacao_radio WHERE id_locacao = :i"), {{"i", IdLocacaoNova}})).cents(), 0);
        QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa WHERE id_abertura_caixa = :c"), {{"c", IdAberturaCaixa}}).toInt(), 0);
        const ResultSet m = db().query(QStringLiteral("SELECT fl_credito, vl_movimento FROM tb_movimento_motoqueiro WHERE id_locacao = :l"),
                                       {{"l", IdLocacaoNova}});
        QCOMPARE(m.rows.size(), 1);
        QCOMPARE(m.rows[0][0].toInt(), 0);
        QCOMPARE(dbvalue::toMoney(m.rows[0][1]).cents(), 1500);
        QVERIFY(pdfFiles().isEmpty());
        QVERIFY(screenIsClear());
    }

    // Rental value 0: no debit, one credit of the payment (also of 0), the next limit applied;
    // cash entry and receipt question only for a payment above 0.
    void zeroAmount_data() {
        QTest::addColumn<QString>("pagamento");
        QTest::newRow("pagamento 0") << "0";
        QTest::newRow("pagamento 5") << "5";
    }
    void zeroAmount() {
        QFETCH(QString, pagamento);
        // Category 4 has a daily value of 0, and 3000 cents is the pending raise: the next limit
        // shown is 50,00 + 30,00 = 80,00.
        db().exec(QStringLiteral("UPDATE tb_motoqueiro SET id_categoria = 4, vl_atualiza_limite_debito = 3000 WHERE nr_matricula = 1010"));
        openScreen();
        fill(QStringLiteral("1010"), QStringLiteral("111"), pagamento);
        QCOMPARE(w->edtvalorlocacao->text(), QStringLiteral("0,00"));
        QCOMPARE(w->edtproxlimite->text(), QStringLiteral("80,00"));
        f->msgs.clear();
        const int pago = pagamento.toInt();
        f->msgs.script(Answer::Yes);
        // The receipt question is asked for a payment above 0, so its answer is queued in that
        // case alone.
        if (pago > 0) f->msgs.script(Answer::No);
        rent();
        QCOMPARE(f->msgs.texts(), (pago > 0 ? QStringList{kConfirma, kSucesso, kRecibo} : QStringList{kConfirma, kSucesso}));
        // The next limit shown on the screen has become the rider's limit: 8000 cents.
        QCOMPARE(dbvalue::toMoney(scalarOf(QStringLiteral("SELECT vl_limite_debito FROM tb_motoqueiro WHERE nr_matricula = 1010"))).cents(), 8000);
        const ResultSet m = db().query(QStringLiteral("SELECT fl_credito, vl_movimento FROM tb_movimento_motoqueiro WHERE id_locacao = :l"),
                                       {{"l", IdLocacaoNova}});
        // One row in both cases, so a payment of 0 still leaves a credit of 0 behind, and there is
        // no debit for a rental without a value.
        QCOMPARE(m.rows.size(), 1);
        QCOMPARE(m.rows[0][0].toInt(), 1);
        QCOMPARE(dbvalue::toMoney(m.rows[0][1]).cents(), qint64(pago) * 100);
        QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa WHERE id_abertura_caixa = :c AND id_tipo_lancamento = 1 "
                                   "AND nr_matricula = 1010"), {{"c", IdAberturaCaixa}}).toInt(), pago > 0 ? 1 : 0);
        QVERIFY(pdfFiles().isEmpty());
        QVERIFY(screenIsClear());
    }

    // Rental value 0 sets the next limit shown, worked out from the limit shown: when a manager at
    // another desk has changed the limit since the look-up, the rental is refused (nothing stored,
    // the manager's limit kept); a new look-up shows the new figures and the rental goes through.
    void zeroAmountAfterTheLimitChangedElsewhere() {
        db().exec(QStringLiteral("UPDATE tb_motoqueiro SET id_categoria = 4, vl_atualiza_limite_debito = 3000 WHERE nr_matricula = 1010"));
        openScreen();
        fill(QStringLiteral("1010"), QStringLiteral("111"), QStringLiteral("0"));
        QCOMPARE(w->edtproxlimite->text(), QStringLiteral("80,00"));
        // The second connection plays the other desk and sets the limit to 40,00 while the screen
        // still shows figures based on 50,00.
        f->db.connectAgain()->call(QStringLiteral("proc_atualiza_limite_debito"),
                                   {{"valor", QVariant::fromValue(Money::fromUnits(40))}, {"matricula", 1010}});
        // Taken after the other desk's change, so an unchanged snapshot also proves that the limit
        // of 40,00 was kept.
        const QString antes = snapshot();
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        rent();
        QCOMPARE(f->msgs.texts(), (QStringList{kConfirma, QStringLiteral(
            "O limite do motoqueiro foi alterado em outro terminal (agora 40,00); digite a matrícula de novo para ver o próximo limite.")}));
        QVERIFY(f->msgs.last().kind == Kind::Error);
        QCOMPARE(snapshot(), antes);

        // The boxes are emptied so that fill starts afresh and the rider's number is looked up
        // again, which is what brings the new figures.
        for (QLineEdit* box : {w->edtMatricula, w->edtRadio, w->edtvalorpagamento}) box->clear();
        fill(QStringLiteral("1010"), QStringLiteral("111"), QStringLiteral("0"));
        // Now worked out from the stored limit: 40,00 + 30,00 = 70,00.
        QCOMPARE(w->edtproxlimite->text(), QStringLiteral("70,00"));
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        rent();
        QCOMPARE(f->msgs.texts(), (QStringList{kConfirma, kSucesso}));
        QCOMPARE(dbvalue::toMoney(scalarOf(QStringLiteral("SELECT vl_limite_debito FROM tb_motoqueiro WHERE nr_matricula = 1010"))).cents(), 7000);
    }

    // A daily value with cents is shown, sent and debited exactly.
    void amountWithCents() {
        // Category 2 is the one of rider 1007. Amounts are stored in cents, so 750 is 7,50.
        db().exec(QStringLiteral("UPDATE Tb_categoria_diaria SET Vl_Categoria = 750 WHERE id_categoria = 2"));
        openScreen();
        fill(QStringLiteral("1007"), QStringLiteral("109"), QStringLiteral("10"));
        QCOMPARE(w->edtvalorlocacao->text(), QStringLiteral("7,50"));
        // -30 + 10 - 7,50 = -27,50. Rounding the daily value to 8 or 7 would show here as -28,00
        // or -27,00.
        QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("-27,50"));
        f->msgs.clear();
        f->msgs.script({Answer::Yes, Answer::No});
        rent();
        QCOMPARE(f->msgs.texts(), (QStringList{kConfirma, kSucesso, kRecibo}));
        QCOMPARE(dbvalue::toMoney(scalarOf(QStringLiteral("SELECT valor_locacao FROM tb_locacao_radio WHERE id_locacao = :i"), {{"i", IdLocacaoNova}})).cents(), 750);
        QCOMPARE(dbvalue::toMoney(scalarOf(QStringLiteral("SELECT vl_movimento FROM tb_movimento_motoqueiro WHERE id_locacao = :i AND fl_credito = 0"),
                                     {{"i", IdLocacaoNova}})).cents(), 750);
    }

    // ------------------------------------------------------------------ the limit rule

    void creditLimit_data() {
        // A rental is accepted as long as the new balance does not fall below minus the limit;
        // being equal is allowed. The cases come in neighbours one real apart to pin that boundary
        // down: for rider 1007, paying 10 gives -30 + 10 - 10 = -30 and is accepted, paying 9
        // gives -31 and is refused.
        QTest::addColumn<QString>("matricula");
        QTest::addColumn<qint64>("limite");       // cents; -1 keeps the sample's
        QTest::addColumn<qint64>("valorDiaria");  // cents of a category of the rider's own; -1 keeps the sample's
        QTest::addColumn<qint64>("debito");       // cents debited beforehand
        QTest::addColumn<QString>("pagamento");
        QTest::addColumn<QString>("novoSaldo");
        QTest::addColumn<bool>("aceita");
        // 1007: limit 30, balance -30, daily 10.  1009: limit 40, balance -30, daily 18.
        QTest::newRow("saldo igual a menos o limite") << "1007" << -1LL << -1LL << 0LL << "10" << "-30,00" << true;
        QTest::newRow("um real além do limite") << "1007" << -1LL << -1LL << 0LL << "9" << "-31,00" << false;
        QTest::newRow("sem pagamento, além do limite") << "1007" << -1LL << -1LL << 0LL << "0" << "-40,00" << false;
        // Rider 1009: -30 + 8 - 18 = -40, exactly his limit.
        QTest::newRow("free lancer no limite") << "1009" << -1LL << -1LL << 0LL << "8" << "-40,00" << true;
        QTest::newRow("free lancer além") << "1009" << -1LL << -1LL << 0LL << "7" << "-41,00" << false;
        // Limit 100, daily 20: balance -30 and nothing paid; balance -85 with 5 paid; with 4 paid.
        QTest::newRow("limite 100, saldo -30") << "1011" << 10000LL << 2000LL << 0LL << "0" << "-50,00" << true;
        // The debit of 55,00 posted beforehand turns -30 into -85, and -85 + 5 - 20 = -100 just
        // reaches the limit.
        QTest::newRow("limite 100, saldo -85, paga 5") << "1011" << 10000LL << 2000LL << 5500LL << "5" << "-100,00" << true;
        QTest::newRow("limite 100, saldo -85, paga 4") << "1011" << 10000LL << 2000LL << 5500LL << "4" << "-101,00" << false;
    }
    void creditLimit() {
        QFETCH(QString, matricula);
        QFETCH(qint64, limite);
        QFETCH(qint64, valorDiaria);
        QFETCH(qint64, debito);
        QFETCH(QString, pagamento);
        QFETCH(QString, novoSaldo);
        QFETCH(bool, aceita);
        const SqlParams moto{{"m", matricula.toInt()}};
        if (limite >= 0) db().exec(QStringLiteral("UPDATE tb_motoqueiro SET vl_limite_debito = :v WHERE nr_matricula = :m"),
                                   {{"v", QVariant::fromValue(Money::fromCents(limite))}, {"m", matricula.toInt()}});
        // The rider gets a category of his own, so changing the daily value does not touch riders
        // who share the sample's categories. The category is inserted before the rider is pointed
        // to it.
        if (valorDiaria >= 0) {
            db().exec(QStringLiteral("INSERT INTO Tb_categoria_diaria (id_categoria, ds_Categoria, Vl_Categoria) VALUES (9, 'TESTE', :v)"),
                      {{"v", QVariant::fromValue(Money::fromCents(valorDiaria))}});
            db().exec(QStringLiteral("UPDATE tb_motoqueiro SET id_categoria = 9 WHERE nr_matricula = :m"), moto);
        }
        // Posted through the same kind of procedure call that limitAtThePress uses for another
        // desk, and before the screen opens, so the look-up already shows the lower balance.
        if (debito > 0)
            db().call(QStringLiteral("proc_lancadebito_motoqueiro"),
                      {{"moto", matricula.toInt()}, {"flcredito", 0}, {"vl_movimento", QVariant::fromValue(Money::fromCents(debito))},
                       {"tpLancamento", 7}, {"usuario", ana}});
        openScreen();
        fill(matricula, QStringLiteral("109"), pagamento);
        // The new balance is shown even when it breaks the limit. Typing is not refused; the press
        // of the button is.
        QCOMPARE(w->edtnovosaldo->text(), novoSaldo);
        const QString antes = snapshot();
        f->msgs.clear();
        // Nothing is scripted for a refused case, because the limit message comes before the
        // confirmation and no question is asked.
        if (aceita) f->msgs.script(Answer::Yes);
        if (aceita && pagamento.toInt() > 0) f->msgs.script(Answer::No);
        const QStringList tela = boxTexts();
        rent();
        if (aceita) {
            // Cut to two messages because the receipt question follows when something was paid and
            // is absent when nothing was.
            QCOMPARE(f->msgs.texts().mid(0, 2), (QStringList{kConfirma, kSucesso}));
            QCOMPARE(scalarOf(QStringLiteral("SELECT nr_matricula FROM tb_locacao_radio WHERE id_locacao = :i"), {{"i", IdLocacaoNova}}).toInt(),
                     matricula.toInt());
            QVERIFY(screenIsClear());
        } else {
            QCOMPARE(f->msgs.count(), 1);
            QVERIFY(f->msgs.last().kind == Kind::Error);
            QCOMPARE(f->msgs.last().text, kLimite);
            QCOMPARE(snapshot(), antes);
            // After a refusal the typed values and figures stay, so the operator can correct the
            // payment without starting over.
            QCOMPARE(boxTexts(), tela);
        }
    }

    // The limit is tested at the press on the rider's balance as stored then and the payment typed
    // then: neither a new look-up of the same rider (which puts the bare balance back into the
    // new-balance box) nor a debit posted elsewhere after the look-up lets a rental past the limit.
    void limitAtThePress_data() {
        // change names what happens after the look-up, and novoSaldo is what the box must show
        // once the rental was refused. The three cases differ in where the refusal comes: the
        // first two at the press, before the question, the third while posting.
        QTest::addColumn<QString>("matricula");
        QTest::addColumn<QString>("pagamento");
        QTest::addColumn<QString>("change");      // what happens between the look-up and the press
        QTest::addColumn<QString>("novoSaldo");   // shown after the refusal
        // 1007: limit 30, balance -30, daily 10: with nothing paid the new balance is -40.
        QTest::newRow("rider number typed again after a refusal") << "1007" << "0" << "retype" << "-40,00";
        // 1010: limit 50, balance -30, daily 15, pays 20: -25 at the look-up; a debit of 40 posted
        // by another desk makes it -65.
        QTest::newRow("debit posted by another desk after the look-up") << "1010" << "20" << "debit" << "-65,00";
        // 1010 pays nothing: -45 against his limit of 50, which a manager at another desk lowers to
        // 40 after the look-up: the rental is refused after the question, when it is posted.
        QTest::newRow("limit lowered by another desk after the look-up") << "1010" << "0" << "limit" << "-45,00";
    }
    void limitAtThePress() {
        QFETCH(QString, matricula);
        QFETCH(QString, pagamento);
        QFETCH(QString, change);
        QFETCH(QString, novoSaldo);
        openScreen();
        fill(matricula, QStringLiteral("109"), pagamento);
        // The first press is refused and puts -40,00 in the box. Typing the rider again brings
        // back -30,00, which equals minus the limit and would pass if the button trusted the box.
        if (change == u"retype") {
            f->msgs.clear();
            rent();
            QCOMPARE(f->msgs.texts(), QStringList{kLimite});
            w->edtMatricula->clear();
            typeText(w->edtMatricula, matricula);
            QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("-30,00"));   // the bare balance again
            // The payment is not typed again, so nothing has recalculated the new balance when the
            // button is pressed the second time.
            QCOMPARE(w->edtvalorpagamento->text(), pagamento);
        } else if (change == u"debit") {
            // The debit goes in through a second connection and the screen is not told. The
            // refusal must therefore come from the balance read at the press: -30 - 40 + 20 - 15 =
            // -65 against a limit of 50.
            auto outra = f->db.connectAgain();
            outra->call(QStringLiteral("proc_lancadebito_motoqueiro"),
                        {{"moto", matricula.toInt()}, {"flcredito", 0}, {"vl_movimento", QVariant::fromValue(Money::fromUnits(40))},
                         {"tpLancamento", 7}, {"usuario", ana}});
        } else {
            f->db.connectAgain()->call(QStringLiteral("proc_atualiza_limite_debito"),
                                       {{"valor", QVariant::fromValue(Money::fromUnits(40))}, {"matricula", matricula.toInt()}});
        }
        // Taken after the change made by the other desk, so that change does not count as
        // something the refused rental stored.
        const QString antes = snapshot();
        f->msgs.clear();
        // In the third case alone the question is reached: with the figures on the screen, -45
        // against a limit of 50, the check at the press has nothing to object to.
        if (change == u"limit") f->msgs.script(Answer::Yes);
        rent();
        const QStringList esperadas = change == u"limit" ? QStringList{kConfirma, kLimite} : QStringList{kLimite};
        QCOMPARE(f->msgs.texts(), esperadas);
        QVERIFY(f->msgs.last().kind == Kind::Error);
        QCOMPARE(f->msgs.last().text, kLimite);
        QCOMPARE(snapshot(), antes);
        QCOMPARE(IdLocacaoNova, 0);
        // In the first two cases the box has been corrected to the balance worked out at the
        // press. In the third it stays at -45,00, since the balance did not change, just the
        // limit.
        QCOMPARE(w->edtnovosaldo->text(), novoSaldo);
    }

    // ------------------------------------------------------------------ refusals before anything is stored

    void refusals_data() {
        // respostas holds the answers for the questions expected, and mensagem is the last box
        // shown. Cases without answers must be refused before the confirmation.
        QTest::addColumn<QString>("matricula");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("pagamento");
        QTest::addColumn<QStringList>("respostas");
        QTest::addColumn<QString>("mensagem");   // the last box shown
        // The payment must consist of whole digits. "5," and "1." are refused although a number
        // could be read from them, and so is "5 " with its trailing blank.
        const QString invalido = QStringLiteral("Pagamento inválido: informe o valor pago em reais inteiros, de 0 a 99.");
        QTest::newRow("pagamento negativo") << "1010" << "109" << "-5" << QStringList{} << invalido;
        QTest::newRow("pagamento com vírgula") << "1010" << "109" << "5," << QStringList{} << invalido;
        QTest::newRow("pagamento com ponto") << "1010" << "109" << "1." << QStringList{} << invalido;
        QTest::newRow("pagamento com letra") << "1010" << "109" << "1A" << QStringList{} << invalido;
        QTest::newRow("pagamento com branco") << "1010" << "109" << "5 " << QStringList{} << invalido;
        QTest::newRow("sem rádio") << "1010" << "" << "5" << QStringList{} << QStringLiteral("dados incorretos");
        QTest::newRow("sem matrícula") << "" << "109" << "5" << QStringList{} << QStringLiteral("dados incorretos");
        // That the rider already has a radio was reported at his look-up, but it does not block
        // the button. The rental is refused after the confirmation, when it is posted.
        QTest::newRow("motoqueiro com rádio, após a confirmação") << "1001" << "109" << "5" << QStringList{"Yes"} << kComRadio;
        // Nothing follows a No, so the last message is the question itself.
        QTest::newRow("não confirmada") << "1010" << "109" << "5" << QStringList{"No"} << kConfirma;
    }
    void refusals() {
        QFETCH(QString, matricula);
        QFETCH(QString, radio);
        QFETCH(QString, pagamento);
        QFETCH(QStringList, respostas);
        QFETCH(QString, mensagem);
        openScreen();
        fill(matricula, radio, pagamento);
        const QString antes = snapshot();
        // The look-ups during fill have already shown messages, rider 1001's among them with the
        // very text expected later. Without clearing, the check of the last message could pass on
        // the old one.
        f->msgs.clear();
        for (const QString& r : respostas) f->msgs.script(r == u"Yes" ? Answer::Yes : Answer::No);
        rent();
        QCOMPARE(f->msgs.last().text, mensagem);
        QCOMPARE(snapshot(), antes);
        QCOMPARE(IdLocacaoNova, 0);
        QVERIFY(pdfFiles().isEmpty());
        // Declining the confirmation gives the rental up and clears the screen. After the other
        // refusals the rider's number stays for correction.
        if (respostas == QStringList{"No"}) QVERIFY(screenIsClear());
        else QCOMPARE(w->edtMatricula->text(), matricula);
    }

    // A rental posts only for the rider whose figures the screen shows, and only while the box
    // holds that rider's number.
    void riderNotFound_data() {
        // In the second case the backspace and the 2 turn 1010 into 1012, who has left; in the
        // third the box is left with 101. Both start from a rider who was found, so his figures
        // could still be at hand when the button is pressed.
        QTest::addColumn<QStringList>("digitado");   // typed in turn into the rider box (backspaces as "\b")
        QTest::newRow("nunca encontrado") << QStringList{"9999"};
        QTest::newRow("outro número sem motoqueiro depois de um encontrado") << QStringList{"1010", "\b2"};
        QTest::newRow("número encurtado depois de encontrado") << QStringList{"1010", "\b"};
    }
    void riderNotFound() {
        QFETCH(QStringList, digitado);
        openScreen();
        // Typed key by key, so each intermediate number passes through the box as it would for an
        // operator, and "\b" can be sent as a real backspace.
        for (const QString& t : digitado) {
            w->edtMatricula->setFocus();
            for (QChar c : t) {
                if (c == u'\b') QTest::keyClick(w->edtMatricula, Qt::Key_Backspace);
                else Gui::keyClicks(w->edtMatricula, QString(c));
            }
        }
        typeText(w->edtRadio, QStringLiteral("109"));
        typeText(w->edtvalorpagamento, QStringLiteral("5"));
        const QString antes = snapshot();
        f->msgs.clear();
        rent();
        QVERIFY(f->msgs.last().kind == Kind::Error);
        // The last message must be the rider's own refusal, not the text about incorrect data that
        // an empty box gets.
        QCOMPARE(f->msgs.last().text, kNaoLocalizado);
        QCOMPARE(snapshot(), antes);
    }

    // ------------------------------------------------------------------ one transaction

    void failureAtEachStep_data() {
        // The cases follow the order of posting. With a daily value: rental and radio status, cash
        // entry, debit, credit. With value 0 the new limit takes the place of the debit. The later
        // the failure, the more has been written that must be undone.
        QTest::addColumn<QString>("categoria");   // "" keeps the rider's, "4" makes the rental value 0
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("quando");
        QTest::newRow("registro da locação (status do rádio)") << "" << "tb_radio" << "UPDATE OF id_status_radio" << "";
        QTest::newRow("lançamento no caixa") << "" << "tb_movimento_caixa" << "INSERT" << "";
        // Debit and credit are inserted into the same table, so the condition on fl_credito picks
        // which of the two fails.
        QTest::newRow("débito do motoqueiro") << "" << "tb_movimento_motoqueiro" << "INSERT" << "NEW.fl_credito = 0";
        QTest::newRow("crédito após o débito") << "" << "tb_movimento_motoqueiro" << "INSERT" << "NEW.fl_credito = 1";
        QTest::newRow("novo limite") << "4" << "tb_motoqueiro" << "UPDATE OF vl_limite_debito" << "";
        QTest::newRow("crédito após o novo limite") << "4" << "tb_movimento_motoqueiro" << "INSERT" << "";
    }
    void failureAtEachStep() {
        QFETCH(QString, categoria);
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(QString, quando);
        // With category 4 the rental value is 0, so the limit is updated; the pending raise of
        // 1000 cents gives that update something to change.
        if (!categoria.isEmpty())
            db().exec(QStringLiteral("UPDATE tb_motoqueiro SET id_categoria = :c, vl_atualiza_limite_debito = 1000 WHERE nr_matricula = 1010"),
                      {{"c", categoria.toInt()}});
        const Fault falha{tabela, evento, quando};
        openScreen();
        // A payment of 20 makes sure that a cash entry and a credit are part of the posting.
        fill(QStringLiteral("1010"), QStringLiteral("109"), QStringLiteral("20"));
        const QStringList tela = boxTexts();
        const QString antes = snapshot();
        // Planted after the look-ups and the snapshot, so that it strikes the posting and nothing
        // before it.
        addFault(db(), falha);
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        rent();
        // The confirmation and the error; neither the success message nor the receipt question may
        // appear.
        QCOMPARE(f->msgs.count(), 2);
        QVERIFY(f->msgs.last().kind == Kind::Error);
        QVERIFY2(f->msgs.last().text.contains(kFault), qPrintable(f->msgs.last().text));
        // The steps before the failing one had already written rows, so equality here shows that
        // they were rolled back.
        QCOMPARE(snapshot(), antes);
        QCOMPARE(IdLocacaoNova, 0);
        QVERIFY(!DM->SQLConnection()->inTransaction());
        QCOMPARE(boxTexts(), tela);
        QVERIFY(pdfFiles().isEmpty());

        // With the fault gone the same screen posts the rental whole.
        dropFault(db(), falha);
        f->msgs.clear();
        f->msgs.script({Answer::Yes, Answer::No});
        // Pressed without typing anything again: the failed attempt must leave the screen able to
        // post.
        rent();
        QCOMPARE(f->msgs.texts(), (QStringList{kConfirma, kSucesso, kRecibo}));
        QVERIFY(IdLocacaoNova > 0);
        // A single cash entry after two presses, so nothing of the first attempt remained.
        QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa WHERE id_abertura_caixa = :c"), {{"c", IdAberturaCaixa}}).toInt(), 1);
        QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro WHERE id_locacao = :l"), {{"l", IdLocacaoNova}}).toInt(),
                 categoria.isEmpty() ? 2 : 1);
    }

    // ------------------------------------------------------------------ the register

    void registerNotOpen_data() {
        // Both cases are refused while posting, but with different texts: one names the register
        // that was closed elsewhere, the other says that there is none.
        QTest::addColumn<bool>("none");   // IdAberturaCaixa 0 rather than a register closed at another desk
        QTest::newRow("register closed at another desk") << false;
        QTest::newRow("no register at all") << true;
    }
    // A payment is never booked into a register that is not open: the rental is refused in the
    // error box and nothing of it is stored or printed; the screen keeps what was typed, and the
    // open registers are left closed so that the main window reads them again at its next key.
    void registerNotOpen() {
        QFETCH(bool, none);
        openScreen();
        fill(QStringLiteral("1010"), QStringLiteral("109"), QStringLiteral("20"));
        // Kept in a local because the global may be set to 0 below, while the closing call and the
        // expected message still need the number.
        const int caixa = IdAberturaCaixa;
        // Closed through a second connection, so this desk still holds the number of a register
        // that is no longer open.
        f->db.connectAgain()->call(QStringLiteral("PRI_FECHAMENTO_CAIXA"),
                                   {{QStringLiteral("@PIntAberturaCaixa"), caixa}, {QStringLiteral("@STATUSFECHAMENTO"), 1}});
        if (none) IdAberturaCaixa = 0;
        // Opened here so that the last check means something: the refusal has to close it.
        DmFinanceiro->cdsfechacaixa->Open();
        const QStringList tela = boxTexts();
        const QString antes = snapshot();
        // The closing totals are outside the snapshot. They are compared as well because a payment
        // booked late could change them without any other trace.
        const QString totais = rowsAsText(db(), {QStringLiteral(
            "SELECT id_abertura_caixa, vl_total_receitas, vl_total_despesas FROM tb_fechamento_caixa ORDER BY id_abertura_caixa")});
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        rent();
        // The screen asks for confirmation first and learns about the register when it posts.
        QCOMPARE(f->msgs.count(), 2);
        QCOMPARE(f->msgs.at(0).text, kConfirma);
        QVERIFY(f->msgs.last().kind == Kind::Error);
        QCOMPARE(f->msgs.last().text, none
            ? QStringLiteral("Não há caixa aberto. Nenhum lançamento foi feito.")
            : QStringLiteral("O caixa %1 não está mais aberto (foi fechado em outro terminal). Nenhum lançamento foi feito.").arg(caixa));
        QCOMPARE(snapshot(), antes);
        QCOMPARE(rowsAsText(db(), {QStringLiteral(
            "SELECT id_abertura_caixa, vl_total_receitas, vl_total_despesas FROM tb_fechamento_caixa ORDER BY id_abertura_caixa")}), totais);
        QCOMPARE(IdLocacaoNova, 0);
        QVERIFY(!DM->SQLConnection()->inTransaction());
        QCOMPARE(boxTexts(), tela);
        QVERIFY(pdfFiles().isEmpty());
        QVERIFY(!DmFinanceiro->cdsfechacaixa->Active());
    }

    // Nothing paid, nothing booked into the register: such a rental needs no open register.
    void rentalWithoutPaymentNeedsNoRegister() {
        f->db.connectAgain()->call(QStringLiteral("PRI_FECHAMENTO_CAIXA"),
                                   {{QStringLiteral("@PIntAberturaCaixa"), IdAberturaCaixa}, {QStringLiteral("@STATUSFECHAMENTO"), 1}});
        // Without a register number at all, the rental shows that the register is not asked for
        // when there is nothing to book.
        IdAberturaCaixa = 0;
        openScreen();
        fill(QStringLiteral("1010"), QStringLiteral("109"), QStringLiteral("0"));
        // Counted over the whole table, since with no register there is no number to filter by,
        // and an entry under any register would be one too many.
        const int movements = scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa")).toInt();
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        rent();
        QCOMPARE(f->msgs.texts(), (QStringList{kConfirma, kSucesso}));
        QVERIFY(IdLocacaoNova > 0);
        QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa")).toInt(), movements);
        QVERIFY(screenIsClear());
    }

    // ------------------------------------------------------------------ two desks

    // The radio was taken by another desk after this screen showed it free.
    void otherDeskRentedFirst() {
        openScreen();
        fill(QStringLiteral("1010"), QStringLiteral("109"), QStringLiteral("20"));
        auto outra = f->db.connectAgain();
        // A second data module on its own connection posts as another desk would, without a
        // screen. The connection is declared first and so outlives the module that uses it.
        TdmLocacao otherDesk(*outra);
        TLocacaoRadio l;
        l.radio = 109; l.matricula = 1011; l.usuario = ana; l.valor = Money::fromUnits(15); l.caixa = IdAberturaCaixa;
        otherDesk.PostaLocacaoRadio(l);
        // Already includes the other desk's rental, so equality means that this desk added nothing
        // to it.
        const QString antes = snapshot();
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        rent();
        // The screen had shown the radio's serial as for a free one. The refusal must therefore
        // come from the state of the radio at the posting.
        QVERIFY(f->msgs.last().kind == Kind::Error);
        QCOMPARE(f->msgs.last().text, kRadioIndisponivel);
        QCOMPARE(snapshot(), antes);
    }

    void twoDesksAtOnce_data() {
        // The first case sets two riders on one radio, the second one rider on two radios. Each
        // has its own refusal text, which tells whether the right rule stopped the loser.
        QTest::addColumn<int>("motoA");
        QTest::addColumn<int>("radioA");
        QTest::addColumn<int>("motoB");
        QTest::addColumn<int>("radioB");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("o mesmo rádio") << 1010 << 109 << 1011 << 109 << kRadioIndisponivel;
        QTest::newRow("o mesmo motoqueiro") << 1010 << 109 << 1010 << 111 << kComRadio;
    }
    void twoDesksAtOnce() {
        QFETCH(int, motoA);
        QFETCH(int, radioA);
        QFETCH(int, motoB);
        QFETCH(int, radioB);
        QFETCH(QString, recusa);
        // A race may come out right by luck, so it is repeated. Each round costs the winner 15 -
        // 10 = 5 reais: from -30, rider 1010 would pass his sample limit of 50 in the fifth round,
        // at -55.
        const int rodadas = 6;
        // Each round leaves the renting rider 5 reais further in debt: limits wide enough for every
        // round, so that only the race decides.
        db().exec(QStringLiteral("UPDATE tb_motoqueiro SET vl_limite_debito = :v WHERE nr_matricula IN (:a, :b)"),
                  {{"v", QVariant::fromValue(Money::fromUnits(1000))}, {"a", motoA}, {"b", motoB}});
        for (int rodada = 0; rodada < rodadas; ++rodada) {
            // Holds both threads until each has its connection and its data ready, so that the
            // postings start together and not the slower set-up. A latch works once, which is why
            // each round makes its own.
            std::latch largada(2);
            // Each thread writes to its own element alone, and both are read after the joins, so
            // no lock is needed.
            int ids[2] = {0, 0};
            QString erros[2];
            auto mesa = [&](int i, int moto, int radio) {
                // An exception leaving a thread's function would end the whole program. It is kept
                // as text and compared in the main thread.
                try {
                    auto conexao = f->db.connectAgain();
                    TdmLocacao desk(*conexao);
                    TLocacaoRadio l;
                    l.radio = radio; l.matricula = moto; l.usuario = ana; l.caixa = IdAberturaCaixa;
                    l.pagamento = Money::fromUnits(10); l.valor = Money::fromUnits(15);
                    largada.arrive_and_wait();
                    ids[i] = desk.PostaLocacaoRadio(l);
                } catch (const Exception& e) {
                    erros[i] = e.message();
                }
            };
            std::thread a(mesa, 0, motoA, radioA), b(mesa, 1, motoB, radioB);
            a.join();
            b.join();
            const int vencedor = ids[0] ? 0 : 1, perdedor = 1 - vencedor;
            // Exactly one of the two may have an id. If both succeeded or both failed, the two
            // error texts are printed.
            QVERIFY2((ids[0] != 0) != (ids[1] != 0), qPrintable(erros[0] + u'|' + erros[1]));
            QCOMPARE(erros[perdedor], recusa);
            // Only the winner's rental, with its cash entry and movements.
            QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio WHERE dt_devolucao IS NULL AND cd_radio IN (:a, :b)"),
                        {{"a", radioA}, {"b", radioB}}).toInt(), 1);
            // One more entry per round, of the 10 reais paid by the winner. The loser's would make
            // it two.
            QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa WHERE id_abertura_caixa = :c"), {{"c", IdAberturaCaixa}}).toInt(),
                     rodada + 1);
            QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro WHERE id_locacao IS NOT NULL AND id_locacao > 9")).toInt(),
                     2 * (rodada + 1));
            // Returned again for the next round.
            db().call(QStringLiteral("pri_devolucao"), {{"aIdLocacao", ids[vencedor]}, {"aUsuario", ana},
                                                        {"aVlpagamento", QVariant::fromValue(Money())}, {"aIdstatusRadio", 5}});
        }
        // Counts the returned rentals too, so a loser's record from any round would show. The
        // sample's rentals, with ids up to 9, are left out.
        QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio WHERE id_locacao > 9")).toInt(), rodadas);
    }
};

// Supplies main with the application object the widgets need. The moc file follows because the
// test class with Q_OBJECT is declared in this source.
QTEST_MAIN(TestLocacao)
#include "tst_locacao.moc"
