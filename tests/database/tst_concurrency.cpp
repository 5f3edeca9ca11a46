// Desks posting at once through the named procedures: every posting is stored exactly once and
// whole, and while one desk closes registers the others' money goes only into open ones.
#include "core/udmlocacao.h"
#include "database/procedures.h"
#include "support/balances.h"
#include "support/caixa.h"
#include "support/testdb.h"
#include <QtTest>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

namespace {
// A posting of several steps, like a rental with its cash entry and rider movements.
void registerPosting() {
    ProcedureRegistry::instance().add({QStringLiteral("tst_lancamento"),
        {{QStringLiteral("@DESK"), ParamType::Integer}, {QStringLiteral("@SEQ"), ParamType::Integer},
         {QStringLiteral("@VALOR"), ParamType::Money}},
        [](Database& db, const ProcArgs& a) {
            const ResultSet h = db.query(QStringLiteral("INSERT INTO lanc_cab (desk, seq) VALUES (:d, :s) RETURNING id"),
                                         {{"d", a.value("desk")}, {"s", a.value("seq")}});
            const QVariant id = h.rows.value(0).value(0);
            db.exec(QStringLiteral("INSERT INTO lanc_item (id_cab, valor) VALUES (:i, :v)"), {{"i", id}, {"v", a.value("valor")}});
            db.exec(QStringLiteral("INSERT INTO lanc_item (id_cab, valor) VALUES (:i, :v)"), {{"i", id}, {"v", a.value("valor")}});
            db.exec(QStringLiteral("UPDATE lanc_saldo SET total = total + :v * 2, postings = postings + 1"), {{"v", a.value("valor")}});
            return ResultSet{};
        }});
}

// The newest open register, as a desk's main window reads it; 0 when none is open.
int currentRegister(Database& db) {
    const ResultSet rs = db.query(QStringLiteral("SELECT id_abertura_caixa FROM vw_caixa_aberto ORDER BY id_abertura_caixa DESC"));
    return rs.rows.isEmpty() ? 0 : rs.rows[0].value(0).toInt();
}

// The two refusals of a posting against a register that is not open.
bool isRegisterRefusal(const QString& message) {
    return message == QStringLiteral("Não há caixa aberto. Nenhum lançamento foi feito.")
        || (message.startsWith(QStringLiteral("O caixa "))
            && message.endsWith(QStringLiteral(" não está mais aberto (foi fechado em outro terminal). Nenhum lançamento foi feito.")));
}

// What one desk was told: postings stored, postings refused for the register, anything else.
struct DeskLog {
    int rentals = 0, returns = 0, expenses = 0, advances = 0, petty = 0, refused = 0;
    QStringList errors;
};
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

