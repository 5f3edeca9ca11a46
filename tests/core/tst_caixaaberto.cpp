// The open cash register's unit over the sample data: the check that a register is still open,
// the one cash entry of money taken in, and a posting run against the open register. Each on the
// program's connection and on another desk's, inside the caller's transaction.
#include "core/caixaaberto.h"
#include "core/udm.h"
#include "core/udmfinanceiro.h"
#include "database/errors.h"
#include "platform/dataset.h"
#include "support/caixa.h"
#include "support/gui.h"
#include <QtTest>

namespace {

// Expected when there is no register number at all, that is, for a number below 1.
const QString kNenhumCaixa = QStringLiteral("Não há caixa aberto. Nenhum lançamento foi feito.");
QString closedRegister(int caixa) {
    // Used for any number from 1 up that is not open. A register that was never opened gets this
    // same wording.
    return QStringLiteral("O caixa %1 não está mais aberto (foi fechado em outro terminal). Nenhum lançamento foi feito.").arg(caixa);
}

// Which register a case books against.
enum class Register { Open, Closed, None, NeverOpened };

} // namespace

// Every case starts with one closed and one open register, made by init() for the same operator.
// Data rows name a register by its state, and registerOf() turns that into the id of this run. A
// refusal is seen in two ways: the text of ERegisterNotOpen, and whether the cdsfechacaixa
// dataset, opened beforehand by the test, is still active.
class TestCaixaAberto : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    // Ids handed out by the database in init(), so they are compared by variable and not by a
    // literal.
    int ana = 0;
    int aberto = 0;
    int fechado = 0;

    // The program's own connection, taken from DM. The tests for another desk open a second one
    // with connectAgain().
    Database& db() { return *DM->SQLConnection(); }
    // A query without rows gives 0, because value(0) falls back to an empty value instead of
    // failing.
    qint64 scalar(const QString& sql, const SqlParams& p = {}) { return db().query(sql, p).rows.value(0).value(0).toLongLong(); }
    qint64 movements() { return scalar(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa")); }
    int registerOf(Register r) const {
        switch (r) {
        case Register::Open: return aberto;
        case Register::Closed: return fechado;
        case Register::None: return 0;
        // The open register is the last one init() made, so an id 100 above it has not been given
        // out.
        case Register::NeverOpened: return aberto + 100;
        }
        return 0;
    }
    // Mirrors the choice of message by number: 0 gives the text without a register, any id from 1
    // up the text that names it.
    static QString refusalFor(int caixa) { return caixa < 1 ? kNenhumCaixa : closedRegister(caixa); }

private slots:
    void init() {
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        ana = f->db.addOperator(QStringLiteral("ana"), QStringLiteral("Ana Paula"), QStringLiteral("1"), QStringLiteral("x"));
        fechado = CashRegister::open(db(), ana);
        // Closed before the next one is opened, so that the sample ends with one register in each
        // state.
        db().call(QStringLiteral("PRI_FECHAMENTO_CAIXA"), {{QStringLiteral("@PIntAberturaCaixa"), fechado}, {QStringLiteral("@STATUSFECHAMENTO"), 1}});
        aberto = CashRegister::open(db(), ana);
        // Two different ids are needed: with equal ones a refusal naming the wrong register would
        // go unnoticed.
        QVERIFY(aberto > fechado);
    }
    void cleanup() {
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
    }

    void registerCheck_data() {
        QTest::addColumn<Register>("which");
        QTest::addColumn<bool>("otherDesk");
        QTest::addColumn<bool>("refused");
        // The same four states run on both connections, since the outcome must not depend on which
        // desk asks.
        for (bool other : {false, true}) {
            const char* desk = other ? "other desk: " : "";
            QTest::addRow("%sopen", desk) << Register::Open << other << false;
            QTest::addRow("%sclosed", desk) << Register::Closed << other << true;
            QTest::addRow("%snone", desk) << Register::None << other << true;
            QTest::addRow("%snever opened", desk) << Register::NeverOpened << other << true;
        }
    }
    // Only an open register passes; a refusal names the register and closes the open registers,
    // so the main window reads them again.
    void registerCheck() {
        QFETCH(Register, which);
        QFETCH(bool, otherDesk);
        QFETCH(bool, refused);
        const int caixa = registerOf(which);
        // Declared before the query and the transaction that may use it, so it is destroyed after
        // them.
        auto other = f->db.connectAgain();
        Database& desk = otherDesk ? *other : db();
        // Opened first, so that Active() below tells whether the check closed it.
        DmFinanceiro->cdsfechacaixa->Open();
        TSQLQuery qry(&desk);
        Transaction t(desk);
        QString refusal;
        try {
            VerificaCaixaAberto(qry, caixa);
        } catch (const ERegisterNotOpen& e) {
            // An empty text afterwards means nothing was thrown. Any other exception is not caught
            // here and fails the test.
            refusal = e.message();
        }
        QCOMPARE(refusal, refused ? refusalFor(caixa) : QString());
        QCOMPARE(DmFinanceiro->cdsfechacaixa->Active(), !refused);
        // The caller's query must come back closed, after a pass as well as after a refusal.
        QVERIFY(!qry.Active());
    }

    void cashEntry_data() {
        QTest::addColumn<CashEntryType>("tipo");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<Register>("which");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("rental payment") << CashEntryType::RentalPayment << qint64(1000) << Register::Open << true << false;
        QTest::newRow("return payment") << CashEntryType::ReturnPayment << qint64(500) << Register::Open << true << false;
        // One centavo, the smallest amount that still makes an entry.
        QTest::newRow("petty receipt") << CashEntryType::PettyReceipt << qint64(1) << Register::Open << true << false;
        // Zero and negative amounts are neither stored nor refused: the call returns quietly.
        QTest::newRow("nothing paid") << CashEntryType::RentalPayment << qint64(0) << Register::Open << false << false;
        QTest::newRow("below zero") << CashEntryType::ReturnPayment << qint64(-500) << Register::Open << false << false;
        // Nothing to enter: the register is not even asked about.
        QTest::newRow("nothing paid, register closed") << CashEntryType::RentalPayment << qint64(0) << Register::Closed << false << false;
        QTest::newRow("register closed") << CashEntryType::RentalPayment << qint64(1000) << Register::Closed << false << true;
        QTest::newRow("no register") << CashEntryType::PettyReceipt << qint64(300) << Register::None << false << true;
        QTest::newRow("register never opened") << CashEntryType::ReturnPayment << qint64(300) << Register::NeverOpened << false << true;
    }
    // The entry lands in the register with its type, amount to the cent, rider and operator, or
    // nothing lands.
    void cashEntry() {
        QFETCH(CashEntryType, tipo);
        QFETCH(qint64, cents);
        QFETCH(Register, which);
        QFETCH(bool, stored);
        QFETCH(bool, refused);
        const int caixa = registerOf(which);
        // Compared as a difference, so entries already in the sample data do not matter.
        const qint64 before = movements();
        TSQLQuery qry(&db());
        QString refusal;
        try {
            PostCashEntry(qry, caixa, tipo, Money::fromCents(cents), 1004, ana);
        } catch (const ERegisterNotOpen& e) {
            refusal = e.message();
        }
        QCOMPARE(refusal, refused ? refusalFor(caixa) : QString());
        QCOMPARE(movements(), before + (stored ? 1 : 0));
        // With no new entry, the highest id below would belong to an older row.
        if (!stored) return;
        // The highest id is the entry just made, as nothing else writes to the table meanwhile.
        const ResultSet rs = db().query(QStringLiteral(
            "SELECT id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, id_usuario FROM tb_movimento_caixa "
            "WHERE id_movimento_caixa = (SELECT MAX(id_movimento_caixa) FROM tb_movimento_caixa)"));
        QCOMPARE(rs.rows[0][0].toInt(), caixa);
        QCOMPARE(rs.rows[0][1].toInt(), int(tipo));
        // In cents, so the amount has to match exactly.
        QCOMPARE(dbvalue::toMoney(rs.rows[0][2]).cents(), cents);
        QCOMPARE(rs.rows[0][3].toInt(), 1004);
        QCOMPARE(rs.rows[0][4].toInt(), ana);
    }

    void cashEntryBelongsToTheDesksTransaction_data() {
        QTest::addColumn<bool>("commit");
        QTest::newRow("committed") << true;
        QTest::newRow("rolled back") << false;
    }
    // Another desk's entry goes through that desk's connection and stands or falls with its
    // transaction.
    void cashEntryBelongsToTheDesksTransaction() {
        QFETCH(bool, commit);
        const qint64 before = movements();
        {
            // The inner block ends the transaction and then the connection before the entries are
            // counted. Without commit() the transaction is rolled back at that point, and the
            // program's connection must see no new entry.
            auto other = f->db.connectAgain();
            TSQLQuery qry(other.get());
            Transaction t(*other);
            PostCashEntry(qry, aberto, CashEntryType::PettyReceipt, Money::fromUnits(7), 1004, ana);
            // The entry neither commits on its own nor touches the program's connection; the
            // decision stays with the desk that called.
            QVERIFY(other->inTransaction());
            QVERIFY(!db().inTransaction());
            if (commit) t.commit();
        }
        QCOMPARE(movements(), before + (commit ? 1 : 0));
    }

    void postingAgainstTheOpenRegister_data() {
        QTest::addColumn<int>("failure");   // 0 none, 1 the register refused, 2 another error
        QTest::addColumn<bool>("registersKept");
        QTest::newRow("posted") << 0 << true;
        QTest::newRow("register refused") << 1 << false;
        QTest::newRow("other error") << 2 << true;
    }
    // A refusal for the register closes the open registers and goes on; any other outcome leaves
    // them as they are.
    void postingAgainstTheOpenRegister() {
        QFETCH(int, failure);
        QFETCH(bool, registersKept);
        DmFinanceiro->cdsfechacaixa->Open();
        // Tells a posting that ran and failed from one that was never called.
        bool ran = false;
        QString passed;
        try {
            PostToOpenRegister([&] {
                ran = true;
                // Thrown from inside the posting, as VerificaCaixaAberto() would do there when the
                // register has been closed.
                if (failure == 1) throw ERegisterNotOpen(fechado);
                if (failure == 2) throw EDatabaseError(QStringLiteral("falha"));
            });
        } catch (const Exception& e) {
            // Catches the common base, so both kinds of error are compared by text: the message
            // must arrive unchanged.
            passed = e.message();
        }
        QVERIFY(ran);
        QCOMPARE(passed, failure == 0 ? QString() : failure == 1 ? closedRegister(fechado) : QStringLiteral("falha"));
        // Only the refused register closes the dataset; after success or "falha" it is still
        // active.
        QCOMPARE(DmFinanceiro->cdsfechacaixa->Active(), registersKept);
    }
};

// Supplies main() and runs the private slots; the moc file that follows belongs to the class
// defined above.
QTEST_MAIN(TestCaixaAberto)
#include "tst_caixaaberto.moc"
