// zelvora: both-engines
// Two desks posting at once through the named procedures: every posting is stored exactly once and whole.
#include "database/procedures.h"
#include "support/testdb.h"
#include <QtTest>
#include <atomic>
#include <thread>

namespace {
// A posting of several steps, like a rental with its cash entry and rider movements.
void registerPosting() {
    // The registry belongs to the process, so one registration serves both desks. It has to be
    // done before the threads start, so that they only read it. The parameters are declared as
    // "@DESK" and read as "desk": the prefix and the case do not count.
    ProcedureRegistry::instance().add({QStringLiteral("tst_lancamento"),
        {{QStringLiteral("@DESK"), ParamType::Integer}, {QStringLiteral("@SEQ"), ParamType::Integer},
         {QStringLiteral("@VALOR"), ParamType::Money}},
        [](Database& db, const ProcArgs& a) {
            // RETURNING hands back the new header's id in the same statement, so a desk cannot
            // pick up the id of a header the other desk inserted meanwhile.
            const ResultSet h = db.query(QStringLiteral("INSERT INTO lanc_cab (desk, seq) VALUES (:d, :s) RETURNING id"),
                                         {{"d", a.value("desk")}, {"s", a.value("seq")}});
            const QVariant id = h.rows.value(0).value(0);
            db.exec(QStringLiteral("INSERT INTO lanc_item (id_cab, valor) VALUES (:i, :v)"), {{"i", id}, {"v", a.value("valor")}});
            db.exec(QStringLiteral("INSERT INTO lanc_item (id_cab, valor) VALUES (:i, :v)"), {{"i", id}, {"v", a.value("valor")}});
            // The sum is made inside the UPDATE. Reading the balance first and writing it back
            // afterwards would let one desk overwrite what the other had just added. The factor 2
            // stands for the two equal items above.
            db.exec(QStringLiteral("UPDATE lanc_saldo SET total = total + :v * 2, postings = postings + 1"), {{"v", a.value("valor")}});
            return ResultSet{};
        }});
}
}

class TestConcurrency : public QObject {
    Q_OBJECT
private slots:
    void twoDesksPostAtOnce() {
        TestDatabase t(false);
        REQUIRE_TEST_DATABASE(t);
        registerPosting();
        // UNIQUE (desk, seq) turns a posting stored twice into an error. lanc_saldo has a single
        // row that both desks update, which is where they get in each other's way.
        t.db().execScript(QStringLiteral(
            "CREATE TABLE lanc_cab (id {{PK}}, desk INTEGER NOT NULL, seq INTEGER NOT NULL, UNIQUE (desk, seq));\n"
            "CREATE TABLE lanc_item (id {{PK}}, id_cab INTEGER NOT NULL REFERENCES lanc_cab (id), valor {{MONEY}} NOT NULL);\n"
            "CREATE TABLE lanc_saldo (total {{MONEY}} NOT NULL, postings INTEGER NOT NULL);\n"
            "INSERT INTO lanc_saldo (total, postings) VALUES (0, 0);\n"));
        const int perDesk = 300;
        std::atomic<int> failures{0};
        QStringList errors;
        std::mutex errorsLock;
        // An exception that left a thread's function would end the whole program, so it is caught
        // here and kept for the main thread. The try stands around the loop: a desk stops at its
        // first failure.
        auto desk = [&](int deskNo) {
            try {
                // Each desk has a connection of its own, so the two compete in the database with
                // separate transactions.
                auto db = t.connectAgain();
                for (int i = 0; i < perDesk; ++i)
                    db->call(QStringLiteral("tst_lancamento"),
                             {{"desk", deskNo}, {"seq", i}, {"valor", QVariant::fromValue(Money::fromCents(101 + i))}});
            } catch (const Exception& e) {
                ++failures;
                std::lock_guard g(errorsLock);
                errors << e.message();
            }
        };
        std::thread a(desk, 1), b(desk, 2);
        // Both threads are joined before the first check, because a failing check returns and a
        // std::thread destroyed while still joinable ends the program. After the joins the list of
        // errors can be read without the lock.
        a.join();
        b.join();
        QVERIFY2(failures == 0, qPrintable(errors.join(u'\n')));

        Database& db = t.db();
        QCOMPARE(db.query(QStringLiteral("SELECT COUNT(*) FROM lanc_cab")).rows[0][0].toInt(), 2 * perDesk);
        // Every header has both of its items: no posting was stored half.
        QCOMPARE(db.query(QStringLiteral(
            "SELECT COUNT(*) FROM lanc_cab c WHERE (SELECT COUNT(*) FROM lanc_item i WHERE i.id_cab = c.id) <> 2")).rows[0][0].toInt(), 0);
        qlonglong expected = 0;
        // Two desks each post two items of 101 + i cents, so the first round adds 404 cents and
        // the 300 rounds together give 300600.
        for (int i = 0; i < perDesk; ++i) expected += 2 * 2 * (101 + i);
        const ResultSet s = db.query(QStringLiteral("SELECT total, postings FROM lanc_saldo"));
        QCOMPARE(dbvalue::toMoney(s.rows[0][0]).cents(), expected);
        QCOMPARE(s.rows[0][1].toInt(), 2 * perDesk);
        // The items are summed apart from the running balance. A lost update would lower the
        // balance and leave this sum right, so both are compared with the same figure.
        QCOMPARE(dbvalue::toMoney(db.query(QStringLiteral("SELECT SUM(valor) FROM lanc_item")).rows[0][0]).cents(), expected);
    }

    void connectionFailureNamesTheServerErrorNotThePassword() {
        if (TestDatabase::engine() != Engine::Postgres) QSKIP("a server connection is a PostgreSQL matter");
        TestDatabase t(false);
        REQUIRE_TEST_DATABASE(t);
        DbSettings s = t.settings();
        s.name = QStringLiteral("base_que_nao_existe");
        // An unmistakable password, so that finding it in the message could not be chance.
        s.password = QStringLiteral("segredo-do-banco");
        try {
            Database::open(s);
            QFAIL("the connection to a missing database opened");
        } catch (const EDatabaseError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("base_que_nao_existe")), qPrintable(e.message()));
            QVERIFY(!e.message().contains(s.password));
        }
        // Starts again from the working settings, which leaves the port as the one thing that is
        // wrong.
        s = t.settings();
        s.port = 1;   // nothing listens there
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, Database::open(s));
    }
};

QTEST_GUILESS_MAIN(TestConcurrency)
#include "tst_concurrency.moc"
