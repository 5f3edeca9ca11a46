// The cash register's postings and views over the sample data, driven through the real screens:
// an expense, an employee advance and a petty receipt, each seen in the movements view, the open
// register's summary, the register by number, the day's movements and the printed list with the
// same totals to the cent; the row colours at their thresholds; and the refusals: a register
// closed at another desk, a petty receipt for a rider who is not active, a petty receipt whose
// cash entry fails (nothing of it stays), amounts below or at zero and choices not in the lists;
// and a petty receipt whose voucher does not print (booked once, the form emptied).
#include "cash/ufrmcaixagrid.h"
#include "cash/ufrmcaixaplantao.h"
#include "cash/ufrmconsultacaixanumero.h"
#include "cash/ufrmdetalhescaixa.h"
#include "cash/ufrmpagamentoavulso.h"
#include "cash/ufrmsaidascaixa.h"
#include "cash/ufrmvalefuncionario.h"
#include "core/caixaaberto.h"
#include "core/udmfinanceiro.h"
#include "core/udmrecibo.h"
#include "core/ufrmlogin.h"
#include "database/config.h"
#include "platform/datasetmodel.h"
#include "platform/printer.h"
#include "platform/dbcontrols.h"
#include "platform/report.h"
#include "platform/reportpreview.h"
#include "support/caixa.h"
#include "support/gui.h"
#include "support/printed.h"
#include "support/screens.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using Msg::Answer;

namespace {

// The messages are compared whole, so the spelling and the blanks here, such as the three before
// the question mark, have to equal what the screens show.
const QString kDespesa = QStringLiteral("Um valor será lançado como despeza no caixa,os dados estao corretos   ?");
const QString kVale = QStringLiteral("Um valor será lançado como vale para o funcionario,os dados estao corretos   ?");
const QString kRecebimento = QStringLiteral("Você confirma o recebimento ?");
const QString kRecusaAvulso = QStringLiteral("Informe um motoqueiro e um valor Valido para o recebimento ");

// A cash movement as stored.
struct Movement {
    // vl_lancamento is kept as whole cents so the amounts compare exactly. A column stored as NULL
    // reads as 0 here, the same as a stored 0.
    qint64 caixa = 0, tipo = 0, cents = 0, matricula = 0, usuario = 0, funcionario = 0;
};

} // namespace

class TestLancamentos : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    // Made anew in init(). The tests tell whether a voucher was printed by counting the files in
    // it.
    std::unique_ptr<PrintedFolder> pdfs;
    // ana is the operator logged in for the tests; bia is the employee who receives the advances.
    int ana = 0, bia = 0;
    // The register opened in init(). It keeps its number when a test sets IdAberturaCaixa to 0, so
    // the two can differ on purpose.
    int caixa = 0;

    // Usable only between init() and cleanup(), since f is empty outside them.
    Database& db() { return f->db.db(); }
    // Answers 0 when the query gives no row or a NULL, so a result of 0 does not tell those cases
    // from a stored 0.
    qint64 scalar(const QString& sql, const SqlParams& p = {}) { return db().query(sql, p).rows.value(0).value(0).toLongLong(); }

    int openRegister(int usuario) { return CashRegister::open(db(), usuario); }
    // A cash entry as the rental screens book it, in cents.
    void postEntry(int tipo, qint64 cents, int moto) { CashRegister::postEntry(db(), caixa, tipo, cents, moto, ana); }
    QList<Movement> movements() {
        const ResultSet rs = db().query(QStringLiteral(
            "SELECT id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, id_usuario, id_funcionario "
            "FROM tb_movimento_caixa WHERE id_abertura_caixa > 1 ORDER BY id_movimento_caixa"));
        QList<Movement> out;
        for (const QVariantList& r : rs.rows)
            out << Movement{r[0].toLongLong(), r[1].toLongLong(), dbvalue::toMoney(r[2]).cents(),
                             r[3].toLongLong(), r[4].toLongLong(), r[5].toLongLong()};
        return out;
    }
    qint64 credits() { return scalar(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro WHERE dt_movimento > '2026-12-20 23:00:00'")); }
    QStringList pdfFiles() { return pdfs->files(); }
    static QStringList column(const QAbstractItemModel* m, int c) {
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) out << m->data(m->index(r, c)).toString();
        return out;
    }

    template <class T>
    std::unique_ptr<T> openScreen() { return Gui::openScreen<T>(); }
    // Types into a box and leaves it by Tab.
    void typeText(QWidget* form, QWidget* box, const QString& text) {
        box->setFocus();
        Gui::keyClicks(box, text);
        Gui::press(form, Qt::Key_Tab);
    }

    // The three postings of the walk-through, through their screens: an expense of 12 (LANCHE),
    // an advance of 20 to BIA and a petty receipt of 15 from rider 1004.
    void postExpense(const QString& tipo, const QString& valor) {
        auto w = openScreen<Tfrmsaidascaixa>();
        typeText(w.get(), w->cbbTipoLancamento, tipo);
        typeText(w.get(), w->edtvalorlancamento, valor);
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnLancasaida, Qt::LeftButton);
    }
    void postVoucher(const QString& login, const QString& valor) {
        auto w = openScreen<Tfrmvalefuncionario>();
        typeText(w.get(), w->cbbfuncionario, login);
        typeText(w.get(), w->edtvalor, valor);
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
    }
    void postLooseReceipt(const QString& moto, const QString& valor) {
        auto w = openScreen<TfrmPagamentoavulso>();
        typeText(w.get(), w->cbbMotoqueiro, moto);
        typeText(w.get(), w->edtValor, valor);
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
    }

