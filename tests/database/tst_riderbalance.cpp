// The rider's running balance and count of rentals that the database keeps (tb_saldo_motoqueiro,
// tb_total_locacao_motoqueiro): after every way a movement or a rental is written, changed or taken
// away they are the sum of the rider's movements, to the cent, and the number of his rentals; an
// upgrade fills them from the rows already there; the readers answer them.
#include "core/udmlocacao.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "support/balances.h"
#include "support/caixa.h"
#include "support/testdb.h"
#include <QFile>
#include <QtTest>
#include <functional>

namespace {

// Wraps an amount as a Money inside a QVariant, the form in which the procedure calls below pass
// their amounts.
QVariant cents(qint64 c) { return QVariant::fromValue(Money::fromCents(c)); }

// The balances the sample data gives its riders (monthly fee of December, rentals, returns and
// receipts of 20/12/2026); 1012 left the firm and has no movement.
const QMap<int, qint64> kSampleBalances{{1001, -3000}, {1002, -2500}, {1003, -1500}, {1004, -3000}, {1005, -2000},
                                        {1006, -2500}, {1007, -3000}, {1008, -3000}, {1009, -3000}, {1010, -3000},
                                        {1011, -3000}, {1012, 0}};
// The sample's rentals of 20/12/2026: one each for 1001 to 1009.
const QMap<int, qint64> kSampleRentals{{1001, 1}, {1002, 1}, {1003, 1}, {1004, 1}, {1005, 1}, {1006, 1},
                                       {1007, 1}, {1008, 1}, {1009, 1}, {1010, 0}, {1011, 0}, {1012, 0}};

// Turns a map into text for failure messages, such as "1001: -3000, 1002: -2500". QMap iterates in
// key order, so the stored and expected texts line up rider by rider.
QString describe(const QMap<int, qint64>& m) {
    QStringList out;
    for (auto it = m.cbegin(); it != m.cend(); ++it) out << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
    return out.join(QStringLiteral(", "));
}

} // namespace

// Tests run against a real database, and each one creates its own TestDatabase, so no state passes
// from one test to another. Totals are looked at from three sides: the stored rows, the mismatches
// helpers, and the procedures reached through balanceRead and rentalsRead. Amounts are signed
// cents, where a credit (fl_credito 1) raises the balance and a debit (0) lowers it.
class TestRiderBalance : public QObject {
    Q_OBJECT

    // The balance as the rental and return screens read it (BuscaSaldoMotoqueiro's procedure).
    static qint64 balanceRead(Database& db, int moto) {
        // The aSaldo parameter carries the rider's number, despite its name, and it is passed as
        // text.
        const ResultSet rs = db.call(QStringLiteral("PRC_SALDO_MOTOQUEIRO"), {{QStringLiteral("aSaldo"), QString::number(moto)}});
        return dbvalue::toMoney(rs.value(0, QStringLiteral("Vl_Saldo"))).cents();
    }
    // The rider's rentals as the rental screen reads them (BuscaTotalLocacoes's procedure).
    static qint64 rentalsRead(Database& db, int moto) {
        // This procedure also takes the rider's number as text, here under the name aMoto. The
        // sample test relies on it answering a row with 0 even for a number that no rider has.
        const ResultSet rs = db.call(QStringLiteral("proc_Total_locacao_motoqueiro"), {{QStringLiteral("aMoto"), QString::number(moto)}});
        return rs.value(0, QStringLiteral("total")).toLongLong();
    }
    // A returned rental written by a statement, as an import or a fixture writes it; answers its id.
    static QVariant insertRental(Database& db, int moto, int radio) {
        // Writes the rental row alone, with no movement for its charge, so callers expect the
        // rider's count to go up by one and his balance to stay as it was. The return date is
        // filled in from the start, and the id comes back through RETURNING.
        return db.query(QStringLiteral(
            "INSERT INTO tb_locacao_radio (cd_radio, nr_matricula, dt_locacao, valor_locacao, pg_retirada, id_status_radio, dt_devolucao) "
            "VALUES (:r, :m, '2026-12-21 08:00:00', 1500, 0, 5, '2026-12-21 18:00:00') RETURNING id_locacao"),
            {{"r", radio}, {"m", moto}}).rows[0][0];
    }

private slots:
    void sampleDataGivesItsBalances() {
        TestDatabase t(true, true);
        REQUIRE_TEST_DATABASE(t);
        // The whole map is compared, so a rider missing from the stored rows, or one too many,
        // fails as well as a wrong amount.
        QCOMPARE(RiderBalances::stored(t.db()), kSampleBalances);
        QVERIFY2(RiderBalances::mismatches(t.db()).isEmpty(), qPrintable(RiderBalances::mismatches(t.db()).join(u'\n')));
        QCOMPARE(RiderRentals::stored(t.db()), kSampleRentals);
        QVERIFY2(RiderRentals::mismatches(t.db()).isEmpty(), qPrintable(RiderRentals::mismatches(t.db()).join(u'\n')));
        QCOMPARE(rentalsRead(t.db(), 1004), qint64(1));
        QCOMPARE(rentalsRead(t.db(), 1011), qint64(0));   // no rental yet
        QCOMPARE(rentalsRead(t.db(), 9999), qint64(0));   // no such rider: still one row
    }

