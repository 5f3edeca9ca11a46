// The rider's account over the sample data: the manual credit or debit and its refusals, the
// monthly fee once and twice and with its limit step failing, the block and the debit limit, and
// the rental screen's figures for the rider after each posting.
#include "core/caixaaberto.h"
#include "core/ufrmlogin.h"
#include "platform/conversions.h"
#include "platform/datasetmodel.h"
#include "riders/ufrmlancamensalidademotoqueiro.h"
#include "riders/ufrmlancamentomotoqueiro.h"
#include "riders/ufrmmanutencaomotoqueiro.h"
#include "riders/ufrmradiolocar.h"
#include "support/desk.h"
#include "support/faults.h"
#include "support/gui.h"
#include "support/screens.h"
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

using Msg::Answer;
using Msg::Kind;

namespace {
// The same text answers a number that belongs to nobody and the number of a rider who has left, so
// the 9999 and 1012 rows below share it.
const QString kNaoLocalizado = QStringLiteral("Motoqueiro não localizado,verifique o numero da matricula !");
// Ordered by id so that the last row is the newest posting. posting() reads the columns by
// position, so their order here must match its indexes.
const QString kMovimentos = QStringLiteral(
    "SELECT nr_matricula, fl_credito, vl_movimento, id_tipo_movimento, id_usuario FROM tb_movimento_motoqueiro "
    "ORDER BY id_movimento_motoqueiro");
// Holds the columns that the fee, the limit and the block write. A change to any other rider
// column, such as fotopath, does not show in a snapshot.
const QString kMotoqueiros = QStringLiteral(
    "SELECT nr_matricula, vl_limite_debito, vl_atualiza_limite_debito, dt_saida, ds_saida FROM tb_motoqueiro ORDER BY nr_matricula");
} // namespace