private slots:
    void init() {
        IdUsuarioLogado = 0; AcessoUsuario = 0; NomeUsuarioLogado.clear(); IdAberturaCaixa = 0;
        IdTipoLancamento = 0; IdFuncionario = 0; IdMovimentoMotoqueiro = 0;
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        pdfs = std::make_unique<PrintedFolder>();
        for (TRvProject* p : {DmFinanceiro->rvFinanceiro, DmFinanceiro->RvFECHACAIXA, DMRECIBO->rvRecibo})
            p->ProjectFile = QStringLiteral(ZELVORA_SOURCE_DIR "/relatorios/") + QFileInfo(p->ProjectFile).fileName();
        ana = f->db.addOperator(QStringLiteral("ana"), QStringLiteral("Ana Paula"), QStringLiteral("3"), QStringLiteral("segredo"));
        bia = f->db.addOperator(QStringLiteral("bia"), QStringLiteral("Bia Souza"), QStringLiteral("1"), QStringLiteral("senha1"));
        IdUsuarioLogado = ana; AcessoUsuario = 3; NomeUsuarioLogado = QStringLiteral("Ana Paula");
        caixa = openRegister(ana);
        IdAberturaCaixa = caixa;
        DmFinanceiro->cdsfechacaixa->Close();
    }
    void cleanup() {
        // The fixture goes first, so that a failing check cannot leave it to the next test; the
        // printer's folder goes before the database's folder, which holds the settings file.
        const bool ok = !f || f->msgs.ok();
        const QString failures = f ? f->msgs.failures().join(u'\n') : QString();
        pdfs.reset();
        f.reset();
        QVERIFY2(ok, qPrintable(failures));
    }

    // ------------------------------------------------------------------ the three postings

    void expense_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<qint64>("idTipo");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<bool>("enter");   // pressed by Enter on the focused button, else clicked
        QTest::newRow("LANCHE 12") << QStringLiteral("LANCHE") << QStringLiteral("12") << qint64(8) << qint64(1200) << false;
        QTest::newRow("typed in small letters") << QStringLiteral("combustivel") << QStringLiteral("350") << qint64(6) << qint64(35000) << false;
        // The form does not preview keys: Enter reaches the button, which it presses.
        QTest::newRow("Enter on the button") << QStringLiteral("LANCHE") << QStringLiteral("12") << qint64(8) << qint64(1200) << true;
    }
    // The expense: the question, the stored row with the operator's id, the form emptied and open.
    void expense() {
        QFETCH(QString, tipo); QFETCH(QString, valor); QFETCH(qint64, idTipo); QFETCH(qint64, cents); QFETCH(bool, enter);
        auto w = openScreen<Tfrmsaidascaixa>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Despezas do caixa"));
        QVERIFY(w->cbbTipoLancamento->findText(QStringLiteral("ADIANTAMENTO"), Qt::MatchContains) < 0);
        typeText(w.get(), w->cbbTipoLancamento, tipo);
        QCOMPARE(IdTipoLancamento, int(idTipo));
        typeText(w.get(), w->edtvalorlancamento, valor);
        f->msgs.script(Answer::Yes);
        if (enter) {
            QCOMPARE(w->focusWidget(), w->btnLancasaida);
            Gui::press(w.get(), Qt::Key_Return);
        } else {
            QTest::mouseClick(w->btnLancasaida, Qt::LeftButton);
        }
        QCOMPARE(f->msgs.count(), 2);
        QCOMPARE(f->msgs.at(0).caption, QStringLiteral("Vale"));
        QCOMPARE(f->msgs.at(0).text, kDespesa);
        QCOMPARE(Msg::toString(f->msgs.at(0).buttons), Msg::toString(Msg::Buttons::YesNo));
        QCOMPARE(Msg::toString(f->msgs.at(1).kind), Msg::toString(Msg::Kind::Plain));
        QCOMPARE(f->msgs.at(1).text, QStringLiteral("Lancamento realizado com sucesso!"));
        const QList<Movement> m = movements();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].caixa, qint64(caixa));
        QCOMPARE(m[0].tipo, idTipo);
        QCOMPARE(m[0].cents, cents);
        QCOMPARE(m[0].funcionario, qint64(ana));
        QVERIFY(w->isVisible());
        QCOMPARE(w->cbbTipoLancamento->currentText(), QString());
        QCOMPARE(w->edtvalorlancamento->text(), QString());

        // A second one without choosing the type again: the required-field check.
        typeText(w.get(), w->edtvalorlancamento, QStringLiteral("7"));
        QTest::mouseClick(w->btnLancasaida, Qt::LeftButton);
        QCOMPARE(Msg::toString(f->msgs.last().kind), Msg::toString(Msg::Kind::Error));
        QCOMPARE(f->msgs.last().text, QStringLiteral("Informe:\r\r"));
        QCOMPARE(movements().size(), 1);
    }

    void expenseKeepsTheFormOpen() {
        auto w = openScreen<Tfrmsaidascaixa>();
        typeText(w.get(), w->cbbTipoLancamento, QStringLiteral("LANCHE"));
        typeText(w.get(), w->edtvalorlancamento, QStringLiteral("9"));
        f->msgs.script(Answer::No);
        QTest::mouseClick(w->btnLancasaida, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(movements().size(), 0);
    }

    // Refused before the question, with a message naming the box, and nothing stored: an amount
    // below zero, of zero or with cents; an expense type or an employee that is not in the list,
    // also when one was found earlier in the run (the type or employee found before is not used).
    void postingRefused_data() {
        QTest::addColumn<bool>("advance");        // the advance form, else the expense form
        QTest::addColumn<QString>("choice");     // typed into the combo
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("foundBefore");    // a type / employee found earlier in the run
        QTest::addColumn<QString>("message");
        const QString expenseAmount = QStringLiteral("Valor: informe um valor maior que zero, em reais inteiros.");
        const QString advanceAmount = QStringLiteral("Valor do vale: informe um valor maior que zero, em reais inteiros.");
        QTest::newRow("expense of -99") << false << "LANCHE" << "-99" << false << expenseAmount;
        QTest::newRow("expense of -5") << false << "LANCHE" << "-5" << false << expenseAmount;
        QTest::newRow("expense of 0") << false << "LANCHE" << "0" << false << expenseAmount;
        QTest::newRow("expense with cents") << false << "LANCHE" << "7,5" << false << expenseAmount;
        QTest::newRow("expense of letters") << false << "LANCHE" << "1x" << false << expenseAmount;
        QTest::newRow("expense type not in the list") << false << "GORJETA" << "12" << false
            << QStringLiteral("Descrição do tipo de lançamento: \"GORJETA\" não está na lista; escolha um tipo de lançamento da lista.");
        QTest::newRow("expense type not in the list, another found before") << false << "GORJETA" << "12" << true
            << QStringLiteral("Descrição do tipo de lançamento: \"GORJETA\" não está na lista; escolha um tipo de lançamento da lista.");
        QTest::newRow("the beginning of a type only") << false << "LAN" << "12" << true
            << QStringLiteral("Descrição do tipo de lançamento: \"LAN\" não está na lista; escolha um tipo de lançamento da lista.");
        QTest::newRow("advance of -99") << true << "BIA" << "-99" << false << advanceAmount;
        QTest::newRow("advance of 0") << true << "BIA" << "0" << false << advanceAmount;
        QTest::newRow("advance with cents") << true << "BIA" << "2,5" << false << advanceAmount;
        QTest::newRow("advance to a name that is no employee") << true << "ZEZINHO" << "20" << false
            << QStringLiteral("Funcionario: \"ZEZINHO\" não é um funcionário da lista; escolha o funcionário na lista.");
        QTest::newRow("advance to a name that is no employee, another found before") << true << "ZEZINHO" << "20" << true
            << QStringLiteral("Funcionario: \"ZEZINHO\" não é um funcionário da lista; escolha o funcionário na lista.");
    }
    void postingRefused() {
        QFETCH(bool, advance); QFETCH(QString, choice); QFETCH(QString, amount); QFETCH(bool, foundBefore); QFETCH(QString, message);
        if (foundBefore) { IdTipoLancamento = 8; IdFuncionario = bia; }
        std::unique_ptr<TForm> w;
        QComboBox* combo = nullptr;
        QLineEdit* box = nullptr;
        QPushButton* ok = nullptr;
        if (advance) {
            auto v = openScreen<Tfrmvalefuncionario>();
            combo = v->cbbfuncionario; box = v->edtvalor; ok = v->btnOk;
            w = std::move(v);
        } else {
            auto d = openScreen<Tfrmsaidascaixa>();
            combo = d->cbbTipoLancamento; box = d->edtvalorlancamento; ok = d->btnLancasaida;
            w = std::move(d);
        }
        typeText(w.get(), combo, choice);
        typeText(w.get(), box, amount);
        f->msgs.script(Answer::Yes);   // were the question asked, it would be answered Yes
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(movements().size(), 0);
        QCOMPARE(f->msgs.pending(), 1);
        QCOMPARE(f->msgs.count(), 1);
        QCOMPARE(Msg::toString(f->msgs.last().kind), Msg::toString(Msg::Kind::Error));
        QCOMPARE(f->msgs.last().text, message);
        QCOMPARE(movements().size(), 0);
        QVERIFY(w->isVisible());
        QCOMPARE(combo->currentText(), choice);
        QCOMPARE(box->text(), amount);
    }

    // The advance: type 5, the receiving employee's id; the form closes. No keeps the employee
    // found last, so the advance goes to the one chosen last.
    void voucher() {
        auto w = openScreen<Tfrmvalefuncionario>();
        QVERIFY(w->cbbfuncionario->findText(QStringLiteral("BIA")) >= 0);
        typeText(w.get(), w->cbbfuncionario, QStringLiteral("ANA"));
        typeText(w.get(), w->edtvalor, QStringLiteral("30"));
        f->msgs.script(Answer::No);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        QCOMPARE(f->msgs.last().caption, QStringLiteral("Vale "));
        QCOMPARE(f->msgs.last().text, kVale);
        QVERIFY(w->isVisible());
        QCOMPARE(w->cbbfuncionario->currentText(), QString());
        QCOMPARE(IdFuncionario, ana);
        typeText(w.get(), w->cbbfuncionario, QStringLiteral("bia"));
        typeText(w.get(), w->edtvalor, QStringLiteral("20"));
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        QCOMPARE(Msg::toString(f->msgs.last().kind), Msg::toString(Msg::Kind::Plain));
        QCOMPARE(f->msgs.last().text, QStringLiteral("Lançamento realizado com sucesso!"));
        QVERIFY(!w->isVisible());
        QCOMPARE(IdFuncionario, 0);
        const QList<Movement> m = movements();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].tipo, qint64(5));
        QCOMPARE(m[0].cents, qint64(2000));
        QCOMPARE(m[0].funcionario, qint64(bia));
    }

    void voucherRequiredField_data() {
        QTest::addColumn<QString>("funcionario");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("both") << QString() << QString() << QStringLiteral("Informe:\rNome do funcionario\rValor do vale \r");
        QTest::newRow("value") << QStringLiteral("BIA") << QString() << QStringLiteral("Informe:\rValor do vale \r");
    }
    void voucherRequiredField() {
        QFETCH(QString, funcionario); QFETCH(QString, valor); QFETCH(QString, mensagem);
        auto w = openScreen<Tfrmvalefuncionario>();
        if (!funcionario.isEmpty()) typeText(w.get(), w->cbbfuncionario, funcionario);
        if (!valor.isEmpty()) typeText(w.get(), w->edtvalor, valor);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        QCOMPARE(f->msgs.count(), 1);
        QCOMPARE(Msg::toString(f->msgs.last().kind), Msg::toString(Msg::Kind::Error));
        QCOMPARE(f->msgs.last().text, mensagem);
        QCOMPARE(movements().size(), 0);
    }

    // The petty receipt: the question, the rider's credit, the cash entry, the movement number
    // and the voucher on the printer; the form closes.
    void looseReceipt() {
        auto w = openScreen<TfrmPagamentoavulso>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Recebimento Avulso "));
        QVERIFY(w->cbbMotoqueiro->findText(QStringLiteral("1012")) < 0);   // left the firm
        QCOMPARE(w->cbbMotoqueiro->itemText(0), QStringLiteral("1001"));
        typeText(w.get(), w->cbbMotoqueiro, QStringLiteral("1004"));
        typeText(w.get(), w->edtValor, QStringLiteral("15"));
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        QCOMPARE(f->msgs.count(), 2);
        QCOMPARE(f->msgs.at(0).caption, QStringLiteral("Pagamento avulso"));
        QCOMPARE(f->msgs.at(0).text, kRecebimento);
        QCOMPARE(Msg::toString(f->msgs.at(0).buttons), Msg::toString(Msg::Buttons::YesNoCancel));
        QCOMPARE(Msg::toString(f->msgs.at(0).icon), Msg::toString(Msg::Icon::None));
        const qint64 mov = scalar(QStringLiteral("SELECT MAX(id_movimento_motoqueiro) FROM tb_movimento_motoqueiro"));
        QCOMPARE(IdMovimentoMotoqueiro, int(mov));
        QCOMPARE(Msg::toString(f->msgs.at(1).kind), Msg::toString(Msg::Kind::Plain));
        QCOMPARE(f->msgs.at(1).text, QString::number(mov));
        const ResultSet c = db().query(QStringLiteral(
            "SELECT nr_matricula, fl_credito, vl_movimento, id_tipo_movimento, id_usuario FROM tb_movimento_motoqueiro "
            "WHERE id_movimento_motoqueiro = :m"), {{QStringLiteral("m"), mov}});
        QCOMPARE(c.rows.value(0).value(0).toLongLong(), qint64(1004));
        QCOMPARE(c.rows.value(0).value(1).toLongLong(), qint64(1));
        QCOMPARE(dbvalue::toMoney(c.rows.value(0).value(2)).cents(), qint64(1500));
        QCOMPARE(c.rows.value(0).value(3).toLongLong(), qint64(1));
        QCOMPARE(c.rows.value(0).value(4).toLongLong(), qint64(ana));
        const QList<Movement> m = movements();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].caixa, qint64(caixa));
        QCOMPARE(m[0].tipo, qint64(3));
        QCOMPARE(m[0].cents, qint64(1500));
        QCOMPARE(m[0].matricula, qint64(1004));
        QCOMPARE(m[0].usuario, qint64(ana));
        QVERIFY(!w->isVisible());
        const QStringList files = pdfFiles();
        QCOMPARE(files.size(), 1);
        const QString voucher = pdfText(files[0]);
        QVERIFY2(voucher.contains(QStringLiteral("RECIBO DE PAGAMENTO AVULSO")), qPrintable(voucher));
        QVERIFY2(voucher.contains(QStringLiteral("Recibo nº: %1").arg(mov)), qPrintable(voucher));
        QVERIFY2(voucher.contains(QStringLiteral("Motoqueiro: 1004")), qPrintable(voucher));
        QVERIFY2(voucher.contains(QStringLiteral("R$ 15,00")), qPrintable(voucher));
    }

    // The rider box takes four typed digits, but a longer rider number chosen from its list is
    // taken whole: the receipt goes to that rider, never to the one its first four digits name.
    void looseReceiptWithLongRiderNumber() {
        db().exec(QStringLiteral("INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, id_categoria) VALUES (12345, 'CINCO DIGITOS', 1)"));
        auto w = openScreen<TfrmPagamentoavulso>();
        auto* typedBox = w->cbbMotoqueiro->lineEdit();
        w->cbbMotoqueiro->setFocus();
        typedBox->clear();
        const int item = w->cbbMotoqueiro->findText(QStringLiteral("12345"));
        QVERIFY(item >= 0);
        w->cbbMotoqueiro->setCurrentIndex(item);
        QCOMPARE(w->cbbMotoqueiro->currentText(), QStringLiteral("12345"));
        QCOMPARE(f->msgs.count(), 0);   // found: no "not found" message
        typeText(w.get(), w->edtValor, QStringLiteral("15"));
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        QCOMPARE(scalar(QStringLiteral("SELECT nr_matricula FROM tb_movimento_motoqueiro WHERE id_movimento_motoqueiro = :m"),
                        {{QStringLiteral("m"), IdMovimentoMotoqueiro}}), qint64(12345));
        QCOMPARE(movements().value(0).matricula, qint64(12345));
    }

    // A voucher that cannot be printed: the receipt is booked once, the form is emptied and says
    // the voucher did not print, and pressing again books nothing more.
    void pettyReceiptVoucherNotPrinted() {
        struct OutOfPaper : IPrinter {
            void print(const PrintJob&) override { throw Exception(QStringLiteral("Impressora sem papel")); }
            QString description() const override { return QStringLiteral("sem papel"); }
        } printer;
        struct Installed {
            explicit Installed(IPrinter* p) { Printer::install(p); }
            ~Installed() { Printer::install(nullptr); }
        } installed(&printer);
        auto w = openScreen<TfrmPagamentoavulso>();
        typeText(w.get(), w->cbbMotoqueiro, QStringLiteral("1004"));
        typeText(w.get(), w->edtValor, QStringLiteral("15"));
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        const qint64 mov = scalar(QStringLiteral("SELECT MAX(id_movimento_motoqueiro) FROM tb_movimento_motoqueiro"));
        QCOMPARE(f->msgs.texts(), (QStringList{kRecebimento, QString::number(mov),
            QStringLiteral("O recebimento %1 foi lançado, mas o comprovante não foi impresso: Impressora sem papel").arg(mov)}));
        QCOMPARE(Msg::toString(f->msgs.last().kind), Msg::toString(Msg::Kind::Error));
        QCOMPARE(movements().size(), 1);
        QCOMPARE(credits(), qint64(1));
        QVERIFY(w->isVisible());
        QCOMPARE(w->cbbMotoqueiro->currentText(), QString());
        QCOMPARE(w->edtValor->text(), QString());

        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        QCOMPARE(f->msgs.last().text, kRecusaAvulso);
        QCOMPARE(movements().size(), 1);
        QCOMPARE(credits(), qint64(1));
    }

    void looseReceiptNoOrCancel_data() {
        QTest::addColumn<int>("resposta");
        QTest::newRow("No") << int(Answer::No);
        QTest::newRow("Cancel") << int(Answer::Cancel);
    }
    void looseReceiptNoOrCancel() {
        QFETCH(int, resposta);
        auto w = openScreen<TfrmPagamentoavulso>();
        typeText(w.get(), w->cbbMotoqueiro, QStringLiteral("1004"));
        typeText(w.get(), w->edtValor, QStringLiteral("15"));
        f->msgs.script(Answer(resposta));
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        QVERIFY(w->isVisible());
        QCOMPARE(w->cbbMotoqueiro->currentText(), QString());
        QCOMPARE(w->edtValor->text(), QString());
        QCOMPARE(movements().size(), 0);
        QCOMPARE(credits(), qint64(0));
    }

    // "&Cancela" drops what was typed and closes the form; nothing is booked.
    void looseReceiptCancel() {
        auto w = openScreen<TfrmPagamentoavulso>();
        typeText(w.get(), w->cbbMotoqueiro, QStringLiteral("1004"));
        typeText(w.get(), w->edtValor, QStringLiteral("15"));
        f->msgs.clear();
        QTest::mouseClick(w->btnCancela, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(f->msgs.count(), 0);
        QCOMPARE(movements().size(), 0);
        QCOMPARE(credits(), qint64(0));
        QVERIFY(pdfFiles().isEmpty());
    }

    // A rider who is not active (left, unknown), an empty box or an amount of 0: the refusal
    // box; nothing stored or printed and the form stays open with its values.
    void looseReceiptRefused_data() {
        QTest::addColumn<QString>("moto");
        QTest::addColumn<QString>("valor");
        QTest::newRow("rider who left") << QStringLiteral("1012") << QStringLiteral("10");
        QTest::newRow("no such rider") << QStringLiteral("9999") << QStringLiteral("10");
        QTest::newRow("amount 0") << QStringLiteral("1004") << QStringLiteral("0");
        QTest::newRow("negative amount") << QStringLiteral("1004") << QStringLiteral("-5");
        QTest::newRow("no amount") << QStringLiteral("1004") << QString();
        QTest::newRow("no rider") << QString() << QStringLiteral("10");
        QTest::newRow("cents only") << QStringLiteral("1004") << QStringLiteral(",5");
        QTest::newRow("a comma without decimals") << QStringLiteral("1004") << QStringLiteral("5,");
    }
    void looseReceiptRefused() {
        QFETCH(QString, moto); QFETCH(QString, valor);
        auto w = openScreen<TfrmPagamentoavulso>();
        if (!moto.isEmpty()) typeText(w.get(), w->cbbMotoqueiro, moto);
        if (!valor.isEmpty()) typeText(w.get(), w->edtValor, valor);
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnOk, Qt::LeftButton);
        QCOMPARE(f->msgs.count(), 2);
        QCOMPARE(Msg::toString(f->msgs.last().kind), Msg::toString(Msg::Kind::Box));
        QCOMPARE(f->msgs.last().caption, QStringLiteral("Pagamento avulso"));
        QCOMPARE(f->msgs.last().text, kRecusaAvulso);
        QCOMPARE(Msg::toString(f->msgs.last().icon), Msg::toString(Msg::Icon::Information));
        QCOMPARE(Msg::toString(f->msgs.last().buttons), Msg::toString(Msg::Buttons::Ok));
        QVERIFY(w->isVisible());
        QCOMPARE(w->cbbMotoqueiro->currentText(), moto);
        QCOMPARE(movements().size(), 0);
        QCOMPARE(credits(), qint64(0));
        QCOMPARE(pdfFiles().size(), 0);
    }

    // Four digits are looked up as typed; a rider who is not active is reported.
    void looseReceiptLooksUpTheRider() {
        auto w = openScreen<TfrmPagamentoavulso>();
        w->cbbMotoqueiro->setFocus();
        Gui::keyClicks(w->cbbMotoqueiro, QStringLiteral("101"));
        QCOMPARE(f->msgs.count(), 0);
        Gui::keyClicks(w->cbbMotoqueiro, QStringLiteral("2"));
        QCOMPARE(f->msgs.count(), 1);
        QCOMPARE(f->msgs.last().text, QStringLiteral("Motoqueiro não localizado,verifique o numero da matricula !"));
        Gui::keyClicks(w->cbbMotoqueiro, QStringLiteral("3"));   // at most four characters
        QCOMPARE(w->cbbMotoqueiro->currentText(), QStringLiteral("1012"));
    }

    // The petty receipt is one unit: when its cash entry fails, the rider's credit goes too and
    // nothing is printed.
    void looseReceiptIsOneTransaction() {
        db().exec(QStringLiteral("UPDATE tb_tipo_lancamento SET fl_receita = 0 WHERE id_tipo_lancamento = 3"));
        postLooseReceipt(QStringLiteral("1004"), QStringLiteral("15"));
        QCOMPARE(Msg::toString(f->msgs.last().kind), Msg::toString(Msg::Kind::Error));
        QVERIFY2(f->msgs.last().text.contains(QStringLiteral("pri_movimento_Caixa")), qPrintable(f->msgs.last().text));
        QCOMPARE(credits(), qint64(0));
        QCOMPARE(movements().size(), 0);
        QCOMPARE(pdfFiles().size(), 0);
        QCOMPARE(f->msgs.texts(Msg::Kind::Plain), QStringList());
    }

    // ------------------------------------------------------------------ register closed elsewhere

    void registerClosedAtAnotherTerminal_data() {
        QTest::addColumn<int>("tela");   // 0 expense, 1 advance, 2 petty receipt
        QTest::addColumn<bool>("nenhum"); // IdAberturaCaixa 0 rather than a closed register
        for (int tela = 0; tela < 3; ++tela) {
            const char* nome[] = {"expense", "advance", "petty receipt"};
            QTest::newRow(qPrintable(QStringLiteral("%1, register closed at another desk").arg(QLatin1String(nome[tela])))) << tela << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, no register at all").arg(QLatin1String(nome[tela])))) << tela << true;
        }
    }
    // A posting against a register that is no longer open is refused and stores nothing; the open
    // registers are left closed, so the main window reads them again at its next key.
    void registerClosedAtAnotherTerminal() {
        QFETCH(int, tela); QFETCH(bool, nenhum);
        auto outro = f->db.connectAgain();
        outro->call(QStringLiteral("PRI_FECHAMENTO_CAIXA"), {{QStringLiteral("@PIntAberturaCaixa"), caixa},
                                                            {QStringLiteral("@STATUSFECHAMENTO"), 1}});
        if (nenhum) IdAberturaCaixa = 0;
        DmFinanceiro->cdsfechacaixa->Open();
        if (tela == 0) postExpense(QStringLiteral("LANCHE"), QStringLiteral("12"));
        else if (tela == 1) postVoucher(QStringLiteral("BIA"), QStringLiteral("20"));
        else postLooseReceipt(QStringLiteral("1004"), QStringLiteral("15"));
        QCOMPARE(Msg::toString(f->msgs.last().kind), Msg::toString(Msg::Kind::Error));
        QCOMPARE(f->msgs.last().text, nenhum
            ? QStringLiteral("Não há caixa aberto. Nenhum lançamento foi feito.")
            : QStringLiteral("O caixa %1 não está mais aberto (foi fechado em outro terminal). Nenhum lançamento foi feito.").arg(caixa));
        QCOMPARE(f->msgs.texts(Msg::Kind::Plain), QStringList());
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa WHERE id_abertura_caixa <> 1")), qint64(0));
        QCOMPARE(credits(), qint64(0));
        QCOMPARE(pdfFiles().size(), 0);
        QVERIFY(!DmFinanceiro->cdsfechacaixa->Active());
    }

    // ------------------------------------------------------------------ the views

    // The walk-through: a rental payment of 45,37, an expense of 12, an advance of 20 and a petty
    // receipt of 15: entries 60,37, expenses 32,00, balance 28,37 on every view and the printout.
    void totalsInTheQueries() {
        postEntry(1, 4537, 1001);
        postExpense(QStringLiteral("LANCHE"), QStringLiteral("12"));
        postVoucher(QStringLiteral("BIA"), QStringLiteral("20"));
        postLooseReceipt(QStringLiteral("1004"), QStringLiteral("15"));
        QCOMPARE(movements().size(), 4);
        QCOMPARE(f->msgs.texts(Msg::Kind::Error), QStringList());

        {
            auto w = openScreen<TfrmCaixaPlantao>();
            QCOMPARE(w->windowTitle(), QStringLiteral("Caixa do plantão      %1").arg(caixa));
            QCOMPARE(w->dbtxtTotalCaixa->text(), QStringLiteral("R$60,37"));
            QCOMPARE(w->dbtxtSaidasCaixa->text(), QStringLiteral("R$32,00"));
            QCOMPARE(w->DbsaldoCaixa->text(), QStringLiteral("R$28,37"));
            QCOMPARE(w->dbtlancamentos->text(), QStringLiteral("4"));
            QCOMPARE(w->DBEdit1->text(), QString::number(caixa));
            QCOMPARE(w->DBEdit3->text(), QStringLiteral("Ana Paula"));
            QCOMPARE(w->dbtxtTotalCaixa->palette().color(QPalette::Window), QColor(0x80, 0, 0));
            QCOMPARE(w->DbsaldoCaixa->palette().color(QPalette::Window), QColor(0, 0x80, 0));
            QCOMPARE(w->GRDCONSULTA->model()->rowCount(), 4);
            QCOMPARE(w->GRDCONSULTA->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Valor"));
            // The amounts in the pt-BR format, two decimals.
            QStringList valores;
            for (int r = 0; r < 4; ++r) valores << w->GRDCONSULTA->model()->data(w->GRDCONSULTA->model()->index(r, 2)).toString();
            valores.sort();
            QCOMPARE(valores, (QStringList{"12,00", "15,00", "20,00", "45,37"}));
            // "Moto" names the rider of the rental payment and of the petty receipt; the expense
            // and the advance have none and show none (no rider "0").
            QCOMPARE(column(w->GRDCONSULTA->model(), 3), (QStringList{"1001", "", "", "1004"}));

            // The printed list: a maximised preview with the same figures.
            bool visto = false;
            Gui::onDialog(QStringLiteral("Report Preview"), [&](QDialog* d) {
                visto = true;
                QVERIFY(d->isMaximized());
                auto* p = qobject_cast<TReportPreview*>(d);
                QVERIFY(p);
                const QString t = simplified(p->document().pageText(0));
                QVERIFY2(t.contains(QStringLiteral("Entradas: R$ 60,37")), qPrintable(t));
                QVERIFY2(t.contains(QStringLiteral("Saídas: R$ 32,00")), qPrintable(t));
                QVERIFY2(t.contains(QStringLiteral("Saldo do caixa: R$ 28,37")), qPrintable(t));
            });
            QTest::mouseClick(w->btnImprimir, Qt::LeftButton);
            QVERIFY(visto);
        }
        {
            auto w = openScreen<TfrmDetalhesCaixa>();
            QCOMPARE(w->dbCaixa->text(), QString::number(caixa));
            QCOMPARE(w->DBFUNCIONARIO->text(), QStringLiteral("Ana Paula"));
            QCOMPARE(w->DBEdit2->text(), QStringLiteral("2"));
            QCOMPARE(w->DBEdit3->text(), QStringLiteral("2"));
            QCOMPARE(DmFinanceiro->CdsDetalhescaixaAberto->FieldByName(QStringLiteral("TOTALRECEITAS")).AsMoney().cents(), qint64(6037));
            QCOMPARE(DmFinanceiro->CdsDetalhescaixaAberto->FieldByName(QStringLiteral("TOTALDESPESAS")).AsMoney().cents(), qint64(3200));
            QCOMPARE(w->dbtxtsaldo->text(), QStringLiteral("R$28,37"));
            QTest::mouseClick(w->btnFecharcaixa, Qt::LeftButton);
            QCOMPARE(f->msgs.last().text, QStringLiteral("implementação futura use o formulario fecha caixa"));
            QVERIFY(w->isVisible());
            QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_abertura_caixa WHERE dt_fechamento IS NULL")), qint64(1));
            QTest::mouseClick(w->btnSair, Qt::LeftButton);
            QVERIFY(!w->isVisible());
        }
        {
            auto w = openScreen<TfrmCaixaNumero>();
            QVERIFY(w->btnstatuscaixa->isVisible());
            // Read when the data module loaded, before this register was opened.
            QCOMPARE(w->cbbCaixa->findText(QString::number(caixa)), -1);
            QCOMPARE(w->cbbCaixa->itemText(0), QStringLiteral("1"));
            // The box shows a register number whole, up to the ten digits of the largest.
            QVERIFY(w->cbbCaixa->lineEdit()->fontMetrics().horizontalAdvance(QStringLiteral("9999999999"))
                    < w->cbbCaixa->lineEdit()->width() - 4);
            typeText(w.get(), w->cbbCaixa, QString::number(caixa));
            QTest::mouseClick(w->btnConsulta, Qt::LeftButton);
            QCOMPARE(w->DBEdit1->text(), QString::number(caixa));
            QCOMPARE(w->DBEdit7->text(), QStringLiteral("R$32,00"));
            QCOMPARE(w->DBEdit8->text(), QStringLiteral("R$60,37"));
            QCOMPARE(w->dbtxtsaldo->text(), QStringLiteral("R$28,37"));
            QCOMPARE(w->dbstatuscaixa->text(), QStringLiteral("O atual Caixa encontra-se em aberto"));
            // The sample register, closed: 131,00 less 55,50.
            w->cbbCaixa->setCurrentIndex(w->cbbCaixa->findText(QStringLiteral("1")));
            QTest::mouseClick(w->btnConsulta, Qt::LeftButton);
            QCOMPARE(w->dbtxtsaldo->text(), QStringLiteral("R$75,50"));
            QCOMPARE(w->dbstatuscaixa->text(), QStringLiteral("CAIXA FECHADO"));
            QTest::mouseClick(w->btnstatuscaixa, Qt::LeftButton);
            QCOMPARE(scalar(QStringLiteral("SELECT id_status_fechamento_caixa FROM tb_fechamento_caixa WHERE id_abertura_caixa = 1")), qint64(2));
        }
        {
            auto w = openScreen<TfrmcaixaGrid>();
            QCOMPARE(w->DateTimePicker->date(), QDate::currentDate());
            QCOMPARE(w->DBGrid1->model()->rowCount(), 4);
            QCOMPARE(w->dbtxtTotalCaixa->text(), QStringLiteral("R$60,37"));
            QCOMPARE(w->DbsaldoCaixa->text(), QStringLiteral("R$28,37"));
            QCOMPARE(w->dbtlancamentos->text(), QStringLiteral("4"));
            QCOMPARE(w->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("RecNo"));
            QCOMPARE(w->DBGrid1->model()->data(w->DBGrid1->model()->index(3, 0)).toString(), QStringLiteral("4"));
            QCOMPARE(column(w->DBGrid1->model(), 4), (QStringList{"1001", "", "", "1004"}));
            // "Saidas" is the expense of the current row.
            w->ds->setRecNo(2);
            QCOMPARE(w->dbtxtSaidasCaixa->text(), Money::fromCents(1200).toCurrency());
            // Another day: the sample register's day.
            w->DateTimePicker->setDate(QDate(2026, 12, 20));
            QCOMPARE(w->DBGrid1->model()->rowCount(), 13);
            QCOMPARE(w->DbsaldoCaixa->text(), QStringLiteral("R$75,50"));
            QCOMPARE(w->dbtxtTotalCaixa->text(), QStringLiteral("R$131,00"));
        }
        QCOMPARE(f->msgs.texts(Msg::Kind::Error), QStringList());
    }

    // With no register open the movements view shows register 0 and nothing in it.
    void noOpenRegister() {
        db().call(QStringLiteral("PRI_FECHAMENTO_CAIXA"), {{QStringLiteral("@PIntAberturaCaixa"), caixa}, {QStringLiteral("@STATUSFECHAMENTO"), 1}});
        IdAberturaCaixa = 0;
        auto w = openScreen<TfrmCaixaPlantao>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Caixa do plantão      0"));
        QCOMPARE(w->GRDCONSULTA->model()->rowCount(), 0);
        auto d = openScreen<TfrmDetalhesCaixa>();
        QCOMPARE(DmFinanceiro->CdsDetalhescaixaAberto->Params(0).AsInteger(), qint64(0));
        QCOMPARE(d->dbCaixa->text(), QString());
    }

    // ------------------------------------------------------------------ row colours

    // Setting a closed register's status is for level 3 alone: the other levels are not offered it.
    void registerStatusCommandByLevel_data() {
        QTest::addColumn<int>("acesso");
        QTest::addColumn<bool>("offered");
        QTest::newRow("level 1") << 1 << false;
        QTest::newRow("level 2") << 2 << false;
        QTest::newRow("level 3") << 3 << true;
    }
    void registerStatusCommandByLevel() {
        QFETCH(int, acesso);
        QFETCH(bool, offered);
        AcessoUsuario = acesso;
        auto w = openScreen<TfrmCaixaNumero>();
        QCOMPARE(w->btnstatuscaixa->isVisible(), offered);
    }

    void rowColours_data() {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QColor>("cor");
        QTest::newRow("14,99 light red") << qint64(1499) << QColor(0xFF, 0x80, 0x80);
        QTest::newRow("0,50 light red") << qint64(50) << QColor(0xFF, 0x80, 0x80);
        QTest::newRow("15,00 normal") << qint64(1500) << QColor();
        QTest::newRow("15,50 normal") << qint64(1550) << QColor();
        QTest::newRow("15,99 normal") << qint64(1599) << QColor();
        QTest::newRow("16,00 light blue") << qint64(1600) << QColor(0x1F, 0xCD, 0xE0);
        QTest::newRow("120,00 light blue") << qint64(12000) << QColor(0x1F, 0xCD, 0xE0);
    }
    // The colour of a row that is not selected; the selected row keeps the normal look.
    void rowColours() {
        QFETCH(qint64, cents); QFETCH(QColor, cor);
        postEntry(1, 2000, 1001);   // the first row, selected when the view opens
        postEntry(1, cents, 1002);
        auto w = openScreen<TfrmCaixaPlantao>();
        QAbstractItemModel* m = w->GRDCONSULTA->model();
        QCOMPARE(m->rowCount(), 2);
        QVERIFY(w->GRDCONSULTA->selectionModel()->isRowSelected(0, {}));
        QCOMPARE(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor());
        for (int c = 0; c < m->columnCount(); ++c)
            QCOMPARE(m->data(m->index(1, c), Qt::BackgroundRole).value<QColor>(), cor);
        w->GRDCONSULTA->selectRow(1);
        QCOMPARE(m->data(m->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor());
        QCOMPARE(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(0x1F, 0xCD, 0xE0));
    }
};

// Supplies main() with a QApplication, which the screens need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLancamentos)
#include "tst_lancamentos.moc"