    // Two desks post on one rider's account at the same moment, each through its own procedures,
    // a third now and then posts the monthly fee of every rider, and some postings are undone by
    // their transaction: the rider's stored balance is the sum of his movements and moved by
    // exactly what the desks were told was posted.
    void twoDesksPostForOneRider() {
        TestDatabase t(true, true);
        REQUIRE_TEST_DATABASE(t);
        const int operador = t.addOperator(QStringLiteral("ana"), QStringLiteral("Ana Paula"), QStringLiteral("1"), QStringLiteral("x"));
        const int moto = 1003;
        const qint64 before = RiderBalances::stored(t.db()).value(moto);
        const int perDesk = 120, fees = 6;
        std::atomic<qint64> posted{0};
        QStringList errors;
        std::mutex errorsLock;
        auto money = [](qint64 c) { return QVariant::fromValue(Money::fromCents(c)); };
        auto desk = [&](int deskNo) {
            try {
                auto db = t.connectAgain();
                for (int i = 0; i < perDesk; ++i) {
                    const qint64 c = 101 + 7 * i + deskNo;
                    const bool credito = (i + deskNo) % 2 == 0;
                    auto post = [&] {
                        if (deskNo == 1)
                            db->call(QStringLiteral("proc_lancadebito_motoqueiro"),
                                     {{QStringLiteral("@moto"), moto}, {QStringLiteral("@flcredito"), credito ? 1 : 0},
                                      {QStringLiteral("@vl_movimento"), money(c)}, {QStringLiteral("@tpLancamento"), 7},
                                      {QStringLiteral("@usuario"), operador}});
                        else if (credito)
                            db->call(QStringLiteral("PRI_RECIBO_AVULSO"),
                                     {{QStringLiteral("aMoto"), moto}, {QStringLiteral("aTpCredito"), 1}, {QStringLiteral("aValor"), money(c)},
                                      {QStringLiteral("aMovimento"), 1}, {QStringLiteral("aUsuario"), operador}});
                        else
                            db->call(QStringLiteral("pri_motoqueiro_movimento"),
                                     {{QStringLiteral("@PIntMatricula"), moto}, {QStringLiteral("@PIntLocacao"), 0},
                                      {QStringLiteral("@PBitCredito"), 0}, {QStringLiteral("@PDecMovimento"), money(c)},
                                      {QStringLiteral("@PSntTipoMovimento"), 1}, {QStringLiteral("@PIndUsuario"), operador}});
                    };
                    if (i % 10 == 9) {
                        Transaction undone(*db);   // posted, then rolled back
                        post();
                        continue;
                    }
                    post();
                    posted += credito ? c : -c;
                }
            } catch (const Exception& e) {
                std::lock_guard g(errorsLock);
                errors << e.message();
            }
        };
        auto monthly = [&] {
            try {
                auto db = t.connectAgain();
                for (int i = 0; i < fees; ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(3));
                    db->call(QStringLiteral("PROC_LANCA_DEBITO_TODOS"),
                             {{QStringLiteral("@PBitCredito"), 0}, {QStringLiteral("@PDecMovimento"), money(1000)},
                              {QStringLiteral("@PSntTipoMovimento"), 3}, {QStringLiteral("@PIndUsuario"), operador}});
                    posted -= 1000;
                }
            } catch (const Exception& e) {
                std::lock_guard g(errorsLock);
                errors << e.message();
            }
        };
        std::thread a(desk, 1), b(desk, 2), c(monthly);
        a.join();
        b.join();
        c.join();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));

        const QStringList wrong = RiderBalances::mismatches(t.db());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        QCOMPARE(RiderBalances::stored(t.db()).value(moto), before + posted);
        QCOMPARE(t.db().query(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro WHERE nr_matricula = :m AND id_tipo_movimento <> 3 "
                                             "AND id_usuario = :u"), {{"m", moto}, {"u", operador}}).rows[0][0].toInt(),
                 2 * (perDesk - perDesk / 10));
    }

    // Two desks rent for one rider at the same moment, a rider who had no rental yet: each desk
    // now rents him a radio and takes it back through the rental module (the other desk is
    // refused while he holds one), now writes a returned rental by a statement, as an import does,
    // and some of those are undone by their transaction. The first rentals of both desks start
    // together, so both find no count for the rider. His stored count is the number of his rentals
    // and exactly what the desks were told was stored.
    void twoDesksRentForOneRider() {
        TestDatabase t(true, true);
        REQUIRE_TEST_DATABASE(t);
        const int operador = t.addOperator(QStringLiteral("ana"), QStringLiteral("Ana Paula"), QStringLiteral("1"), QStringLiteral("x"));
        const int moto = 1011;
        const int caixa = CashRegister::open(t.db(), operador);
        QCOMPARE(RiderRentals::stored(t.db()).value(moto), qint64(0));
        const int perDesk = 40;
        std::atomic<int> stored{0}, refused{0}, ready{0};
        QStringList errors;
        std::mutex errorsLock;
        auto desk = [&](int radio) {
            try {
                auto db = t.connectAgain();
                TdmLocacao rentals(*db);
                ++ready;
                while (ready < 2) std::this_thread::yield();
                for (int i = 0; i < perDesk; ++i) {
                    if (i % 2 == 0) {
                        Transaction tr(*db);
                        db->exec(QStringLiteral(
                            "INSERT INTO tb_locacao_radio (cd_radio, nr_matricula, dt_locacao, valor_locacao, pg_retirada, id_status_radio, "
                            "dt_devolucao) VALUES (:r, :m, '2026-12-21 08:00:00', 1500, 0, 5, '2026-12-21 18:00:00')"),
                            {{"r", radio}, {"m", moto}});
                        if (i % 10 == 8) continue;   // undone
                        tr.commit();
                        ++stored;
                        continue;
                    }
                    TLocacaoRadio l;
                    l.radio = radio; l.matricula = moto; l.usuario = operador; l.caixa = caixa;
                    l.pagamento = Money::fromUnits(10); l.valor = Money::fromUnits(15);
                    int rental = 0;
                    try {
                        rental = rentals.PostaLocacaoRadio(l);
                    } catch (const EDatabaseError& e) {
                        if (!e.message().startsWith(QStringLiteral("Motoqueiro já tem Rádio locado"))) throw;
                        ++refused;   // the other desk holds his radio now
                        continue;
                    }
                    ++stored;
                    TDevolucaoRadioPostada d;
                    d.idLocacao = rental; d.matricula = moto; d.usuario = operador; d.caixa = caixa; d.pagamento = Money::fromUnits(5);
                    rentals.PostaDevolucaoRadio(d);
                }
            } catch (const Exception& e) {
                std::lock_guard g(errorsLock);
                errors << e.message();
            }
        };
        std::thread a(desk, 106), b(desk, 107);
        a.join();
        b.join();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        qInfo("%d rentals stored, %d refused while the other desk held the rider's radio", int(stored), int(refused));

        const QStringList wrong = RiderRentals::mismatches(t.db());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        QCOMPARE(RiderRentals::stored(t.db()).value(moto), qint64(stored));
        QCOMPARE(t.db().call(QStringLiteral("proc_Total_locacao_motoqueiro"), {{QStringLiteral("aMoto"), QString::number(moto)}})
                     .value(0, QStringLiteral("total")).toLongLong(), qint64(stored));
        const QStringList wrongBalances = RiderBalances::mismatches(t.db());
        QVERIFY2(wrongBalances.isEmpty(), qPrintable(wrongBalances.join(u'\n')));
    }

    // Two desks rent and return radios, a third posts expenses, advances and petty receipts, and a
    // fourth keeps closing the register and opening a new one. Each posting desk books against the
    // register it read last and reads it again after a refusal (and now and then, as a desk that
    // restarts). At the end every closed register's stored totals equal its movements, every cash
    // entry belongs to a register, and what each desk was told is what is stored.
    void closingDeskWhileOthersPost() {
        TestDatabase t(true, true);
        REQUIRE_TEST_DATABASE(t);
        const int operador = t.addOperator(QStringLiteral("ana"), QStringLiteral("Ana Paula"), QStringLiteral("1"), QStringLiteral("x"));
        const int funcionario = t.addOperator(QStringLiteral("bia"), QStringLiteral("Bia Souza"), QStringLiteral("1"), QStringLiteral("y"));
        Database& db = t.db();
        auto count = [&](const QString& sql) { return db.query(sql).rows.value(0).value(0).toLongLong(); };
        const qint64 firstRegister = count(QStringLiteral("SELECT COALESCE(MAX(id_abertura_caixa), 0) + 1 FROM tb_abertura_caixa"));
        const qint64 cashBefore = count(QStringLiteral("SELECT COALESCE(MAX(id_movimento_caixa), 0) FROM tb_movimento_caixa"));
        const qint64 rentalsBefore = count(QStringLiteral("SELECT COALESCE(MAX(id_locacao), 0) FROM tb_locacao_radio"));
        const qint64 riderMovesBefore = count(QStringLiteral("SELECT COALESCE(MAX(id_movimento_motoqueiro), 0) FROM tb_movimento_motoqueiro"));
        const QMap<int, qint64> rentalCountsBefore = RiderRentals::stored(db);
        db.call(QStringLiteral("PRI_ABERTURA_CAIXA"), {{QStringLiteral("@PCdUsuario"), operador}});

        const int cycles = 20;          // rent and return, per renting desk
        const int cashPostings = 45;    // expenses, advances and petty receipts, in turn
        std::atomic<int> posting{3};    // posting desks still at work
        DeskLog logs[3];
        int closings = 0;
        QStringList closerErrors;

        // Runs one posting; a refusal for the register makes the desk read its register again.
        auto attempt = [](DeskLog& log, Database& conn, int& caixa, int& sinceRead, const std::function<void()>& post) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (++sinceRead >= 7) { caixa = currentRegister(conn); sinceRead = 0; }
            try {
                post();
                return true;
            } catch (const Exception& e) {
                if (!isRegisterRefusal(e.message())) { log.errors << e.message(); return false; }
                ++log.refused;
                caixa = currentRegister(conn);
                sinceRead = 0;
                return false;
            }
        };

        auto renting = [&](int desk, int moto, int radio) {
            DeskLog& log = logs[desk];
            try {
                auto conn = t.connectAgain();
                TdmLocacao rentals(*conn);   // this desk's rental module
                int caixa = currentRegister(*conn), sinceRead = 0;
                std::optional<int> rental;
                for (int done = 0, tries = 0; done < cycles && tries < 20 * cycles && log.errors.isEmpty(); ++tries) {
                    if (!rental) {
                        TLocacaoRadio l;
                        l.radio = radio; l.matricula = moto; l.usuario = operador; l.caixa = caixa;
                        l.pagamento = Money::fromUnits(10); l.valor = Money::fromUnits(15);
                        attempt(log, *conn, caixa, sinceRead, [&] { l.caixa = caixa; rental = rentals.PostaLocacaoRadio(l); ++log.rentals; });
                    } else {
                        TDevolucaoRadioPostada d;
                        d.idLocacao = *rental; d.matricula = moto; d.usuario = operador; d.pagamento = Money::fromUnits(5);
                        if (attempt(log, *conn, caixa, sinceRead, [&] { d.caixa = caixa; rentals.PostaDevolucaoRadio(d); ++log.returns; })) {
                            rental.reset();
                            ++done;
                        }
                    }
                }
            } catch (const Exception& e) {
                log.errors << e.message();
            }
            --posting;
        };

        auto cashier = [&] {
            DeskLog& log = logs[2];
            try {
                auto conn = t.connectAgain();
                int caixa = currentRegister(*conn), sinceRead = 0;
                for (int i = 0; i < cashPostings && log.errors.isEmpty(); ++i) {
                    const qint64 cents = 100 + i;
                    if (i % 3 == 0) {
                        attempt(log, *conn, caixa, sinceRead, [&] {
                            conn->call(QStringLiteral("proc_lancadespezaCaixa"),
                                       {{QStringLiteral("@ID_ABERTURA_CAIXA"), caixa}, {QStringLiteral("@ID_TIPO_LANCAMENTO"), 6},
                                        {QStringLiteral("@VL_LANCAMENTO"), QVariant::fromValue(Money::fromCents(cents))},
                                        {QStringLiteral("@ID_FUNCIONARIO"), operador}});
                            ++log.expenses;
                        });
                    } else if (i % 3 == 1) {
                        attempt(log, *conn, caixa, sinceRead, [&] {
                            conn->call(QStringLiteral("proc_lancadespezaCaixa"),
                                       {{QStringLiteral("@ID_ABERTURA_CAIXA"), caixa}, {QStringLiteral("@ID_TIPO_LANCAMENTO"), 5},
                                        {QStringLiteral("@VL_LANCAMENTO"), QVariant::fromValue(Money::fromCents(cents))},
                                        {QStringLiteral("@ID_FUNCIONARIO"), funcionario}});
                            ++log.advances;
                        });
                    } else {
                        // The petty receipt of a rider who also rents at another desk: the rider's
                        // credit and the cash entry as one unit.
                        attempt(log, *conn, caixa, sinceRead, [&] {
                            Transaction tr(*conn);
                            conn->call(QStringLiteral("PRI_RECIBO_AVULSO"),
                                       {{QStringLiteral("aMoto"), 1004}, {QStringLiteral("aTpCredito"), 1},
                                        {QStringLiteral("aValor"), QVariant::fromValue(Money::fromCents(cents))},
                                        {QStringLiteral("aMovimento"), 1}, {QStringLiteral("aUsuario"), operador}});
                            conn->call(QStringLiteral("pri_movimento_Caixa"),
                                       {{QStringLiteral("@aIdCaixa"), caixa}, {QStringLiteral("@aTipoLancamento"), 3},
                                        {QStringLiteral("@aValor"), QVariant::fromValue(Money::fromCents(cents))},
                                        {QStringLiteral("@aMatricula"), 1004}, {QStringLiteral("@aUsuario"), operador}});
                            tr.commit();
                            ++log.petty;
                        });
                    }
                }
            } catch (const Exception& e) {
                log.errors << e.message();
            }
            --posting;
        };

        // Closes the newest open register, then opens the next one a moment later.
        auto closer = [&] {
            try {
                auto conn = t.connectAgain();
                for (int round = 0; (posting > 0 || closings < 3) && round < 2000; ++round) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(4 + round % 9));
                    const int caixa = currentRegister(*conn);
                    if (caixa) {
                        conn->call(QStringLiteral("PRI_FECHAMENTO_CAIXA"),
                                   {{QStringLiteral("@PIntAberturaCaixa"), caixa}, {QStringLiteral("@STATUSFECHAMENTO"), 1}});
                        ++closings;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    conn->call(QStringLiteral("PRI_ABERTURA_CAIXA"), {{QStringLiteral("@PCdUsuario"), operador}});
                }
            } catch (const Exception& e) {
                closerErrors << e.message();
            }
        };

        std::thread a(renting, 0, 1004, 104), b(renting, 1, 1010, 109), c(cashier), d(closer);
        a.join();
        b.join();
        c.join();
        d.join();
        QStringList errors = closerErrors;
        for (const DeskLog& log : logs) errors << log.errors;
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QVERIFY(closings >= 3);
        for (int desk : {0, 1}) QCOMPARE(logs[desk].returns, cycles);
        QCOMPARE(logs[2].expenses + logs[2].advances + logs[2].petty + logs[2].refused, cashPostings);

        // Every closed register's stored totals are its movements, to the cent.
        const ResultSet mismatches = db.query(QStringLiteral(
            "SELECT a.id_abertura_caixa, f.vl_total_receitas, f.vl_total_despesas, "
            "       (SELECT COALESCE(SUM(m.vl_lancamento), 0) FROM tb_movimento_caixa m "
            "          JOIN tb_tipo_lancamento tl ON tl.id_tipo_lancamento = m.id_tipo_lancamento "
            "         WHERE m.id_abertura_caixa = a.id_abertura_caixa AND tl.fl_receita = 1) AS receitas, "
            "       (SELECT COALESCE(SUM(m.vl_lancamento), 0) FROM tb_movimento_caixa m "
            "          JOIN tb_tipo_lancamento tl ON tl.id_tipo_lancamento = m.id_tipo_lancamento "
            "         WHERE m.id_abertura_caixa = a.id_abertura_caixa AND tl.fl_receita <> 1) AS despesas "
            "FROM tb_abertura_caixa a LEFT JOIN tb_fechamento_caixa f ON f.id_abertura_caixa = a.id_abertura_caixa "
            "WHERE a.id_abertura_caixa >= :first AND a.dt_fechamento IS NOT NULL"),
            {{QStringLiteral("first"), firstRegister}});
        QVERIFY(mismatches.rows.size() >= 3);
        QStringList wrong;
        int withMovements = 0;
        for (const QVariantList& r : mismatches.rows) {
            if (dbvalue::toMoney(r[3]) != Money() || dbvalue::toMoney(r[4]) != Money()) ++withMovements;
            if (r[1].isNull() || dbvalue::toMoney(r[1]) != dbvalue::toMoney(r[3]) || dbvalue::toMoney(r[2]) != dbvalue::toMoney(r[4]))
                wrong << QStringLiteral("register %1: stored %2/%3, movements %4/%5")
                             .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString());
        }
        qInfo("%d registers closed, %d of them with movements; %d, %d and %d postings refused",
              closings, withMovements, logs[0].refused, logs[1].refused, logs[2].refused);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // The closings fell among the postings, not only before or after them.
        QVERIFY(withMovements >= 2);

        // No cash entry belongs to no register.
        QCOMPARE(count(QStringLiteral(
            "SELECT COUNT(*) FROM tb_movimento_caixa m WHERE m.id_movimento_caixa > %1 AND NOT EXISTS "
            "(SELECT 1 FROM tb_abertura_caixa a WHERE a.id_abertura_caixa = m.id_abertura_caixa)").arg(cashBefore)), qint64(0));

        // What the desks were told is what is stored: refused postings left nothing behind.
        auto entries = [&](int type) {
            return count(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_caixa WHERE id_movimento_caixa > %1 AND id_tipo_lancamento = %2")
                             .arg(cashBefore).arg(type));
        };
        QCOMPARE(entries(1), qint64(logs[0].rentals + logs[1].rentals));
        QCOMPARE(entries(2), qint64(logs[0].returns + logs[1].returns));
        QCOMPARE(entries(3), qint64(logs[2].petty));
        QCOMPARE(entries(6), qint64(logs[2].expenses));
        QCOMPARE(entries(5), qint64(logs[2].advances));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio WHERE id_locacao > %1").arg(rentalsBefore)),
                 qint64(logs[0].rentals + logs[1].rentals));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_locacao_radio WHERE id_locacao > %1 AND dt_devolucao IS NULL").arg(rentalsBefore)),
                 qint64(0));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro WHERE id_movimento_motoqueiro > %1 AND id_locacao IS NULL")
                           .arg(riderMovesBefore)), qint64(logs[2].petty));
        // Rider 1004 rented at one desk and paid petty receipts at another: his stored balance,
        // like every rider's, is the sum of his movements.
        const QStringList wrongBalances = RiderBalances::mismatches(db);
        QVERIFY2(wrongBalances.isEmpty(), qPrintable(wrongBalances.join(u'\n')));
        // Every rental stored is counted once for its rider, the refused ones not at all.
        const QStringList wrongCounts = RiderRentals::mismatches(db);
        QVERIFY2(wrongCounts.isEmpty(), qPrintable(wrongCounts.join(u'\n')));
        const QMap<int, qint64> rentalCounts = RiderRentals::stored(db);
        QCOMPARE(rentalCounts.value(1004), rentalCountsBefore.value(1004) + logs[0].rentals);
        QCOMPARE(rentalCounts.value(1010), rentalCountsBefore.value(1010) + logs[1].rentals);
    }

    // Two desks register a customer under the same new telephone at the same moment: one is
    // stored, the other is refused as a number already registered (a second customer under a
    // number is never shown). Desk B's registration is held open while desk A's runs.
    void twoDesksRegisterOneTelephone() {
        TestDatabase t(true, true);
        REQUIRE_TEST_DATABASE(t);
        const int telefone = 39990001;
        auto args = [&](const QString& nome) {
            return SqlParams{{QStringLiteral("@TELEFONE"), telefone}, {QStringLiteral("@NOME"), nome}};
        };
        auto deskB = t.connectAgain();
        QString refusal;
        bool storedA = false;
        {
            Transaction tb(*deskB);
            deskB->call(QStringLiteral("PROC_CAD_CLIENTE"), args(QStringLiteral("CLIENTE DA MESA B")));
            std::thread a([&] {
                try {
                    auto deskA = t.connectAgain();   // a connection belongs to its thread
                    deskA->call(QStringLiteral("PROC_CAD_CLIENTE"), args(QStringLiteral("CLIENTE DA MESA A")));
                    storedA = true;
                } catch (const Exception& e) {
                    refusal = e.message();
                }
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            tb.commit();
            a.join();
        }
        QVERIFY2(!storedA, "both desks stored a customer under one telephone");
        QVERIFY2(refusal.startsWith(QStringLiteral("Telefone: já existe um cliente cadastrado com este número")), qPrintable(refusal));
        const ResultSet rs = t.db().query(QStringLiteral("SELECT nome FROM cliente WHERE telefone = :t"), {{"t", telefone}});
        QCOMPARE(rs.rows.size(), 1);
        QCOMPARE(rs.rows[0][0].toString(), QStringLiteral("CLIENTE DA MESA B"));
    }

    // Two desks save a new rider under the same number at the same moment: as when they save one
    // after the other, the number holds one rider, with what the later save sent; neither desk
    // gets an error.
    void twoDesksRegisterOneRiderNumber() {
        TestDatabase t(true, true);
        REQUIRE_TEST_DATABASE(t);
        const int matricula = 9001;
        auto args = [&](const QString& nome) {
            return SqlParams{{QStringLiteral("@Nr_Matricula"), matricula}, {QStringLiteral("@Nm_Motoqueiro"), nome},
                             {QStringLiteral("@Vl_Limite_Debito"), QVariant::fromValue(Money::fromUnits(50))}};
        };
        auto deskB = t.connectAgain();
        QString errorA;
        {
            Transaction tb(*deskB);
            deskB->call(QStringLiteral("proc_cad_motoqueiro"), args(QStringLiteral("MOTOQUEIRO DA MESA B")));
            std::thread a([&] {
                try {
                    auto deskA = t.connectAgain();
                    deskA->call(QStringLiteral("proc_cad_motoqueiro"), args(QStringLiteral("MOTOQUEIRO DA MESA A")));
                } catch (const Exception& e) {
                    errorA = e.message();
                }
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            tb.commit();
            a.join();
        }
        QVERIFY2(errorA.isEmpty(), qPrintable(errorA));
        const ResultSet rs = t.db().query(QStringLiteral("SELECT nm_motoqueiro FROM tb_motoqueiro WHERE nr_matricula = :m"),
                                          {{"m", matricula}});
        QCOMPARE(rs.rows.size(), 1);
        QCOMPARE(rs.rows[0][0].toString(), QStringLiteral("MOTOQUEIRO DA MESA A"));
    }

    // One SQLite file shared by two desks: while one keeps it locked past the busy timeout, the
    // other's posting is refused with a message that says so and that nothing was stored; once
    // the file is free the same posting goes through once.
    void busyFileIsReportedClearly() {
        if (TestDatabase::engine() != Engine::SQLite) QSKIP("the busy file is an SQLite matter");
        TestDatabase t(true, true);
        REQUIRE_TEST_DATABASE(t);
        auto count = [&] {
            return t.db().query(QStringLiteral("SELECT COUNT(*) FROM tb_movimento_motoqueiro WHERE nr_matricula = 1011"))
                .rows.value(0).value(0).toInt();
        };
        const int before = count();
        const SqlParams recibo{{QStringLiteral("@aMoto"), 1011}, {QStringLiteral("@aTpCredito"), 1},
                               {QStringLiteral("@aValor"), QVariant::fromValue(Money::fromUnits(20))},
                               {QStringLiteral("@aMovimento"), 1}, {QStringLiteral("@aUsuario"), 0}};
        QString message;
        {
            auto other = t.connectAgain();
            Transaction hold(*other);   // the other desk holds the file's write lock
            try {
                t.db().call(QStringLiteral("PRI_RECIBO_AVULSO"), recibo);
                QFAIL("the posting went through while the file was locked");
            } catch (const EDatabaseError& e) {
                message = e.message();
            }
        }
        QVERIFY2(message.startsWith(QStringLiteral("O banco de dados SQLite \"")), qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("\" está em uso por outro terminal e não ficou livre a tempo (15 segundos): "
                                                 "a operação não foi feita e nada dela foi gravado. Tente de novo.")),
                 qPrintable(message));
        QCOMPARE(count(), before);
        t.db().call(QStringLiteral("PRI_RECIBO_AVULSO"), recibo);
        QCOMPARE(count(), before + 1);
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