// Each test drives a real screen through its widgets, then checks the messages collected in
// f->msgs and the rows in the database. Answers to questions are scripted before the click,
// because the question comes up and is answered while the click is being handled.
class TestContaMotoqueiro : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    // The user id returned by the login in init(); posting() expects it in id_usuario of the new
    // row.
    int ana = 0;

    Database& db() { return f->db.db(); }
    // Both tables as text. Taken before and after an action, two equal snapshots show that a
    // refusal left no movement and no rider change behind.
    QString snapshot() { return rowsAsText(db(), {kMovimentos, kMotoqueiros}); }
    // The argument goes into the statement as it stands, so it must be a complete SQL condition.
    // The default 1 = 1 keeps the WHERE valid and counts every row.
    int countMovements(const QString& whereToCall = QStringLiteral("1 = 1")) {
        return db().query(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro WHERE ") + whereToCall).rows.value(0).value(0).toInt();
    }

    template <class T> std::unique_ptr<T> openScreen() { return Gui::openScreen<T>(); }

    void typeText(QWidget* box, const QString& text) { Gui::retype(box, text); }

    // saldo moves with each posting, limit is the debit limit in force, and proximo is the limit
    // to come, which a monthly fee changes while limit stays as it was.
    struct Figures {
        Money saldo;
        Money limit;
        Money proximo;
    };
    // The rental screen's figures for a rider, as an operator sees them on typing the number.
    Figures figures(const QString& matricula) {
        auto w = openScreen<TfrmRadioLocar>();
        typeText(w->edtMatricula, matricula);
        // The values fill the struct by position, so the boxes must be read in the order of the
        // fields.
        Figures r{StrToMoney(w->edtsaldoatual->text()), StrToMoney(w->edtlimitedebito->text()),
                  StrToMoney(w->edtproxlimite->text())};
        // The screen closes first and the messages are cleared after it, so nothing raised while
        // looking up the figures counts in the caller's checks. This also drops the caller's own
        // messages, which must therefore be checked before calling figures().
        w.reset();
        f->msgs.clear();
        return r;
    }

    // Fills the posting screen and presses Ok with Yes as the answer. A null tipo leaves the type
    // choice as it is, which serves both the "no type" case and a repeat posting.
    void post(TfrmLancamentoMotoqueiro* w, QRadioButton* tipo, const QString& moto, const QString& valor) {
        // The click lands 6 pixels from the left edge, on the round indicator. A radio button
        // ignores clicks beyond its indicator and text, so the centre of a wide one could miss.
        if (tipo) QTest::mouseClick(tipo, Qt::LeftButton, {}, QPoint(6, tipo->height() / 2));
        typeText(w->cbbMotoqueiro, moto);
        typeText(w->edtValor, valor);
        // Cleared after the typing, so that the counts and indexes the callers check start at the
        // confirmation question.
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
    }

private slots:
    // Qt calls this before each test and again for each data row, so every row starts with its own
    // fixture and login.
    void init() {
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        ana = Desk::logInWithOpenRegister(f->db);
    }

    // Problems noted by the message recorder surface here, one per line, even when the test body
    // itself passed.
    void cleanup() {
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
    }

    // ------------------------------------------------------------------ manual posting

    void posting_data() {
        QTest::addColumn<bool>("credito");
        QTest::addColumn<QString>("valor");
        QTest::newRow("crédito") << true << "20";
        // 125 uses all three characters that the value box accepts.
        QTest::newRow("débito") << false << "125";
    }
    void posting() {
        QFETCH(bool, credito);
        QFETCH(QString, valor);
        const Figures antes = figures("1004");
        auto w = openScreen<TfrmLancamentoMotoqueiro>();
        // Three characters cap a posting at 999 whole units.
        QCOMPARE(w->edtValor->maxLength(), 3);
        post(w.get(), credito ? w->rgboxCredito : w->rgboxDebito, "1004", valor);
        QCOMPARE(f->msgs.count(), 2);
        QCOMPARE(f->msgs.at(0).text, QStringLiteral("Confirma o tipo de lançamento e valor ?"));
        // The caption is the same for a debit, trailing space included.
        QCOMPARE(f->msgs.at(1).caption, QStringLiteral("Lançamento de credito "));
        QCOMPARE(f->msgs.at(1).text, QStringLiteral("Lançamento realizado com sucesso !"));
        QCOMPARE(w->cbbMotoqueiro->currentText(), QString());
        QCOMPARE(w->edtValor->text(), QString());
        // Read straight from the table, so the row is checked apart from what the screen reports.
        const ResultSet rs = db().query(kMovimentos);
        QCOMPARE(rs.rows.last().value(0).toInt(), 1004);
        QCOMPARE(rs.rows.last().value(1).toInt(), credito ? 1 : 0);
        QCOMPARE(dbvalue::toMoney(rs.rows.last().value(2)), Money::fromUnits(valor.toInt()));
        // Manual postings carry type 7, credit or debit; the monthly fee tests count type 3.
        QCOMPARE(rs.rows.last().value(3).toInt(), 7);
        QCOMPARE(rs.rows.last().value(4).toInt(), ana);
        // The type stays chosen for the next posting in the same opening.
        post(w.get(), nullptr, "1004", "1");
        // value(1) yields an empty string when there is no second message, so a missing one fails
        // as a plain mismatch.
        QCOMPARE(f->msgs.texts().value(1), QStringLiteral("Lançamento realizado com sucesso !"));
        w.reset();
        // Sums both postings with their sign: a credit of 20 and then 1 gives +21, a debit of 125
        // and then 1 gives -126.
        const Money delta = Money::fromUnits(valor.toInt() * (credito ? 1 : -1) + (credito ? 1 : -1));
        QCOMPARE(figures("1004").saldo, antes.saldo + delta);
    }

    void postingRefused_data() {
        QTest::addColumn<int>("tipo");   // -1 none chosen, 0 debit, 1 credit
        QTest::addColumn<QString>("moto");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem tipo") << -1 << "1004" << "20" << "Escolha o tipo de lançamento: Credito ou Debito.";
        QTest::newRow("valor negativo") << 1 << "1004" << "-5"
            << "O campo \"Valor\" deve conter um valor maior que zero: \"-5\" não é válido.";
        QTest::newRow("valor zero") << 0 << "1004" << "0" << "O campo \"Valor\" deve conter um valor maior que zero: \"0\" não é válido.";
        // The box accepts letters while typing; the refusal comes only when Ok is pressed.
        QTest::newRow("valor com letras") << 1 << "1004" << "2a" << "O campo \"Valor\" deve conter um número inteiro: \"2a\" não é válido.";
        QTest::newRow("ex-motoqueiro") << 1 << "1012" << "20" << kNaoLocalizado;
        QTest::newRow("número sem motoqueiro") << 0 << "9999" << "20" << kNaoLocalizado;
    }
    void postingRefused() {
        QFETCH(int, tipo);
        QFETCH(QString, moto);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        // A type chosen in an earlier opening does not carry over.
        {
            // The inner block destroys this screen before the one under test is opened.
            auto antes = openScreen<TfrmLancamentoMotoqueiro>();
            QTest::mouseClick(antes->rgboxDebito, Qt::LeftButton, {}, QPoint(6, antes->rgboxDebito->height() / 2));
            // Shows that the click did select debit; otherwise the check that nothing carries over
            // would prove nothing.
            QCOMPARE(antes->FlCredito, 0);
        }
        const QString inicio = snapshot();
        auto w = openScreen<TfrmLancamentoMotoqueiro>();
        QVERIFY(!w->rgboxCredito->isChecked() && !w->rgboxDebito->isChecked());
        // -1 passes null so no button is clicked, 1 picks credit and 0 picks debit.
        post(w.get(), tipo < 0 ? nullptr : tipo ? w->rgboxCredito : w->rgboxDebito, moto, valor);
        // Only errors are compared, so the confirmation question does not count, and exactly one
        // error is allowed.
        QCOMPARE(f->msgs.texts(Kind::Error), QStringList{mensagem});
        QCOMPARE(snapshot(), inicio);
    }

    // Yes with a box empty does nothing; No empties both boxes.
    void postingEmptyOrNo() {
        const QString inicio = snapshot();
        auto w = openScreen<TfrmLancamentoMotoqueiro>();
        // The rider box is empty, so the single message is the question: Yes is followed by
        // neither an error nor a success.
        post(w.get(), w->rgboxCredito, "", "20");
        QCOMPARE(f->msgs.count(), 1);
        // Only the rider is typed now; the test does not touch the 20 left in the value box.
        typeText(w->cbbMotoqueiro, "1004");
        f->msgs.clear();
        f->msgs.script(Answer::No);
        // Pressed directly because post() would script a Yes.
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        QCOMPARE(f->msgs.count(), 1);
        QCOMPARE(w->cbbMotoqueiro->currentText(), QString());
        QCOMPARE(w->edtValor->text(), QString());
        QCOMPARE(snapshot(), inicio);
        QTest::mouseClick(w->btnCancela, Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }

    // ------------------------------------------------------------------ monthly fee

    void monthlyFee() {
        // Riders without a leaving date are the ones charged, so this is the number of debits one
        // fee must add.
        const int ativos = db().query("SELECT COUNT(*) FROM tb_motoqueiro WHERE dt_saida IS NULL").rows.value(0).value(0).toInt();
        const Figures antes = figures("1004");
        // Fees already in the data are counted first, so the checks below measure only what this
        // test adds.
        const int taxas = countMovements("id_tipo_movimento = 3");
        auto w = openScreen<TfrmLancaMensalidadeMotoqueiro>();
        typeText(w->edtvalorMes, "30");
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        // The order matters: the question, then the debits, then the limit update.
        QCOMPARE(f->msgs.texts(), (QStringList{
            "Um valor de debito será lancado para todos os motoqueiros do sistema todos os dados estão corretos    ?",
            "Lançamento de debito realizado com sucesso", "Limite de todos os motoqueiros atualizado com sucesso !"}));
        // The left side counts only debits, while taxas counted every type 3 row, so the equality
        // also requires the earlier fees to be debits.
        QCOMPARE(countMovements("id_tipo_movimento = 3 AND fl_credito = 0"), taxas + ativos);
        
        // The column holds hundredths: a fee of 30 is stored as 3000.
        QCOMPARE(db().query("SELECT COUNT(*) FROM tb_motoqueiro WHERE dt_saida IS NULL AND vl_atualiza_limite_debito = 3000")
                     .rows.value(0).value(0).toInt(), ativos);
        // The box empties: a second press charges nobody again.
        QCOMPARE(w->edtvalorMes->text(), QString());
        f->msgs.clear();
        // No answer is scripted, since an empty box must not even raise the question.
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        QVERIFY(f->msgs.isEmpty());
        QCOMPARE(countMovements("id_tipo_movimento = 3"), taxas + ativos);
        // A fee typed again and confirmed is a second fee.
        typeText(w->edtvalorMes, "30");
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        QCOMPARE(countMovements("id_tipo_movimento = 3"), taxas + 2 * ativos);
        w.reset();
        const Figures depois = figures("1004");
        // Two fees of 30 take 60 off the balance.
        QCOMPARE(depois.saldo, antes.saldo - Money::fromUnits(60));
        QCOMPARE(depois.limit, antes.limit);
        // The next limit rises by 30 and not by 60, because a second fee sets the pending increase
        // again instead of adding to it.
        QCOMPARE(depois.proximo, antes.limit + Money::fromUnits(30));
    }

    // However the operator presses "&Ok" and answers the question, a posted fee leaves the box
    // empty, so that pressing "&Ok" again posts nothing.
    void monthlyFeePaths_data() {
        QTest::addColumn<QString>("caminho");
        QTest::newRow("clique") << "clique";
        QTest::newRow("Enter no botão") << "enter";
        QTest::newRow("espaço no botão") << "espaco";
        QTest::newRow("Alt+O na caixa") << "alt";
    }
    void monthlyFeePaths() {
        QFETCH(QString, caminho);
        const int ativos = db().query("SELECT COUNT(*) FROM tb_motoqueiro WHERE dt_saida IS NULL").rows.value(0).value(0).toInt();
        const int taxas = countMovements("id_tipo_movimento = 3");
        auto w = openScreen<TfrmLancaMensalidadeMotoqueiro>();
        // Presses Ok in the way the row names. It runs twice, so the second press takes the same
        // path as the first.
        auto ok = [&] {
            if (caminho == u"clique") {
                QTest::mouseClick(w->btnOk, Qt::LeftButton);
            } else if (caminho == u"alt") {
                // The shortcut is sent from the value box, where the operator's cursor is after
                // typing the fee.
                w->edtvalorMes->setFocus();
                QTest::keyClick(w->edtvalorMes, Qt::Key_O, Qt::AltModifier);
                // Without this wait the checks would run before the press had taken effect.
                QTest::qWait(250);   // the shortcut presses the button after its animation
            } else {
                w->btnOk->setFocus();
                QTest::keyClick(w->btnOk, caminho == u"enter" ? Qt::Key_Return : Qt::Key_Space);
            }
        };
        typeText(w->edtvalorMes, "30");
        f->msgs.script(Answer::Yes);
        ok();
        // The question and the two success messages; a path that pressed the button twice would
        // show up here or in the count below.
        QCOMPARE(f->msgs.count(), 3);
        QCOMPARE(countMovements("id_tipo_movimento = 3"), taxas + ativos);
        QCOMPARE(w->edtvalorMes->text(), QString());
        f->msgs.clear();
        ok();
        QVERIFY(f->msgs.isEmpty());
        QCOMPARE(countMovements("id_tipo_movimento = 3"), taxas + ativos);
        // The form is still open, so the silent second press met an empty box and not a closed
        // window.
        QVERIFY(w->isVisible());
    }

    void monthlyFeeRefused_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("falhaLimite");
        QTest::addColumn<QString>("mensagem");
        // The value is valid here; the failure comes from the database when the limit column is
        // written.
        QTest::newRow("falha no limite") << "30" << true << "falha injetada";
        QTest::newRow("valor negativo") << "-30" << false
            << "O campo \"valor da mensalidade\" deve conter um valor maior que zero: \"-30\" não é válido.";
        QTest::newRow("valor com vírgula") << "30,5" << false
            << "O campo \"valor da mensalidade\" deve conter um número inteiro: \"30,5\" não é válido.";
    }
    // A refused fee must leave nothing behind. With the injected fault, the equal snapshots show
    // that the debits do not survive when the limit step fails.
    void monthlyFeeRefused() {
        QFETCH(QString, valor);
        QFETCH(bool, falhaLimite);
        QFETCH(QString, mensagem);
        // Fires only on an update of the pending limit column, the step whose success message
        // comes after that of the debits.
        if (falhaLimite) injectFault(db(), "tb_motoqueiro", "UPDATE OF vl_atualiza_limite_debito", "falha injetada");
        const QString inicio = snapshot();
        auto w = openScreen<TfrmLancaMensalidadeMotoqueiro>();
        typeText(w->edtvalorMes, valor);
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        // The question and one error, so the success message for the debits must not appear when
        // the limit step fails.
        QCOMPARE(f->msgs.count(), 2);
        QVERIFY(f->msgs.last().kind == Kind::Error);
        // Looks for the text inside the message, which leaves room for other words around the
        // database error.
        QVERIFY2(f->msgs.last().text.contains(mensagem), qPrintable(f->msgs.last().text));
        QCOMPARE(snapshot(), inicio);
        // Unlike a posted fee, a refused one keeps the typed value in the box.
        QCOMPARE(w->edtvalorMes->text(), valor);
        if (falhaLimite) removeFault(db(), "tb_motoqueiro");
    }

    void monthlyFeeNoAndCancel() {
        const QString inicio = snapshot();
        auto w = openScreen<TfrmLancaMensalidadeMotoqueiro>();
        typeText(w->edtvalorMes, "30");
        f->msgs.script(Answer::No);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        QCOMPARE(f->msgs.texts().value(1), QStringLiteral("Lancamento de debitos cancelado "));
        // Answering No closes the screen, whereas a posted fee leaves it open.
        QVERIFY(!w->isVisible());
        // The new screen is created before the assignment destroys the closed one.
        w = openScreen<TfrmLancaMensalidadeMotoqueiro>();
        typeText(w->edtvalorMes, "30");
        QTest::mouseClick(w->btncancela, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        // The form is hidden but still owned by w, so its box can be read after the cancel.
        QCOMPARE(w->edtvalorMes->text(), QString());
        QCOMPARE(snapshot(), inicio);
    }

    // ------------------------------------------------------------------ block and limit

    void blocking_data() {
        QTest::addColumn<QString>("moto");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<bool>("bloqueia");
        QTest::newRow("motoqueiro ativo") << "1006" << "abandonou o radio"
            << QStringList{"Você gostaria de bloquear o cadastro desse motoqueiro ?", "Cadastro do motoqueiro Bloqueado"} << true;
        QTest::newRow("ex-motoqueiro") << "1012" << "outro motivo"
            << QStringList{"Você gostaria de bloquear o cadastro desse motoqueiro ?", kNaoLocalizado} << false;
        QTest::newRow("sem motoqueiro") << "9999" << "motivo"
            << QStringList{"Você gostaria de bloquear o cadastro desse motoqueiro ?", kNaoLocalizado} << false;
        // The missing reason is caught before the question, so this row expects a single message.
        QTest::newRow("sem motivo") << "1006" << "" << QStringList{"Infome os dados validos"} << false;
    }
    void blocking() {
        QFETCH(QString, moto);
        QFETCH(QString, motivo);
        QFETCH(QStringList, mensagens);
        QFETCH(bool, bloqueia);
        const QString inicio = snapshot();
        auto w = openScreen<TfrmManutencaomotoqueiro>();
        // No page is shown until an action is triggered.
        QVERIFY(w->paginaAtual() == nullptr);
        w->ac_Bloqueiacadastro->trigger();
        QVERIFY(w->paginaAtual() == w->tbBloqueia);
        QCOMPARE(w->edtDescricacaoSaida->maxLength(), 200);
        typeText(w->cbbMotoqueiro, moto);
        typeText(w->edtDescricacaoSaida, motivo);
        // Two expected messages mean that the question is asked first; with one message there is
        // nothing to answer.
        if (mensagens.size() > 1) f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnbloqueia, Qt::LeftButton);
        QCOMPARE(f->msgs.texts(), mensagens);
        if (!bloqueia) {
            QCOMPARE(snapshot(), inicio);
            return;
        }
        // The number is fixed because 1006 is the only rider that a row blocks.
        const ResultSet rs = db().query("SELECT dt_saida, ds_saida FROM tb_motoqueiro WHERE nr_matricula = 1006");
        // The leaving date is what marks a rider as blocked; the reason is stored beside it.
        QVERIFY(!rs.rows.value(0).value(0).isNull());
        QCOMPARE(rs.rows.value(0).value(1).toString(), QStringLiteral("abandonou o radio"));
        QCOMPARE(w->cbbMotoqueiro->currentText(), QString());
        QCOMPARE(w->edtDescricacaoSaida->text(), QString());
        // A blocked rider takes no more postings.
        w.reset();
        auto l = openScreen<TfrmLancamentoMotoqueiro>();
        post(l.get(), l->rgboxCredito, "1006", "10");
        // The posting screen answers for a blocked rider just as it does for a number that does
        // not exist.
        QCOMPARE(f->msgs.texts(Kind::Error), QStringList{kNaoLocalizado});
    }

    void limit_data() {
        QTest::addColumn<QString>("moto");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("novo limite") << "1004" << "120" << "Limite atualizado com sucesso";
        QTest::newRow("sem motoqueiro") << "" << "120" << "Dados incorretos ";
        QTest::newRow("sem valor") << "1004" << "" << "Dados incorretos ";
        // This message rules out negative values only, while those for postings and fees demand
        // more than zero.
        QTest::newRow("valor negativo") << "1004" << "-1" << "O campo \"Novo limite\" não aceita valor negativo: \"-1\" não é válido.";
        QTest::newRow("número sem motoqueiro") << "9999" << "120" << kNaoLocalizado;
    }
    void limit() {
        QFETCH(QString, moto);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        const QString inicio = snapshot();
        auto w = openScreen<TfrmManutencaomotoqueiro>();
        w->ac_AtualizaLimite->trigger();
        QVERIFY(w->paginaAtual() == w->tbAtualizalimite);
        typeText(w->cbbMotoqueiro, moto);
        typeText(w->edtValor, valor);
        // No answer is scripted: the limit changes without a question, and each row expects
        // exactly one message.
        QTest::mouseClick(w->btnok, Qt::LeftButton);
        QCOMPARE(f->msgs.texts(), QStringList{mensagem});
        w.reset();
        // The expected text decides the branch: every row but the successful one must leave the
        // tables unchanged.
        if (mensagem != QStringLiteral("Limite atualizado com sucesso")) {
            QCOMPARE(snapshot(), inicio);
            return;
        }
        // Read back through the rental screen, which shows the new limit as the one in force and
        // not as the next.
        QCOMPARE(figures("1004").limit, Money::fromUnits(120));
    }

    void pages() {
        auto w = openScreen<TfrmManutencaomotoqueiro>();
        QVERIFY(!w->ac_Alteraturno->isEnabled());
        QVERIFY(!w->ac_alteracategoriadiaria->isEnabled());
        w->ac_Lancacredito->trigger();
        QVERIFY(w->paginaAtual() == w->tblancacredito);
        w->ac_Motosemfoto->trigger();
        QVERIFY(w->paginaAtual() == w->tbsemfoto);
        const int antes = w->DBGrid1->model()->rowCount();
        QCOMPARE(antes, 2);   // 1010 and 1011 have no photo
        // Changed directly in the database while the page is open, so the grid can only learn of
        // it by loading again.
        db().exec("UPDATE tb_motoqueiro SET fotopath = NULL WHERE nr_matricula = 1001");
        w->ac_Motosemfoto->trigger();
        // Triggering the action again reloads the list: the two riders from before plus 1001,
        // which must have a photo in the sample data for this to hold.
        QCOMPARE(w->DBGrid1->model()->rowCount(), 3);
        // The limit page's cancel drops what was typed and closes the page.
        w->ac_AtualizaLimite->trigger();
        typeText(w->cbbMotoqueiro, "1004");
        typeText(w->edtValor, "90");
        QTest::mouseClick(w->btncancel, Qt::LeftButton);
        QCOMPARE(w->edtValor->text(), QString());
        QCOMPARE(w->cbbMotoqueiro->currentText(), QString());
        QVERIFY(w->paginaAtual() == nullptr);
        // Covers the whole test: neither changing pages nor cancelling raises a message.
        QVERIFY(f->msgs.isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The .moc include has to follow
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestContaMotoqueiro)
#include "tst_contamotoqueiro.moc"
