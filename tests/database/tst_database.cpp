// The database layer: bound parameters, dialect macros, nested transactions, named procedures.
#include "database/procedures.h"
#include "support/testdb.h"
#include <QtTest>

class TestDatabaseLayer : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> t;

    void makeTable() {
        // The words in double braces are replaced by the column type of the engine in use. UNIQUE
        // and NOT NULL on nome matter to later tests, which break them on purpose to get a failing
        // statement.
        t->db().execScript(QStringLiteral(
            "CREATE TABLE caixa_teste (id {{PK}}, nome VARCHAR(40) NOT NULL UNIQUE, valor {{MONEY}}, quando {{DATETIME}});"));
    }
    int count() {
        return t->db().query(QStringLiteral("SELECT COUNT(*) FROM caixa_teste")).rows[0][0].toInt();
    }

private slots:
    void init() {
        t = std::make_unique<TestDatabase>(false);
        REQUIRE_TEST_DATABASE(*t);
        makeTable();
    }
    void cleanup() { t.reset(); }

    void valuesRoundTrip_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<qlonglong>("cents");
        QTest::newRow("plain") << "ANA" << 1250LL;
        // This text would end the string and start a second statement if values were pasted into
        // the SQL. The next row holds a ":b" that must not be taken for a parameter.
        QTest::newRow("quote in text") << "O'HARA; DROP TABLE caixa_teste" << -7LL;
        QTest::newRow("colon in text") << "a :b c" << 0LL;
        // 99999999999 cents do not fit into 32 bits, so a narrower type on the way would show
        // here.
        QTest::newRow("large") << "BIG" << 99999999999LL;
    }
    void valuesRoundTrip() {
        QFETCH(QString, nome);
        QFETCH(qlonglong, cents);
        const QDateTime when(QDate(2026, 12, 21), QTime(23, 59, 59));
        // The placeholders are :Nome, :valor and :QUANDO while the values are named nome, VALOR
        // and quando: names match whatever their case. The read further down does the same with a
        // column name.
        const ResultSet ins = t->db().query(
            QStringLiteral("INSERT INTO caixa_teste (nome, valor, quando) VALUES (:Nome, :valor, :QUANDO) RETURNING id"),
            {{"nome", nome}, {"VALOR", QVariant::fromValue(Money::fromCents(cents))}, {"quando", when}});
        QCOMPARE(ins.rows.size(), 1);
        const ResultSet rs = t->db().query(QStringLiteral("SELECT nome, valor, quando FROM caixa_teste WHERE id = :id"),
                                           {{"id", ins.rows[0][0]}});
        QCOMPARE(rs.value(0, "NOME").toString(), nome);
        QCOMPARE(dbvalue::toMoney(rs.value(0, "valor")).cents(), cents);
        QCOMPARE(dbvalue::toDateTime(rs.value(0, "quando")), when);
        QCOMPARE(count(), 1);
    }

    void dateTimesCompareAsDates() {
        // Midnight and the last second of a day fall inside the period; the next day does not.
        for (const auto& d : {QDateTime(QDate(2026, 1, 9), QTime(0, 0)), QDateTime(QDate(2026, 1, 9), QTime(23, 59, 59)),
                              QDateTime(QDate(2026, 1, 10), QTime(0, 0)), QDateTime(QDate(2025, 12, 31), QTime(23, 0))})
            t->db().exec(QStringLiteral("INSERT INTO caixa_teste (nome, quando) VALUES (:n, :q)"),
                         {{"n", d.toString(Qt::ISODate)}, {"q", d}});
        // BETWEEN includes both ends, so of the four rows the two of 9 January count, and midnight
        // of the 10th does not.
        const ResultSet rs = t->db().query(
            QStringLiteral("SELECT COUNT(*) FROM caixa_teste WHERE quando BETWEEN :a AND :b"),
            {{"a", QDateTime(QDate(2026, 1, 9), QTime(0, 0))}, {"b", QDateTime(QDate(2026, 1, 9), QTime(23, 59, 59))}});
        QCOMPARE(rs.rows[0][0].toInt(), 2);
        // The last hour of a year is a sharp example: a shift of one hour forward would change the
        // year, the month, the day and the hour together.
        const ResultSet parts = t->db().query(QStringLiteral(
            "SELECT {{YEAR(quando)}}, {{MONTH(quando)}}, {{DAY(quando)}}, {{HOUR(quando)}} FROM caixa_teste WHERE nome = :n"),
            {{"n", QDateTime(QDate(2025, 12, 31), QTime(23, 0)).toString(Qt::ISODate)}});
        QCOMPARE(parts.rows[0][0].toInt(), 2025);
        QCOMPARE(parts.rows[0][1].toInt(), 12);
        QCOMPARE(parts.rows[0][2].toInt(), 31);
        QCOMPARE(parts.rows[0][3].toInt(), 23);
    }

    void positionalParametersFollowFirstAppearance() {
        t->db().exec(QStringLiteral("INSERT INTO caixa_teste (nome, valor) VALUES ('X', 5)"));
        // There are four placeholders but two names. The first value goes to :n, the second to :v,
        // and the later :V and :n take the same values again, so two values are enough.
        const ResultSet rs = t->db().queryPositional(
            QStringLiteral("SELECT COUNT(*) FROM caixa_teste WHERE nome = :n AND (valor = :v OR valor = :V + 0) AND nome = :n"),
            {QStringLiteral("X"), 5});
        QCOMPARE(rs.rows[0][0].toInt(), 1);
    }

    void caseInsensitiveLikeMacro() {
        t->db().exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES ('RUA DAS FLORES')"));
        const ResultSet rs = t->db().query(QStringLiteral("SELECT COUNT(*) FROM caixa_teste WHERE nome {{ILIKE}} :p"),
                                           {{"p", QStringLiteral("rua das%")}});
        QCOMPARE(rs.rows[0][0].toInt(), 1);
    }

    // The searches' match ignores the case of accented letters on both engines (SQLite's own LIKE
    // folds ASCII letters only), and never takes a letter for another.
    void matchIgnoringCase_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("ASCII, other case") << "CENTRO/VILA NOVA" << "centro/v%" << true;
        QTest::newRow("accented, typed small") << "CENTRO/SÃO CRISTÓVÃO" << "centro/são%" << true;
        QTest::newRow("accented, stored small") << "Praça da Sé" << "PRAÇA DA SÉ" << true;
        QTest::newRow("accented, wildcard first") << "JOÃO DA SILVA" << "%joão%" << true;
        QTest::newRow("ASCII pattern over accented text") << "joão" << "JO_O" << true;
        QTest::newRow("accent missing") << "SÃO JOSÉ" << "SAO%" << false;
        QTest::newRow("other accent") << "SÃO JOSÉ" << "SÂO%" << false;
    }
    void matchIgnoringCase() {
        QFETCH(QString, stored);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        t->db().exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES (:n)"), {{"n", stored}});
        const ResultSet rs = t->db().query(
            QStringLiteral("SELECT COUNT(*) FROM caixa_teste WHERE ") +
                Database::ignoringCase(t->db().engine(), QStringLiteral("nome"), QStringLiteral(":p")),
            {{"p", pattern}});
        QCOMPARE(rs.rows[0][0].toInt(), matches ? 1 : 0);
    }

    // A text that spells a whole number (blanks around allowed) is that number; any other text,
    // the empty one included, is NULL: never an error, whatever the text.
    void digitsMacro_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("number");
        QTest::newRow("plain") << "42" << QVariant(42LL);
        QTest::newRow("leading zeros") << "0042" << QVariant(42LL);
        QTest::newRow("blanks around") << " 042 " << QVariant(42LL);
        QTest::newRow("zero") << "0000" << QVariant(0LL);
        QTest::newRow("empty") << "" << QVariant();
        QTest::newRow("blanks only") << "   " << QVariant();
        QTest::newRow("letter inside") << "4a2" << QVariant();
        QTest::newRow("sign") << "-42" << QVariant();
        QTest::newRow("decimal") << "4.2" << QVariant();
        QTest::newRow("too many digits") << "1234567890123456789" << QVariant();
    }
    void digitsMacro() {
        QFETCH(QString, text);
        QFETCH(QVariant, number);
        // Stored with a mark at its end, so that an empty text is stored as one and not as NULL.
        t->db().exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES (:n)"), {{"n", text + u'|'}});
        const ResultSet rs = t->db().query(QStringLiteral(
            "SELECT {{DIGITS_INT(x.t)}} FROM (SELECT SUBSTR(nome, 1, LENGTH(nome) - 1) AS t FROM caixa_teste) x"));
        QCOMPARE(rs.rows.size(), 1);
        if (number.isNull()) QVERIFY2(rs.rows[0][0].isNull(), qPrintable(rs.rows[0][0].toString()));
        else QCOMPARE(rs.rows[0][0].toLongLong(), number.toLongLong());
    }

    // A rider number as riders know it: four digits, a longer number as it is.
    void matriculaTextMacro_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0000";
        QTest::newRow("7") << 7 << "0007";
        QTest::newRow("42") << 42 << "0042";
        QTest::newRow("999") << 999 << "0999";
        QTest::newRow("1000") << 1000 << "1000";
        QTest::newRow("12345") << 12345 << "12345";
    }
    void matriculaTextMacro() {
        QFETCH(int, number);
        QFETCH(QString, text);
        t->db().exec(QStringLiteral("INSERT INTO caixa_teste (nome, valor) VALUES ('N', :v)"), {{"v", number}});
        const ResultSet rs = t->db().query(QStringLiteral("SELECT {{MATRICULA_TEXT(valor)}} FROM caixa_teste"));
        QCOMPARE(rs.rows.value(0).value(0).toString(), text);
    }

    // begin() and commit() are counted. The inner commit leaves the transaction open, and the
    // outer rollback then takes back B as well as A, although B was "committed".
    void nestedTransactionsCommitOnlyAtTheOuterLevel() {
        Database& db = t->db();
        db.begin();
        db.exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES ('A')"));
        db.begin();
        db.exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES ('B')"));
        db.commit();
        QVERIFY(db.inTransaction());
        db.rollback();
        QCOMPARE(count(), 0);
    }

    void failedStatementUndoesTheWholeTransaction() {
        Database& db = t->db();
        {
            // The inner block ends the life of the Transaction before the state of the connection
            // is checked.
            Transaction tr(db);
            db.exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES ('A')"));
            QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES ('A')")));
            // The first insert had worked, but after a failed statement the commit has to refuse,
            // or half of the work would be stored.
            QVERIFY_THROWS_EXCEPTION(EDatabaseError, tr.commit());
        }
        QVERIFY(!db.inTransaction());
        QCOMPARE(count(), 0);
        // The same name goes in again, which shows that the first A is really gone and that the
        // connection can still be used.
        db.exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES ('A')"));
        QCOMPARE(count(), 1);
    }

    void namedProcedureByNameAndPosition() {
        ProcedureRegistry::instance().add({QStringLiteral("tst_lanca"),
            {{QStringLiteral("@NOME"), ParamType::Text}, {QStringLiteral("@VALOR"), ParamType::Money},
             {QStringLiteral("@QUANDO"), ParamType::DateTime}},
            [](Database& db, const ProcArgs& a) {
                // The declared "@NOME", "@VALOR" and "@QUANDO" are read here with and without the
                // prefix and in different cases, and each form finds its value.
                db.exec(QStringLiteral("INSERT INTO caixa_teste (nome, valor, quando) VALUES (:n, :v, :q)"),
                        {{"n", a.text("nome")}, {"v", a.value("@valor")}, {"q", a.value("Quando")}});
                // For the name FALHA a NULL breaks NOT NULL after the first insert has gone
                // through, so there is something to undo.
                if (a.text("nome") == u"FALHA") db.exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES (NULL)"));
                return db.query(QStringLiteral("SELECT COUNT(*) AS total FROM caixa_teste"));
            }});
        Database& db = t->db();
        // Text is converted to the declared types: "12,50" becomes 1250 cents and the text with
        // slashes a date and time.
        ResultSet rs = db.call(QStringLiteral("TST_LANCA"), {{"@nome", "A"}, {"valor", QStringLiteral("12,50")},
                                                             {"@QUANDO", QStringLiteral("2026/12/21 07:00:00")}});
        QCOMPARE(rs.value(0, "total").toInt(), 1);
        rs = db.callPositional(QStringLiteral("tst_lanca"), {QStringLiteral("B"), QVariant::fromValue(Money::fromCents(1)), QVariant()});
        QCOMPARE(rs.value(0, "TOTAL").toInt(), 2);
        const ResultSet sum = db.query(QStringLiteral("SELECT SUM(valor), MAX(quando) FROM caixa_teste"));
        // 1250 cents from the first call and 1 from the second. MAX passes over the NULL date of
        // the second row, so the date of the first remains.
        QCOMPARE(dbvalue::toMoney(sum.rows[0][0]).cents(), 1251);
        QCOMPARE(dbvalue::toDateTime(sum.rows[0][1]), QDateTime(QDate(2026, 12, 21), QTime(7, 0)));

        // A procedure is one transaction: a failure inside leaves nothing of it.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.call(QStringLiteral("tst_lanca"), {{"nome", "FALHA"}}));
        QCOMPARE(count(), 2);
        // A period text that is not a date never reaches SQL.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.call(QStringLiteral("tst_lanca"), {{"nome", "C"}, {"quando", "2026/13/40 00:00:00"}}));
        // A name the procedure does not declare is an error rather than being ignored. The unknown
        // procedure below fails too, and the count stays at 2.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.call(QStringLiteral("tst_lanca"), {{"nome", "C"}, {"desconhecido", 1}}));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.call(QStringLiteral("nao_existe"), {}));
        QCOMPARE(count(), 2);
    }

    // A statement is prepared once per connection and bound afresh at every use: each use reads
    // the rows of its own values.
    void keptStatementsAreReused() {
        Database& db = t->db();
        for (const char* nome : {"A", "B", "C"})
            db.exec(QStringLiteral("INSERT INTO caixa_teste (nome, valor) VALUES (:n, :v)"),
                    {{"n", QString::fromLatin1(nome)}, {"v", QVariant::fromValue(Money::fromCents(nome[0]))}});
        const QString sql = QStringLiteral("SELECT nome, valor FROM caixa_teste WHERE nome = :n");
        db.query(sql, {{"n", "A"}});
        const int prepared = db.statementsPrepared();
        for (const char* nome : {"B", "C", "A", "Z", "B"}) {
            const ResultSet rs = db.query(sql, {{"n", QString::fromLatin1(nome)}});
            if (nome[0] == 'Z') { QVERIFY(rs.rows.isEmpty()); continue; }
            QCOMPARE(rs.rows.size(), 1);
            QCOMPARE(rs.value(0, "nome").toString(), QString::fromLatin1(nome));
            QCOMPARE(dbvalue::toMoney(rs.value(0, "valor")).cents(), qlonglong(nome[0]));
        }
        QCOMPARE(db.statementsPrepared(), prepared);
        // The text after the dialect step is the key: the same text with a macro is the same statement.
        const QString withMacro = QStringLiteral("SELECT COUNT(*) FROM caixa_teste WHERE quando < {{NOW()}} OR quando IS NULL");
        db.query(withMacro);
        const int afterMacro = db.statementsPrepared();
        QCOMPARE(db.query(db.dialect(withMacro)).rows[0][0].toInt(), 3);
        QCOMPARE(db.statementsPrepared(), afterMacro);
        if (TestDatabase::engine() == Engine::Postgres) {
            // On the server: one prepared statement per text, however often it ran.
            const ResultSet onServer = db.query(QStringLiteral(
                "SELECT COUNT(*) FROM pg_prepared_statements WHERE statement LIKE '%caixa_teste WHERE ' || 'nome = %'"));
            QCOMPARE(onServer.rows[0][0].toInt(), 1);
        }
    }

    // A statement that failed is prepared anew at its next use; one the engine no longer takes
    // because its table changed is prepared anew at once.
    void failedStatementIsPreparedAgain() {
        Database& db = t->db();
        const QString insert = QStringLiteral("INSERT INTO caixa_teste (nome) VALUES (:n)");
        db.exec(insert, {{"n", "A"}});
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.exec(insert, {{"n", "A"}}));
        const int prepared = db.statementsPrepared();
        db.exec(insert, {{"n", "B"}});
        QCOMPARE(db.statementsPrepared(), prepared + 1);
        QCOMPARE(count(), 2);

        const QString all = QStringLiteral("SELECT * FROM caixa_teste ORDER BY id");
        QCOMPARE(db.query(all).columns.size(), 4);
        db.execScript(QStringLiteral("ALTER TABLE caixa_teste ADD COLUMN extra INTEGER;"));
        const ResultSet rs = db.query(all);
        QCOMPARE(rs.columns.size(), 5);
        QCOMPARE(rs.rows.size(), 2);
    }

    // A kept statement answers its table as it is now, also when another desk changed the table's
    // columns after the statement was prepared and had run here.
    void keptStatementFollowsATableChangedElsewhere() {
        Database& db = t->db();
        db.exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES ('A')"));
        const QString all = QStringLiteral("SELECT * FROM caixa_teste");
        QCOMPARE(db.query(all).columns.size(), 4);
        QCOMPARE(db.query(all).columns.size(), 4);
        auto other = t->connectAgain();
        other->execScript(QStringLiteral("ALTER TABLE caixa_teste ADD COLUMN extra INTEGER;"));
        other->exec(QStringLiteral("UPDATE caixa_teste SET extra = 7"));
        const ResultSet rs = db.query(all);
        QCOMPARE(rs.columns.size(), 5);
        QCOMPARE(rs.rows.size(), 1);
        QCOMPARE(rs.value(0, "extra").toInt(), 7);
        QCOMPARE(rs.value(0, "nome").toString(), QStringLiteral("A"));
    }

    // A new connection has none of the old one's statements: each is prepared again on it, also
    // inside a transaction, where nothing may fail and be tried again.
    void reconnectDropsKeptStatements() {
        if (TestDatabase::engine() != Engine::Postgres) QSKIP("only a server connection is lost and opened again");
        Database& db = t->db();
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM caixa_teste WHERE nome <> :n");
        db.exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES ('A')"));
        QCOMPARE(db.query(sql, {{"n", "Z"}}).rows[0][0].toInt(), 1);
        const int pid = db.query(QStringLiteral("SELECT pg_backend_pid()")).rows[0][0].toInt();
        auto other = t->connectAgain();
        other->query(QStringLiteral("SELECT pg_terminate_backend(:p)"), {{"p", pid}});
        for (int i = 0; i < 50 && other->query(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :p"),
                                               {{"p", pid}}).rows[0][0].toInt() > 0; ++i)
            QThread::msleep(20);
        // The read notices the lost connection and runs again on a new one.
        QVERIFY(db.query(QStringLiteral("SELECT pg_backend_pid()")).rows[0][0].toInt() != pid);
        QCOMPARE(db.statementsKept(), 1);
        const int prepared = db.statementsPrepared();
        Transaction tr(db);
        QCOMPARE(db.query(sql, {{"n", "Z"}}).rows[0][0].toInt(), 1);
        db.exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES ('B')"));
        tr.commit();
        QCOMPARE(db.statementsPrepared(), prepared + 2);
        QCOMPARE(count(), 2);
    }

    // zelvora: both-engines
    // The database's "now" is this desk's wall clock whatever time zone the server keeps, and never
    // ahead of it (the seconds cut, as SQLite does, not rounded up into the next second, day or
    // shift): a stamp of a column's default and of a statement, on a connection opened after the
    // server was set to a zone far from the desk's, and again on the connection opened anew after
    // it was lost.
    void nowIsTheDesksClock_data() {
        QTest::addColumn<bool>("byDefault");
        QTest::addColumn<bool>("lost");
        QTest::newRow("column default") << true << false;
        QTest::newRow("stamp in the statement") << false << false;
        QTest::newRow("after a lost connection") << false << true;
    }
    void nowIsTheDesksClock() {
        QFETCH(bool, byDefault);
        QFETCH(bool, lost);
        const bool pg = TestDatabase::engine() == Engine::Postgres;
        if (pg) {
            t->db().exec(QStringLiteral("ALTER DATABASE \"%1\" SET timezone TO 'Pacific/Kiritimati'").arg(t->settings().name));
        }
        auto desk = t->connectAgain();
        desk->execScript(QStringLiteral("CREATE TABLE carimbo (id {{PK}}, quando {{DATETIME}} NOT NULL DEFAULT ({{NOW()}}));"));
        if (lost && pg) {
            const int pid = desk->query(QStringLiteral("SELECT pg_backend_pid()")).rows[0][0].toInt();
            t->db().query(QStringLiteral("SELECT pg_terminate_backend(:p)"), {{"p", pid}});
            for (int i = 0; i < 50 && t->db().query(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :p"),
                                                    {{"p", pid}}).rows[0][0].toInt() > 0; ++i)
                QThread::msleep(20);
            QVERIFY(desk->query(QStringLiteral("SELECT pg_backend_pid()")).rows[0][0].toInt() != pid);
        }
        // Late in a second, where a stamp rounded to the nearest second would run ahead of the clock.
        while (QTime::currentTime().msec() < 600) QThread::msleep(5);
        const QDateTime before = QDateTime::currentDateTime();
        desk->exec(byDefault ? QStringLiteral("INSERT INTO carimbo DEFAULT VALUES")
                             : QStringLiteral("INSERT INTO carimbo (quando) VALUES ({{NOW()}})"));
        const QDateTime after = QDateTime::currentDateTime();
        const QDateTime stamped = dbvalue::toDateTime(desk->query(QStringLiteral("SELECT quando FROM carimbo")).rows[0][0]);
        QVERIFY2(stamped >= before.addSecs(-1) && stamped <= after,
                 qPrintable(QStringLiteral("stamped %1, the desk's clock %2").arg(stamped.toString(Qt::ISODate), before.toString(Qt::ISODate))));
    }

    // A procedure of one read runs as a lone statement: it does not wait for another desk's
    // posting under way, and sees nothing of it.
    void singleReadProcedureRunsWithoutATransaction() {
        ProcedureRegistry::instance().add({QStringLiteral("tst_conta"), {},
            [](Database& db, const ProcArgs&) {
                return db.query(db.engine() == Engine::Postgres
                    ? QStringLiteral("SELECT COUNT(*) AS total, MAX(CASE WHEN now() = statement_timestamp() THEN 1 ELSE 0 END) AS sozinho FROM caixa_teste")
                    : QStringLiteral("SELECT COUNT(*) AS total, 1 AS sozinho FROM caixa_teste"));
            }});
        Database& db = t->db();
        db.exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES ('A')"));
        auto other = t->connectAgain();
        Transaction posting(*other);
        other->exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES ('B')"));
        const ResultSet rs = db.call(QStringLiteral("tst_conta"), {});
        QCOMPARE(rs.value(0, "total").toInt(), 1);
        QCOMPARE(rs.value(0, "sozinho").toInt(), 1);
        QVERIFY(!db.inTransaction());
        posting.commit();
        QCOMPARE(db.call(QStringLiteral("tst_conta"), {}).value(0, "total").toInt(), 2);
    }

    // A procedure that reads and then writes is one transaction from its first read, the first
    // call as every later one.
    void readThenWriteProcedureIsOneTransaction() {
        ProcedureRegistry::instance().add({QStringLiteral("tst_le_e_grava"), {{QStringLiteral("@NOME"), ParamType::Text}},
            [](Database& db, const ProcArgs& a) {
                const int antes = db.query(QStringLiteral("SELECT COUNT(*) FROM caixa_teste")).rows[0][0].toInt();
                db.exec(QStringLiteral("INSERT INTO caixa_teste (nome, valor) VALUES (:n, :v)"),
                        {{"n", a.text("nome")}, {"v", QVariant::fromValue(Money::fromCents(antes))}});
                if (a.text("nome") == u"FALHA") db.exec(QStringLiteral("INSERT INTO caixa_teste (nome) VALUES (NULL)"));
                return db.query(QStringLiteral("SELECT COUNT(*) AS total FROM caixa_teste"));
            }});
        Database& db = t->db();
        for (const char* nome : {"FALHA", "A", "FALHA", "B"}) {
            const bool fails = QByteArray(nome) == "FALHA";
            if (fails) {
                QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.call(QStringLiteral("tst_le_e_grava"), {{"nome", nome}}));
            } else {
                QCOMPARE(db.call(QStringLiteral("tst_le_e_grava"), {{"nome", nome}}).value(0, "total").toInt(),
                         nome[0] == 'A' ? 1 : 2);
            }
            QVERIFY(!db.inTransaction());
        }
        const ResultSet rs = db.query(QStringLiteral("SELECT nome, valor FROM caixa_teste ORDER BY id"));
        QCOMPARE(rs.rows.size(), 2);
        QCOMPARE(dbvalue::toMoney(rs.value(1, "valor")).cents(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDatabaseLayer)
#include "tst_database.moc"