    // A database prepared by an earlier version (before the balance, before the rental count),
    // with its movements and rentals, keeps its balances and counts when it is brought to this one.
    void upgradeFillsTheTotals_data() {
        QTest::addColumn<int>("from");
        QTest::newRow("from 016") << 16;
        QTest::newRow("from 017") << 17;
    }
    // The order of the steps is the point of this test: the older schema is built first, the rows
    // are written into it, and only then is it brought up to date. Rows written after the upgrade
    // would be counted as they arrive and would prove nothing about the filling.
    void upgradeFillsTheTotals() {
        QFETCH(int, from);
        TestDatabase t(false);
        REQUIRE_TEST_DATABASE(t);
        Database& db = t.db();
        // Stops at the version of the row under test, so that the sample and the extra rows below
        // go into that older schema.
        Schema::migrate(db, from);
        QFile sample(QStringLiteral(":/database/sample/01_sample.sql"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        db.execScript(QString::fromUtf8(sample.readAll()));
        // One credit of 1 cent and one debit of 10 cents change rider 1003 by -9, from -1500 to
        // -1509. Such small amounts show up any loss of cents during the upgrade.
        db.exec(QStringLiteral("INSERT INTO tb_movimento_motoqueiro (nr_matricula, fl_credito, vl_movimento, id_tipo_movimento) "
                               "VALUES (1003, 1, 1, 7), (1003, 0, 10, 7)"));
        // Rider 1003 already has one sample rental and goes to 2, while 1011 has none and goes
        // from 0 to 2, so the filling is checked both for a rider with sample rentals and for one
        // without.
        insertRental(db, 1003, 103);
        insertRental(db, 1011, 110);
        insertRental(db, 1011, 110);
        // Requires the migration to report a result above zero; the next line then checks that the
        // database did arrive at the latest version.
        QVERIFY(Schema::migrate(db) > 0);
        QCOMPARE(Schema::currentVersion(db), Schema::latestVersion());
        QMap<int, qint64> expected = kSampleBalances;
        expected[1003] -= 9;
        QCOMPARE(RiderBalances::stored(db), expected);
        QCOMPARE(balanceRead(db, 1003), qint64(-1509));
        QCOMPARE(balanceRead(db, 1012), qint64(0));
        QMap<int, qint64> rentals = kSampleRentals;
        rentals[1003] += 1;
        rentals[1011] += 2;
        QCOMPARE(RiderRentals::stored(db), rentals);
        QCOMPARE(rentalsRead(db, 1003), qint64(2));
        QCOMPARE(rentalsRead(db, 1011), qint64(2));
        QCOMPARE(rentalsRead(db, 1012), qint64(0));
        // And the triggers count from there on.
        insertRental(db, 1011, 110);
        QCOMPARE(rentalsRead(db, 1011), qint64(3));
        QVERIFY(RiderRentals::mismatches(db).isEmpty());
    }

    // Every writer in turn, each on the state the ones before it left: after each the stored
    // balances and rental counts moved by exactly what was written, each balance is still the sum
    // of its movements and each count the number of the rider's rentals.
    void everyWriteKeepsTheTotals() {
        // The steps below form one chain. They share the database and the ids kept in these local
        // variables, so moving, removing or reordering a step changes what the later ones work on
        // and the totals they expect.
        TestDatabase t(true, true);
        REQUIRE_TEST_DATABASE(t);
        Database& db = t.db();
        const int op = t.addOperator(QStringLiteral("ana"), QStringLiteral("Ana Paula"), QStringLiteral("1"), QStringLiteral("x"));
        // The rental and return postings need an open register. This one serves the steps that
        // must succeed; the steps that must be refused pass 0 instead.
        const int caixa = CashRegister::open(db, op);
        TdmLocacao rentals(db);
        int rental = 0;
        // Ids written by the earlier steps and read by the later ones. The lambdas capture them by
        // reference, so a later step sees the value set when the earlier one ran, not the empty
        // value they have when the list is built.
        QVariant manualDebit, manualCredit, petty, direct, directRental;
        // Takes the highest id as the movement just written. That holds because the test is the
        // only writer of its database and asks straight after the posting.
        auto newest = [&] { return db.query(QStringLiteral("SELECT MAX(id_movimento_motoqueiro) FROM tb_movimento_motoqueiro")).rows[0][0]; };
        // Posts a manual entry through the procedure and answers the id of its movement, so that
        // later steps can change, move or delete that very row. The amount is given in positive
        // cents, and credito alone decides the direction.
        auto manual = [&](int moto, int credito, qint64 c) {
            db.call(QStringLiteral("proc_lancadebito_motoqueiro"),
                    {{QStringLiteral("@moto"), moto}, {QStringLiteral("@flcredito"), credito}, {QStringLiteral("@vl_movimento"), cents(c)},
                     {QStringLiteral("@tpLancamento"), 7}, {QStringLiteral("@usuario"), op}});
            return newest();
        };
        QMap<int, qint64> everyActive;
        // The range stops at 1011 because 1012 has left the firm and must not be charged the
        // monthly fee.
        for (int moto = 1001; moto <= 1011; ++moto) everyActive[moto] = -3000;

        // One write together with its whole expected effect. Riders left out of the maps are
        // expected not to move, and a step that leaves out the last map expects no count to
        // change.
        struct Step {
            const char* name;
            std::function<void()> write;
            QMap<int, qint64> change;        // riders whose balance moves, by how many cents
            QMap<int, qint64> rentals = {};  // riders whose count of rentals moves, by how many
        };
        const QList<Step> steps{
            {"rental: 15,00 charged, 10,00 paid",
             [&] {
                 // The charge and the payment are both booked: -1500 + 1000 = -500 cents for rider
                 // 1004.
                 TLocacaoRadio l;
                 l.radio = 104; l.matricula = 1004; l.usuario = op; l.caixa = caixa;
                 l.pagamento = Money::fromUnits(10); l.valor = Money::fromUnits(15);
                 // Kept for the next step, which returns this same rental.
                 rental = rentals.PostaLocacaoRadio(l);
             },
             {{1004, -500}},
             {{1004, 1}}},
            {"return: 7,00 paid",
             [&] {
                 TDevolucaoRadioPostada d;
                 // A return charges nothing here, so the 7,00 paid is pure credit. Rider 1004 goes
                 // from -3500 to -2800, and his count stays because the rental still exists.
                 d.idLocacao = rental; d.matricula = 1004; d.usuario = op; d.caixa = caixa; d.pagamento = Money::fromUnits(7);
                 rentals.PostaDevolucaoRadio(d);
             },
             {{1004, 700}}},
            {"return refused by a register that is not open: its credit undone",
             [&] {
                 TLocacaoRadio l;
                 l.radio = 109; l.matricula = 1010; l.usuario = op; l.caixa = caixa;
                 l.pagamento = Money::fromUnits(5); l.valor = Money::fromUnits(15);
                 // This first posting succeeds and must survive the refusal that follows: 5,00 -
                 // 15,00 leaves -1000 cents and one more rental.
                 const int open = rentals.PostaLocacaoRadio(l);
                 TDevolucaoRadioPostada d;
                 d.idLocacao = open; d.matricula = 1010; d.usuario = op; d.caixa = 0; d.pagamento = Money::fromUnits(9);
                 // If the 9,00 of the refused return stayed behind, the change would be -100
                 // instead of -1000. On failure this macro returns from the lambda only, which is
                 // why the loop below asks whether the test has failed.
                 QVERIFY_THROWS_EXCEPTION(ERegisterNotOpen, rentals.PostaDevolucaoRadio(d));
             },
             {{1010, -1000}},
             {{1010, 1}}},
            {"rental refused by a register that is not open: undone whole",
             [&] {
                 TLocacaoRadio l;
                 l.radio = 107; l.matricula = 1011; l.usuario = op; l.caixa = 0;
                 l.pagamento = Money::fromUnits(5); l.valor = Money::fromUnits(15);
                 // Here the rental itself is refused, so neither the charge, nor the payment, nor
                 // the count may remain. Rider 1011 still has no rental when a later step inserts
                 // his first ones.
                 QVERIFY_THROWS_EXCEPTION(ERegisterNotOpen, rentals.PostaLocacaoRadio(l));
             },
             {}},
            {"manual debit", [&] { manualDebit = manual(1003, 0, 1234); }, {{1003, -1234}}},
            {"manual credit", [&] { manualCredit = manual(1003, 1, 2501); }, {{1003, 2501}}},
            {"petty receipt",
             [&] {
                 // The first column of the answer is kept as the movement's id; a later step uses
                 // it to turn this credit into a debit.
                 petty = db.call(QStringLiteral("PRI_RECIBO_AVULSO"),
                                 {{QStringLiteral("aMoto"), 1005}, {QStringLiteral("aTpCredito"), 1}, {QStringLiteral("aValor"), cents(1999)},
                                  {QStringLiteral("aMovimento"), 1}, {QStringLiteral("aUsuario"), op}}).rows.value(0).value(0);
             },
             {{1005, 1999}}},
            {"monthly fee of every active rider",
             [&] {
                 // A single call writes a movement for many riders, so eleven balances must move
                 // together by -3000 each.
                 db.call(QStringLiteral("PROC_LANCA_DEBITO_TODOS"),
                         {{QStringLiteral("@PBitCredito"), 0}, {QStringLiteral("@PDecMovimento"), cents(3000)},
                          {QStringLiteral("@PSntTipoMovimento"), 3}, {QStringLiteral("@PIndUsuario"), op}});
             },
             everyActive},
            {"expense and employee advance: no rider's account",
             [&] {
                 // Money leaves the register here, but no rider is involved, so both maps stay
                 // empty.
                 CashRegister::postExpense(db, caixa, 6, 4500, op);
                 CashRegister::postExpense(db, caixa, 5, 2000, op);
             },
             {}},
            {"movement inserted by a statement",
             [&] {
                 // Goes straight to the table instead of through a procedure, which shows that the
                 // balance follows the row itself and not the code that posts it.
                 direct = db.query(QStringLiteral(
                     "INSERT INTO tb_movimento_motoqueiro (nr_matricula, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) "
                     "VALUES (1006, 0, 77, 7, '2026-12-22 10:00:00') RETURNING id_movimento_motoqueiro")).rows[0][0];
             },
             {{1006, -77}}},
            {"rentals inserted by statements, the first ones of a rider among them",
             [&] {
                 directRental = insertRental(db, 1003, 103);
                 // Two rows in one statement for a rider who had no rental: the count must go from
                 // 0 to 2, not to 1.
                 db.exec(QStringLiteral("INSERT INTO tb_locacao_radio (cd_radio, nr_matricula, dt_locacao, id_status_radio, dt_devolucao) "
                                        "VALUES (110, 1011, '2026-12-21 07:00:00', 5, '2026-12-21 19:00:00'), "
                                        "(110, 1011, '2026-12-22 07:00:00', 5, '2026-12-22 19:00:00')"));
             },
             {},
             {{1003, 1}, {1011, 2}}},
            {"rental moved to another rider",
             [&] {
                 // Both riders are affected by one update: 1003 goes from 2 back to 1, and 1012
                 // from 0 to 1.
                 db.exec(QStringLiteral("UPDATE tb_locacao_radio SET nr_matricula = 1012 WHERE id_locacao = :i"), {{"i", directRental}});
             },
             {},
             {{1003, -1}, {1012, 1}}},
            {"rental's rider written again unchanged, and its other columns changed",
             [&] {
                 // The rider's column is assigned but keeps its value, so an update that names the
                 // column must not count the rental twice or drop it.
                 db.exec(QStringLiteral("UPDATE tb_locacao_radio SET nr_matricula = nr_matricula, valor_locacao = 900, "
                                        "dt_locacao = '2026-12-21 09:00:00' WHERE id_locacao = :i"), {{"i", directRental}});
                 // The same check over several rows at once, this time without naming the rider's
                 // column.
                 db.exec(QStringLiteral("UPDATE tb_locacao_radio SET id_status_radio = 5, pg_devolucao = 0 WHERE nr_matricula = 1011"));
             },
             {}},
            {"rental deleted",
             [&] { db.exec(QStringLiteral("DELETE FROM tb_locacao_radio WHERE id_locacao = :i"), {{"i", directRental}}); },
             {},
             {{1012, -1}}},
            {"amount changed",
             [&] {
                 // The movement is a debit, so raising it from 77 to 127 cents lowers the balance
                 // by the difference of 50.
                 db.exec(QStringLiteral("UPDATE tb_movimento_motoqueiro SET vl_movimento = vl_movimento + 50 WHERE id_movimento_motoqueiro = :i"),
                         {{"i", direct}});
             },
             {{1006, -50}}},
            {"credit turned into a debit",
             [&] {
                 // The credit of 1999 has to be taken out and the debit of 1999 put in, so the
                 // balance moves by twice the amount, -3998.
                 db.exec(QStringLiteral("UPDATE tb_movimento_motoqueiro SET fl_credito = 0 WHERE id_movimento_motoqueiro = :i"), {{"i", petty}});
             },
             {{1005, -3998}}},
            {"movement moved to another rider",
             [&] {
                 // The credit leaves 1003 and arrives at 1012, who had no movement until now: the
                 // balance of one falls by 2501 and that of the other rises by it.
                 db.exec(QStringLiteral("UPDATE tb_movimento_motoqueiro SET nr_matricula = 1012 WHERE id_movimento_motoqueiro = :i"),
                         {{"i", manualCredit}});
             },
             {{1003, -2501}, {1012, 2501}}},
            {"other columns changed",
             [&] {
                 // Type and date play no part in the balance, so changing them must leave it
                 // alone.
                 db.exec(QStringLiteral("UPDATE tb_movimento_motoqueiro SET id_tipo_movimento = 1, dt_movimento = '2026-12-23 10:00:00' "
                                        "WHERE id_movimento_motoqueiro = :i"), {{"i", manualDebit}});
             },
             {}},
            {"movement deleted",
             [&] { db.exec(QStringLiteral("DELETE FROM tb_movimento_motoqueiro WHERE id_movimento_motoqueiro = :i"), {{"i", manualDebit}}); },
             {{1003, 1234}}},
            {"statement rolled back",
             [&] {
                 // Nothing commits this transaction, so it is undone when the lambda ends. It
                 // holds an insert and a delete of both movements and rentals, and the stored
                 // totals must go back together with the rows.
                 Transaction tr(db);
                 manual(1008, 1, 999);
                 db.exec(QStringLiteral("DELETE FROM tb_movimento_motoqueiro WHERE nr_matricula = 1007"));
                 insertRental(db, 1008, 108);
                 db.exec(QStringLiteral("DELETE FROM tb_locacao_radio WHERE nr_matricula = 1011"));
             },
             {}},
        };

        QMap<int, qint64> expected = RiderBalances::stored(db);
        // Checks the starting point first, so that a wrong sample is not reported as a fault of
        // the first step.
        QCOMPARE(expected, kSampleBalances);
        QMap<int, qint64> expectedRentals = RiderRentals::stored(db);
        QCOMPARE(expectedRentals, kSampleRentals);
        for (const Step& step : steps) {
            step.write();
            // A check that fails inside a step's lambda ends only the lambda. Without this line
            // the loop would go on with a half-done step and report misleading totals.
            if (QTest::currentTestFailed()) QFAIL(step.name);
            // The expected totals pile up from step to step in the same way as the database does,
            // so they are never reset inside the loop.
            for (auto it = step.change.cbegin(); it != step.change.cend(); ++it) expected[it.key()] += it.value();
            for (auto it = step.rentals.cbegin(); it != step.rentals.cend(); ++it) expectedRentals[it.key()] += it.value();
            // All riders are read again, not only those of the step, so a write that touches
            // somebody else's balance is caught too.
            const QMap<int, qint64> stored = RiderBalances::stored(db);
            QVERIFY2(stored == expected, qPrintable(QStringLiteral("%1: stored %2, expected %3")
                                                        .arg(QLatin1String(step.name), describe(stored), describe(expected))));
            // Compares against the movements themselves, independently of the changes listed in
            // the steps, so a wrong figure in a step and a wrong stored balance can be told apart.
            const QStringList wrong = RiderBalances::mismatches(db);
            QVERIFY2(wrong.isEmpty(), qPrintable(QLatin1String(step.name) + u'\n' + wrong.join(u'\n')));
            for (auto it = step.change.cbegin(); it != step.change.cend(); ++it)
                QCOMPARE(balanceRead(db, it.key()), expected[it.key()]);

            // The counts are checked after steps that write only movements as well, since those
            // must leave them untouched.
            const QMap<int, qint64> counts = RiderRentals::stored(db);
            QVERIFY2(counts == expectedRentals, qPrintable(QStringLiteral("%1: rentals stored %2, expected %3")
                                                                .arg(QLatin1String(step.name), describe(counts), describe(expectedRentals))));
            const QStringList wrongCounts = RiderRentals::mismatches(db);
            QVERIFY2(wrongCounts.isEmpty(), qPrintable(QLatin1String(step.name) + u'\n' + wrongCounts.join(u'\n')));
            for (auto it = step.rentals.cbegin(); it != step.rentals.cend(); ++it)
                QCOMPARE(rentalsRead(db, it.key()), expectedRentals[it.key()]);
        }
    }

    // The movements emptied at once (DELETE of every row; TRUNCATE on PostgreSQL) leave every
    // balance at 0, and the next posting starts from there.
    void emptiedMovementsLeaveNoBalance_data() {
        QTest::addColumn<QString>("statement");
        QTest::newRow("delete") << "DELETE FROM tb_movimento_motoqueiro";
        // PostgreSQL does not run row-level DELETE triggers on TRUNCATE, so this way of emptying
        // the table needs a case of its own.
        if (TestDatabase::engine() == Engine::Postgres) QTest::newRow("truncate") << "TRUNCATE tb_movimento_motoqueiro";
    }
    void emptiedMovementsLeaveNoBalance() {
        QFETCH(QString, statement);
        TestDatabase t(true, true);
        REQUIRE_TEST_DATABASE(t);
        t.db().exec(statement);
        for (qint64 balance : RiderBalances::stored(t.db())) QCOMPARE(balance, qint64(0));
        // A debit of 250 cents on an emptied account must read -250. If the old -3000 of rider
        // 1001 had survived, it would read -3250.
        t.db().exec(QStringLiteral("INSERT INTO tb_movimento_motoqueiro (nr_matricula, fl_credito, vl_movimento, id_tipo_movimento) "
                                   "VALUES (1001, 0, 250, 7)"));
        QCOMPARE(balanceRead(t.db(), 1001), qint64(-250));
        QVERIFY(RiderBalances::mismatches(t.db()).isEmpty());
    }

    // The rentals emptied at once (their movements with them: DELETE of every row; TRUNCATE ...
    // CASCADE on PostgreSQL) leave every count at 0, and the next rental counts from there.
    void emptiedRentalsLeaveNoCount_data() {
        QTest::addColumn<QStringList>("statements");
        // The movements that belong to a rental go first, so that no movement is left pointing at
        // a deleted rental. Movements without a rental, such as the monthly fee, stay.
        QTest::newRow("delete") << QStringList{"DELETE FROM tb_movimento_motoqueiro WHERE id_locacao IS NOT NULL",
                                               "DELETE FROM tb_locacao_radio"};
        // CASCADE also empties the tables that refer to the rentals, so more movements may go than
        // in the other row. The test therefore checks the balances against whatever movements are
        // left, not against fixed amounts.
        if (TestDatabase::engine() == Engine::Postgres) QTest::newRow("truncate") << QStringList{"TRUNCATE tb_locacao_radio CASCADE"};
    }
    void emptiedRentalsLeaveNoCount() {
        QFETCH(QStringList, statements);
        TestDatabase t(true, true);
        REQUIRE_TEST_DATABASE(t);
        for (const QString& statement : statements) t.db().exec(statement);
        for (qint64 count : RiderRentals::stored(t.db())) QCOMPARE(count, qint64(0));
        // Rider 1001 had one sample rental, so a count that was not cleared would read 2 here
        // instead of 1.
        insertRental(t.db(), 1001, 101);
        QCOMPARE(rentalsRead(t.db(), 1001), qint64(1));
        QVERIFY(RiderRentals::mismatches(t.db()).isEmpty());
        QVERIFY(RiderBalances::mismatches(t.db()).isEmpty());
    }

    // The rider statement's running balance starts from the balance before the period, whatever
    // came after it: rider 1004 of the sample, with entries before, inside and after the periods.
    void statementStartsFromTheBalanceBeforeThePeriod_data() {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QList<qlonglong>>("running");   // VL_SALDO of each entry
        const auto at = [](int y, int m, int d, int h, int mi) { return QDateTime(QDate(y, m, d), QTime(h, mi)); };
        // Entries of 1004: 2026-12-01 08:00 -30,00; 2026-12-20 07:05 -15,00 and +10,00; 18:50 +5,00;
        // and the fixture's: 2027-01-10 +40,00, 2027-02-10 -2,50.
        QTest::newRow("from the first entry") << at(2026, 12, 1, 8, 0) << at(2026, 12, 31, 23, 59)
                                              << QList<qlonglong>{-3000, -4500, -3500, -3000};
        // The fee of the 1st now lies before the period, so the first entry shown starts from
        // -3000 and reads -4500, the same figure it has in the full statement.
        QTest::newRow("after the monthly fee") << at(2026, 12, 20, 0, 0) << at(2026, 12, 31, 23, 59)
                                               << QList<qlonglong>{-4500, -3500, -3000};
        // Starting one minute after the two entries of 07:05 leaves only that of 18:50: -3500
        // carried in, plus 500, is -3000.
        QTest::newRow("between two entries of a day") << at(2026, 12, 20, 7, 6) << at(2026, 12, 20, 23, 59)
                                                      << QList<qlonglong>{-3000};
        // December carries -3000 in, and +4000 makes 1000. February's debit must not be counted
        // yet.
        QTest::newRow("a later month") << at(2027, 1, 1, 0, 0) << at(2027, 1, 31, 23, 59) << QList<qlonglong>{1000};
        QTest::newRow("the last month") << at(2027, 2, 1, 0, 0) << at(2027, 2, 28, 23, 59) << QList<qlonglong>{750};
        // A period without entries answers no rows at all, not a row with the balance.
        QTest::newRow("nothing in the period") << at(2026, 11, 1, 0, 0) << at(2026, 11, 30, 23, 59) << QList<qlonglong>{};
    }
    void statementStartsFromTheBalanceBeforeThePeriod() {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QList<qlonglong>, running);
        TestDatabase t(true, true);
        REQUIRE_TEST_DATABASE(t);
        // Entries later than the sample's give the December periods something after them that has
        // to be ignored.
        t.db().exec(QStringLiteral("INSERT INTO tb_movimento_motoqueiro (nr_matricula, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) "
                                   "VALUES (1004, 1, 4000, 7, '2027-01-10 09:00:00'), (1004, 0, 250, 7, '2027-02-10 09:00:00')"));
        const ResultSet rs = t.db().call(QStringLiteral("proc_extrato_diaria"),
                                         {{QStringLiteral("Moto"), QStringLiteral("1004")}, {QStringLiteral("DataInicio"), from},
                                          {QStringLiteral("DataFim"), to}});
        QList<qlonglong> got;
        // The balances are collected in the order the rows arrive, so the comparison checks the
        // order of the entries as well as their amounts.
        for (int r = 0; r < rs.rows.size(); ++r) got << dbvalue::toMoney(rs.value(r, QStringLiteral("VL_SALDO"))).cents();
        QCOMPARE(got, running);
    }

    // The statement's heading: the balance before the period's first second and after its last,
    // at the edges of the period, for a period without entries, a reversed one and a number that
    // no rider has.
    void statementHeading_data() {
        QTest::addColumn<QString>("moto");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qlonglong>("before");
        QTest::addColumn<qlonglong>("after");
        const auto at = [](int y, int m, int d, int h, int mi, int s) { return QDateTime(QDate(y, m, d), QTime(h, mi, s)); };
        const QString douglas = QStringLiteral("DOUGLAS HENRIQUE COSTA");
        QTest::newRow("the month") << "1004" << at(2026, 12, 1, 0, 0, 0) << at(2026, 12, 31, 23, 59, 59) << douglas
                                   << 0LL << -3000LL;
        // Both edges belong to the period. The entry at exactly 08:00:00 is not yet in the balance
        // before, which is 0, and those at exactly 07:05:00 are in the balance after: -3000 - 1500
        // + 1000 = -3500.
        QTest::newRow("an entry on each edge") << "1004" << at(2026, 12, 1, 8, 0, 0) << at(2026, 12, 20, 7, 5, 0) << douglas
                                               << 0LL << -3500LL;
        // One second later at the start, the fee counts as before the period; one second earlier
        // at the end, the two entries of 07:05 are left out. Both balances are then -3000.
        QTest::newRow("a second inside each edge") << "1004" << at(2026, 12, 1, 8, 0, 1) << at(2026, 12, 20, 7, 4, 59)
                                                   << douglas << -3000LL << -3000LL;
        QTest::newRow("nothing in the period") << "1004" << at(2026, 12, 21, 0, 0, 0) << at(2026, 12, 31, 23, 59, 59)
                                               << douglas << -3000LL << -3000LL;
        // A reversed period contains no entry, so the balance after repeats the one before: -3000
        // + 4000 = 1000 at the end of January. It is not the -3000 that stood on the earlier date.
        QTest::newRow("first day after the last") << "1004" << at(2027, 1, 31, 0, 0, 0) << at(2027, 1, 1, 23, 59, 59)
                                                  << douglas << 1000LL << 1000LL;
        // Takes in both fixture entries: -3000 + 4000 - 250 = 750. As nothing comes later, this
        // row is also compared with the balance stored in the table.
        QTest::newRow("up to today") << "1004" << at(2027, 1, 1, 0, 0, 0) << at(2027, 12, 31, 23, 59, 59) << douglas
                                     << -3000LL << 750LL;
        // Even an unknown number gets its row, with the number itself, an empty name and zero
        // balances.
        QTest::newRow("no such rider") << "9999" << at(2026, 12, 1, 0, 0, 0) << at(2026, 12, 31, 23, 59, 59) << QString()
                                       << 0LL << 0LL;
    }
    void statementHeading() {
        QFETCH(QString, moto);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QString, name);
        QFETCH(qlonglong, before);
        QFETCH(qlonglong, after);
        TestDatabase t(true, true);
        REQUIRE_TEST_DATABASE(t);
        t.db().exec(QStringLiteral("INSERT INTO tb_movimento_motoqueiro (nr_matricula, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) "
                                   "VALUES (1004, 1, 4000, 7, '2027-01-10 09:00:00'), (1004, 0, 250, 7, '2027-02-10 09:00:00')"));
        const ResultSet rs = t.db().call(QStringLiteral("proc_extrato_saldo"),
                                         {{QStringLiteral("Moto"), moto}, {QStringLiteral("DataInicio"), from},
                                          {QStringLiteral("DataFim"), to}});
        // The heading is a single row in every case, including the unknown rider; the reads below
        // depend on row 0 being there.
        QCOMPARE(rs.rows.size(), 1);
        QCOMPARE(rs.value(0, QStringLiteral("NR_MATRICULA")).toLongLong(), moto.toLongLong());
        QCOMPARE(rs.value(0, QStringLiteral("Nm_Motoqueiro")).toString(), name);
        QCOMPARE(dbvalue::toMoney(rs.value(0, QStringLiteral("VL_SALDO_ANTERIOR"))).cents(), before);
        QCOMPARE(dbvalue::toMoney(rs.value(0, QStringLiteral("VL_SALDO_FINAL"))).cents(), after);
        // Up to the last entry, the balance after is the one the database keeps.
        if (to.date().year() == 2027 && to.date().month() == 12)
            QCOMPARE(after, dbvalue::toMoney(t.db().query(QStringLiteral("SELECT vl_saldo FROM tb_saldo_motoqueiro WHERE nr_matricula = 1004"))
                                                 .rows.value(0).value(0)).cents());
    }
};

// Supplies a main that uses QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestRiderBalance)
#include "tst_riderbalance.moc"
