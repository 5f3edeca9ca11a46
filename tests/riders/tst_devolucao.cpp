// The radio return screen over the sample data: the look-up of the open rental and its figures,
// the postings of a return row by row with the printed receipt, the questions, a failure at each
// step of the posting (nothing stored), the refusals before anything is stored, and a return
// attempted twice.
#include "core/caixaaberto.h"
#include "core/ubusca.h"
#include "core/udm.h"
#include "core/udmfinanceiro.h"
#include "core/udmlocacao.h"
#include "core/ufrmlogin.h"
#include "platform/conversions.h"
#include "platform/datasetmodel.h"
#include "riders/ufrmradiodevolucao.h"
#include "riders/ufrmradiolocar.h"
#include "support/desk.h"
#include "support/faults.h"
#include "support/gui.h"
#include "support/printed.h"
#include "support/screens.h"
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QPushButton>
#include <QtTest>
#include <latch>
#include <thread>

using Msg::Answer;
using Msg::Kind;

namespace {

const QString kConfirma = QStringLiteral("Confirma a devolução do Rádio ?");
const QString kRecibo = QStringLiteral("Gostaria de imprimir um comprovante de pagamento para o Motoqueiro agora ?");
const QString kSemLocacao = QStringLiteral("Não existem locaçoes para o motoqueiro ");
const QString kFault = QStringLiteral("falha injetada");
const QString kInvalido = QStringLiteral("Pagamento inválido: informe o valor pago em reais inteiros, de 0 a 99.");
const QString kAlterada = QStringLiteral(
    "A matrícula foi alterada depois da consulta da locação: informe a matrícula do motoqueiro novamente.");

// A trigger that makes one write of the posting fail, on either engine.
void addFault(Database& db, const QString& tabela, const QString& evento) { injectFault(db, tabela, evento, kFault); }

} // namespace

class TestDevolucao : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    std::unique_ptr<PrintedFolder> pdfs;
    std::unique_ptr<TfrmRadioDevolucao> w;
    // Id of the operator added in init, later expected in the user columns of the rental, the
    // rider's movement and the cash entry.
    int ana = 0;

    Database& db() { return f->db.db(); }
    QVariant scalarOf(const QString& sql, const SqlParams& p = {}) { return db().query(sql, p).rows.value(0).value(0); }

    // Every row a return writes or could write, as text.
    QString snapshot() {
        const QStringList consultas = {
            QStringLiteral("SELECT id_locacao, cd_radio, nr_matricula, valor_locacao, pg_retirada, id_status_radio, dt_devolucao, "
                           "pg_devolucao, id_usuario_devolucao FROM tb_locacao_radio ORDER BY id_locacao"),
            QStringLiteral("SELECT cd_radio, id_status_radio FROM tb_radio ORDER BY cd_radio"),
            QStringLiteral("SELECT id_movimento_caixa, id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, id_usuario "
                           "FROM tb_movimento_caixa ORDER BY id_movimento_caixa"),
            QStringLiteral("SELECT id_movimento_motoqueiro, nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, "
                           "id_usuario FROM tb_movimento_motoqueiro ORDER BY id_movimento_motoqueiro")};
        return rowsAsText(db(), consultas);
    }

    QStringList pdfFiles() const { return pdfs->files(); }

    void openScreen() {
        w = Gui::openScreen<TfrmRadioDevolucao>();
        QVERIFY(w->isActiveWindow());
    }

    void typeText(QLineEdit* box, const QString& text) { Gui::typeInto(box, text); }

    void giveBack() { QTest::mouseClick(w->btnLocar, Qt::LeftButton); }

    QStringList boxTexts() const {
        QStringList out;
        for (const QLineEdit* e : {w->edtMatricula, w->edtMotoqueiro, w->edtRadio, w->edtSerialradio, w->edtcategoriaDiaria,
                                   w->edtvalorlocacao, w->edtultimalocao, w->edttotallocacaomes, w->edtlimitedebito,
                                   w->edtproxlimite, w->edtvalorpagamento, w->edtsaldoatual, w->edtnovosaldo})
            out << e->text();
        return out;
    }

    // Every box empty and the focus on the rider number. After a look-up that found no open rental
    // the look-up runs on with the emptied number: balance and month total then show 0.
    bool screenIsClear(bool aposConsulta = false) const {
        const QSet<const QLineEdit*> saldos = {w->edtsaldoatual, w->edtnovosaldo};
        for (const QLineEdit* e : {w->edtMatricula, w->edtMotoqueiro, w->edtRadio, w->edtSerialradio, w->edtcategoriaDiaria,
                                   w->edtvalorlocacao, w->edtultimalocao, w->edttotallocacaomes, w->edtlimitedebito,
                                   w->edtproxlimite, w->edtvalorpagamento, w->edtsaldoatual, w->edtnovosaldo, w->edttotallocacao})
            if (e->text() != (!aposConsulta ? QString()
                              : saldos.contains(e) ? QStringLiteral("0,00")
                              : e == w->edttotallocacaomes ? QStringLiteral("0") : QString())) {
                qWarning() << e->objectName() << e->text();
                return false;
            }
        return w->focusWidget() == w->edtMatricula;
    }

private slots:
    void init() {
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        ana = Desk::logInWithOpenRegister(f->db, QStringLiteral("1"));
        IdLocacaoDevolucao = 0;
        pdfs = std::make_unique<PrintedFolder>();
    }

    void cleanup() {
        // The form is closed before the fixture it works on is taken down. Failures gathered by
        // the message recorder are checked in between, while the fixture still exists, so single
        // tests need not ask for them.
        w.reset();
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
    }

    // ------------------------------------------------------------------ look-up

    void lookUpRental() {
        openScreen();
        QCOMPARE(w->lstRadioLocado->count(), 6);
        // Only digits reach the rider number.
        typeText(w->edtMatricula, QStringLiteral("1a0-b0 1"));
        QCOMPARE(w->edtMatricula->text(), QStringLiteral("1001"));
        QVERIFY(f->msgs.isEmpty());
        // Rental 4: radio 101, DIARIA INTEGRAL 15,00, limit 50,00; balance -30,00, one rental.
        QCOMPARE(w->edtMotoqueiro->text(), QStringLiteral("ANTONIO CARLOS RIBEIRO"));
        QCOMPARE(w->edtRadio->text(), QStringLiteral("101"));
        QCOMPARE(w->edtSerialradio->text(), QStringLiteral("ZR4410-0001"));
        QCOMPARE(w->edtcategoriaDiaria->text(), QStringLiteral("DIARIA INTEGRAL"));
        QCOMPARE(w->edtvalorlocacao->text(), QStringLiteral("15,00"));
        QCOMPARE(w->edtlimitedebito->text(), QStringLiteral("50,00"));
        QCOMPARE(w->edtproxlimite->text(), QStringLiteral("50,00"));
        QCOMPARE(IdLocacaoDevolucao, 4);
        QCOMPARE(w->edtsaldoatual->text(), QStringLiteral("-30,00"));
        QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("-30,00"));
        QCOMPARE(w->edttotallocacao->text(), QStringLiteral("1"));
        QVERIFY(!w->edtultimalocao->text().isEmpty());
        // The grid of rented radios stands on the rider.
        QCOMPARE(dmLocacao->cdslistaLocados->FieldByName(QStringLiteral("nr_matricula")).AsInteger(), 1001);

        // The new balance is the balance plus the payment: "5" and "00" recompute it, an emptied
        // box and "0" leave it as it stood.
        typeText(w->edtvalorpagamento, QStringLiteral("5"));
        QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("-25,00"));
        w->edtvalorpagamento->clear();
        QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("-25,00"));
        typeText(w->edtvalorpagamento, QStringLiteral("0"));
        QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("-25,00"));
        typeText(w->edtvalorpagamento, QStringLiteral("0"));
        QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("-30,00"));
    }

    // The new balance shown before the return is the balance the return stores: the rental value
    // was debited at the rental, the return credits the payment only.
    void newBalanceAsStored_data() {
        QTest::addColumn<QString>("pagamentoLocacao");
        QTest::addColumn<QString>("pagamento");
        QTest::newRow("pagou 10 na retirada, 5 na devolução") << "10" << "5";
        QTest::newRow("nada na retirada, 15 na devolução") << "0" << "15";
        QTest::newRow("pagamento 00 na devolução") << "10" << "00";
    }
    void newBalanceAsStored() {
        QFETCH(QString, pagamentoLocacao);
        QFETCH(QString, pagamento);
        TLocacaoRadio l;
        l.radio = 109; l.matricula = 1004; l.usuario = ana; l.caixa = IdAberturaCaixa;
        l.pagamento = StrToMoney(pagamentoLocacao);
        l.valor = Money::fromUnits(15);
        dmLocacao->PostaLocacaoRadio(l);
        openScreen();
        typeText(w->edtMatricula, QStringLiteral("1004"));
        const Money saldo = StrToMoney(w->edtsaldoatual->text());
        typeText(w->edtvalorpagamento, pagamento);
        const QString mostrado = w->edtnovosaldo->text();
        QCOMPARE(mostrado, (saldo + StrToMoney(pagamento)).toPlainString());
        if (StrToMoney(pagamento) > Money()) f->msgs.script({Answer::Yes, Answer::No});
        else f->msgs.script(Answer::Yes);
        giveBack();
        QVERIFY(screenIsClear());
        TMotoqueiro gravado;
        BuscaSaldoMotoqueiro(QStringLiteral("1004"), gravado);
        QCOMPARE(gravado.Vl_Saldo.toPlainString(), mostrado);
    }

    void noOpenRental_data() {
        QTest::addColumn<QString>("matricula");
        QTest::addColumn<bool>("mensagem");
        QTest::newRow("quatro dígitos sem locação aberta") << "1004" << true;
        QTest::newRow("matrícula desconhecida") << "9999" << true;
        QTest::newRow("menos de quatro dígitos") << "100" << false;
    }
    void noOpenRental() {
        QFETCH(QString, matricula);
        QFETCH(bool, mensagem);
        openScreen();
        typeText(w->edtMatricula, matricula);
        QCOMPARE(f->msgs.texts(), (mensagem ? QStringList{kSemLocacao} : QStringList{}));
        if (mensagem) {
            QVERIFY(f->msgs.last().kind == Kind::Plain);
            QVERIFY(screenIsClear(true));
        } else {
            QCOMPARE(w->edtMatricula->text(), matricula);
            QCOMPARE(w->edtsaldoatual->text(), QStringLiteral("0,00"));
            QCOMPARE(w->edtnovosaldo->text(), QStringLiteral("0,00"));
            QVERIFY(w->edttotallocacao->text().isEmpty());
        }
    }

    // ------------------------------------------------------------------ a return, end to end

    void fullReturn() {
        openScreen();
        const QDateTime inicio = QDateTime::currentDateTime().addSecs(-2);
        typeText(w->edtMatricula, QStringLiteral("1001"));
        Gui::press(w.get(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->edtvalorpagamento);
        Gui::type(w.get(), QStringLiteral("5"));
        f->msgs.script({Answer::Yes, Answer::Yes});
        giveBack();
        QCOMPARE(f->msgs.count(), 2);
        QVERIFY(f->msgs.at(0).kind == Kind::Box);
        QCOMPARE(f->msgs.at(0).caption, QStringLiteral("Devolução de Rádio"));
        QCOMPARE(f->msgs.at(0).text, kConfirma);
        QVERIFY(f->msgs.at(0).buttons == Msg::Buttons::YesNoCancel);
        QVERIFY(f->msgs.at(0).icon == Msg::Icon::None);
        QCOMPARE(f->msgs.at(1).caption, QStringLiteral("Recibo"));
        QCOMPARE(f->msgs.at(1).text, kRecibo);
        QVERIFY(f->msgs.at(1).icon == Msg::Icon::Question);

        const ResultSet l = db().query(QStringLiteral(
            "SELECT dt_devolucao, pg_devolucao, id_usuario_devolucao, id_status_radio FROM tb_locacao_radio WHERE id_locacao = 4"));
        QVERIFY(dbvalue::toDateTime(l.value(0, "dt_devolucao")) >= inicio);
        QCOMPARE(dbvalue::toMoney(l.value(0, "pg_devolucao")).cents(), 500);
        QCOMPARE(l.value(0, "id_usuario_devolucao").toInt(), ana);
        QCOMPARE(l.value(0, "id_status_radio").toInt(), 5);
        QCOMPARE(scalarOf(QStringLiteral("SELECT id_status_radio FROM tb_radio WHERE cd_radio = 101")).toInt(), 5);

        const ResultSet m = db().query(QStringLiteral(
            "SELECT nr_matricula, fl_credito, vl_movimento, id_tipo_movimento, id_usuario FROM tb_movimento_motoqueiro "
            "WHERE id_locacao = 4 AND dt_movimento >= :i"), {{"i", inicio}});
        QCOMPARE(m.rows.size(), 1);
        QCOMPARE(m.value(0, "nr_matricula").toInt(), 1001);
        QCOMPARE(m.value(0, "fl_credito").toInt(), 1);
        QCOMPARE(dbvalue::toMoney(m.value(0, "vl_movimento")).cents(), 500);
        QCOMPARE(m.value(0, "id_tipo_movimento").toInt(), 1);
        QCOMPARE(m.value(0, "id_usuario").toInt(), ana);

        const ResultSet c = db().query(QStringLiteral(
            "SELECT id_tipo_lancamento, vl_lancamento, nr_matricula, id_usuario FROM tb_movimento_caixa WHERE id_abertura_caixa = :c"),
            {{"c", IdAberturaCaixa}});
        QCOMPARE(c.rows.size(), 1);
        QCOMPARE(c.value(0, "id_tipo_lancamento").toInt(), 2);
        QCOMPARE(dbvalue::toMoney(c.value(0, "vl_lancamento")).cents(), 500);
        QCOMPARE(c.value(0, "nr_matricula").toInt(), 1001);
        QCOMPARE(c.value(0, "id_usuario").toInt(), ana);
        QVERIFY(!DM->SQLConnection()->inTransaction());

        // The receipt: the payment at the rental (15,00) and the one now (5,00).
        const QStringList files = pdfFiles();
        QCOMPARE(files.size(), 1);
        const QString texto = pdfText(files[0]);
        QVERIFY2(texto.contains(QStringLiteral("COMPROVANTE DE PAGAMENTO")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Motoqueiro: 1001")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Locação nº: 4")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("R$ 15,00")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("R$ 5,00")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Total pago R$ 20,00")), qPrintable(texto));

        QVERIFY(screenIsClear());
        Gui::press(w.get(), Qt::Key_Shift);
        QVERIFY(w->lstRadioLocado->findItems(QStringLiteral("101 - 1001"), Qt::MatchExactly).isEmpty());
    }

    // The answers to "Confirma a devolução do Rádio ?" and the payment left empty.
    void answers_data() {
        QTest::addColumn<QString>("pagamento");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("grava");
        QTest::addColumn<bool>("fecha");
        QTest::newRow("sem pagamento: crédito de 0, sem caixa nem recibo") << "" << int(Answer::Yes) << true << false;
        QTest::newRow("Não limpa a tela") << "5" << int(Answer::No) << false << false;
        QTest::newRow("Cancelar fecha a tela") << "5" << int(Answer::Cancel) << false << true;
    }
    void answers() {
        QFETCH(QString, pagamento);
        QFETCH(int, resposta);
        QFETCH(bool, grava);
        QFETCH(bool, fecha);
        openScreen();
        typeText(w->edtMatricula, QStringLiteral("1002"));
        typeText(w->edtvalorpagamento, pagamento);
        const QString antes = snapshot();
        f->msgs.script(Answer(resposta));
        giveBack();
        QCOMPARE(f->msgs.texts(), QStringList{kConfirma});
        QCOMPARE(w->isVisible(), !fecha);
        if (!fecha) QVERIFY(screenIsClear());
        if (!grava) {
            QCOMPARE(snapshot(), antes);
            return;
        }
        QCOMPARE(dbvalue::toMoney(scalarOf(QStringLiteral("SELECT pg_devolucao FROM tb_locacao_radio WHERE id_locacao = 5"))).cents(), 0);
        QVERIFY(!scalarOf(QStringLiteral("SELECT dt_devolucao FROM tb_locacao_radio WHERE id_locacao = 5")).isNull());
        const ResultSet m = db().query(QStringLiteral(
            "SELECT fl_credito, vl_movimento FROM tb_movimento_motoqueiro WHERE id_locacao = 5 ORDER BY id_movimento_motoqueiro DESC"));
        QCOMPARE(m.rows[0][0].toInt(), 1);
        QCOMPARE(dbvalue::toMoney(m.rows[0][1]).cents(), 0);
        QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa WHERE id_abertura_caixa = :c"), {{"c", IdAberturaCaixa}}).toInt(), 0);
        QVERIFY(pdfFiles().isEmpty());
    }

    // ------------------------------------------------------------------ refusals before anything is stored

    void refusals_data() {
        QTest::addColumn<QString>("matricula");
        QTest::addColumn<int>("apagar");          // backspaces in the rider box after the look-up
        QTest::addColumn<QString>("pagamento");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("tela vazia") << "" << 0 << "" << QStringLiteral(
            "Não existem locaçoes para o motoqueiro:\rMatricula\rMotoqueiro\rRádio\rSerial\r");
        QTest::newRow("pagamento negativo") << "1001" << 0 << "-5" << kInvalido;
        QTest::newRow("pagamento com letra") << "1001" << 0 << "5A" << kInvalido;
        QTest::newRow("pagamento com vírgula") << "1001" << 0 << "5," << kInvalido;
        QTest::newRow("matrícula alterada após a consulta") << "1001" << 1 << "5" << kAlterada;
    }
    void refusals() {
        QFETCH(QString, matricula);
        QFETCH(int, apagar);
        QFETCH(QString, pagamento);
        QFETCH(QString, mensagem);
        openScreen();
        typeText(w->edtMatricula, matricula);
        for (int i = 0; i < apagar; ++i) QTest::keyClick(w->edtMatricula, Qt::Key_Backspace);
        typeText(w->edtvalorpagamento, pagamento);
        const QString antes = snapshot();
        const QStringList tela = boxTexts();
        f->msgs.clear();
        giveBack();
        QCOMPARE(f->msgs.count(), 1);
        QVERIFY(f->msgs.last().kind == Kind::Error);
        QCOMPARE(f->msgs.last().text, mensagem);
        QCOMPARE(snapshot(), antes);
        QCOMPARE(boxTexts(), tela);
    }

    // ------------------------------------------------------------------ one transaction

    void failureAtEachStep_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::newRow("registro da devolução (status do rádio)") << "tb_radio" << "UPDATE OF id_status_radio";
        QTest::newRow("crédito do motoqueiro") << "tb_movimento_motoqueiro" << "INSERT";
        QTest::newRow("lançamento no caixa") << "tb_movimento_caixa" << "INSERT";
    }
    void failureAtEachStep() {
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        openScreen();
        typeText(w->edtMatricula, QStringLiteral("1001"));
        typeText(w->edtvalorpagamento, QStringLiteral("5"));
        const QStringList tela = boxTexts();
        const QString antes = snapshot();
        addFault(db(), tabela, evento);
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        giveBack();
        QCOMPARE(f->msgs.count(), 2);
        QVERIFY(f->msgs.last().kind == Kind::Error);
        QVERIFY2(f->msgs.last().text.contains(kFault), qPrintable(f->msgs.last().text));
        QCOMPARE(snapshot(), antes);
        QVERIFY(!DM->SQLConnection()->inTransaction());
        QCOMPARE(boxTexts(), tela);
        QVERIFY(pdfFiles().isEmpty());
    }

    // ------------------------------------------------------------------ the register

    void registerNotOpen_data() {
        QTest::addColumn<bool>("none");   // IdAberturaCaixa 0 rather than a register closed at another desk
        QTest::newRow("register closed at another desk") << false;
        QTest::newRow("no register at all") << true;
    }
    // A payment is never booked into a register that is not open: the return is refused in the
    // error box, the rental stays open with nothing of the return stored or printed, the screen
    // keeps what was typed, and the open registers are left closed for the main window to read.
    void registerNotOpen() {
        QFETCH(bool, none);
        openScreen();
        typeText(w->edtMatricula, QStringLiteral("1001"));
        typeText(w->edtvalorpagamento, QStringLiteral("5"));
        const int caixa = IdAberturaCaixa;
        f->db.connectAgain()->call(QStringLiteral("PRI_FECHAMENTO_CAIXA"),
                                   {{QStringLiteral("@PIntAberturaCaixa"), caixa}, {QStringLiteral("@STATUSFECHAMENTO"), 1}});
        if (none) IdAberturaCaixa = 0;
        DmFinanceiro->cdsfechacaixa->Open();
        const QStringList tela = boxTexts();
        const QString antes = snapshot();
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        giveBack();
        QCOMPARE(f->msgs.count(), 2);
        QVERIFY(f->msgs.last().kind == Kind::Error);
        QCOMPARE(f->msgs.last().text, none
            ? QStringLiteral("Não há caixa aberto. Nenhum lançamento foi feito.")
            : QStringLiteral("O caixa %1 não está mais aberto (foi fechado em outro terminal). Nenhum lançamento foi feito.").arg(caixa));
        QCOMPARE(snapshot(), antes);
        QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio WHERE nr_matricula = 1001 AND dt_devolucao IS NULL")).toInt(), 1);
        QVERIFY(!DM->SQLConnection()->inTransaction());
        QCOMPARE(boxTexts(), tela);
        QVERIFY(pdfFiles().isEmpty());
        QVERIFY(!DmFinanceiro->cdsfechacaixa->Active());
    }

    // ------------------------------------------------------------------ twice

    // Another desk returned the radio while this screen showed the rental.
    void returnedTwice() {
        openScreen();
        typeText(w->edtMatricula, QStringLiteral("1003"));
        typeText(w->edtvalorpagamento, QStringLiteral("5"));
        auto outra = f->db.connectAgain();
        TdmLocacao otherDesk(*outra);
        TDevolucaoRadioPostada d;
        d.idLocacao = 6; d.matricula = 1003; d.usuario = ana; d.pagamento = Money::fromUnits(5); d.caixa = IdAberturaCaixa;
        otherDesk.PostaDevolucaoRadio(d);
        const QString antes = snapshot();
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        giveBack();
        QCOMPARE(f->msgs.count(), 2);
        QVERIFY(f->msgs.last().kind == Kind::Error);
        QCOMPARE(f->msgs.last().text, QStringLiteral("A locação 6 não está aberta: devolução não realizada "));
        QCOMPARE(snapshot(), antes);
        // Only the other desk's credit and cash entry.
        QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa WHERE id_abertura_caixa = :c"), {{"c", IdAberturaCaixa}}).toInt(), 1);
    }

    // Two desks return the same rental at the same moment: one return is stored, whole.
    void twoDesksAtOnce() {
        int fracassos = 0;
        for (int id : {4, 5, 6, 7, 8, 9}) {
            const int moto = scalarOf(QStringLiteral("SELECT nr_matricula FROM tb_locacao_radio WHERE id_locacao = :i"), {{"i", id}}).toInt();
            std::latch largada(2);
            bool ok[2] = {false, false};
            QString erros[2];
            auto mesa = [&](int i) {
                try {
                    auto conexao = f->db.connectAgain();
                    TdmLocacao desk(*conexao);
                    TDevolucaoRadioPostada d;
                    d.idLocacao = id; d.matricula = moto; d.usuario = ana; d.pagamento = Money::fromUnits(3); d.caixa = IdAberturaCaixa;
                    largada.arrive_and_wait();
                    desk.PostaDevolucaoRadio(d);
                    ok[i] = true;
                } catch (const Exception& e) {
                    erros[i] = e.message();
                }
            };
            std::thread a(mesa, 0), b(mesa, 1);
            a.join();
            b.join();
            QVERIFY2(ok[0] != ok[1], qPrintable(erros[0] + u'|' + erros[1]));
            QCOMPARE(erros[ok[0] ? 1 : 0], QStringLiteral("A locação %1 não está aberta: devolução não realizada ").arg(id));
            ++fracassos;
            QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro WHERE id_locacao = :i AND vl_movimento = 300"),
                        {{"i", id}}).toInt(), 1);
        }
        QCOMPARE(fracassos, 6);
        QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa WHERE id_abertura_caixa = :c AND id_tipo_lancamento = 2"),
                    {{"c", IdAberturaCaixa}}).toInt(), 6);
        QCOMPARE(scalarOf(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio WHERE dt_devolucao IS NULL")).toInt(), 0);
    }

    // A rental recorded after the program started is not in the grid; the return works all the same.
    void rentalAfterTheStart() {
        TLocacaoRadio l;
        l.radio = 109; l.matricula = 1010; l.usuario = ana; l.valor = Money::fromUnits(15); l.caixa = IdAberturaCaixa;
        const int id = dmLocacao->PostaLocacaoRadio(l);
        openScreen();
        dmLocacao->cdslistaLocados->First();
        typeText(w->edtMatricula, QStringLiteral("1010"));
        QCOMPARE(IdLocacaoDevolucao, id);
        QCOMPARE(dmLocacao->cdslistaLocados->RecNo(), 1);
        f->msgs.script(Answer::Yes);
        giveBack();
        QVERIFY(!scalarOf(QStringLiteral("SELECT dt_devolucao FROM tb_locacao_radio WHERE id_locacao = :i"), {{"i", id}}).isNull());
        QVERIFY(screenIsClear());
    }
};

QTEST_MAIN(TestDevolucao)
#include "tst_devolucao.moc"
