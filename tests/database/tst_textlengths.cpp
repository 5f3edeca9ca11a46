// Texts are never cut to fit their columns: the lengths the program works with are those of the
// columns themselves, and a procedure refuses a longer text, naming the parameter and the length,
// with nothing stored.
#include "database/procedures.h"
#include "database/schema.h"
#include "support/faults.h"
#include "support/testdb.h"
#include <QRegularExpression>
#include <QtTest>
#include <stdexcept>

// Checks the program's text lengths from two sides: against what the database engine itself
// declares, and by what the stored procedures accept. declaredColumns reads the engine's own
// catalogue, so the comparison with Schema::textLength does not rest on the program's copy of the
// numbers. The data-driven test then calls a procedure twice with the same parameters, first one
// character over the limit and then exactly at it. init builds a fresh TestDatabase for each test
// and adds rider 42, and cleanup drops it, so a stored row never reaches the next test.
class TestTextLengths : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> t;

    Database& db() { return t->db(); }

    // Every text column of the database with its length, as the engine declares it.
    QList<std::tuple<QString, QString, int>> declaredColumns() {
        QList<std::tuple<QString, QString, int>> out;
        // PostgreSQL keeps the limit as a number in its catalogue. The inner SELECT keeps real
        // tables only, since views list their columns there too and would be checked a second time
        // under another name.
        if (TestDatabase::engine() == Engine::Postgres) {
            const ResultSet rs = db().query(QStringLiteral(
                "SELECT table_name, column_name, character_maximum_length FROM information_schema.columns "
                "WHERE table_schema = current_schema() AND data_type = 'character varying' "
                "AND table_name IN (SELECT table_name FROM information_schema.tables "
                "WHERE table_schema = current_schema() AND table_type = 'BASE TABLE') "
                "AND table_name <> 'schema_version'"));
            for (const QVariantList& r : rs.rows) out << std::tuple{r[0].toString(), r[1].toString(), r[2].toInt()};
            return out;
        }
        // SQLite keeps the declared type as plain text and does not enforce its length, so the
        // number is cut out of that text: "VARCHAR(80)" gives 80, while a type without a length,
        // such as INTEGER, does not match and is skipped.
        static const QRegularExpression varchar(QStringLiteral(R"(^VARCHAR\((\d+)\)$)"), QRegularExpression::CaseInsensitiveOption);
        const ResultSet tables = db().query(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' AND name <> 'schema_version'"));
        for (const QVariantList& tr : tables.rows) {
            const QString table = tr[0].toString();
            for (const QVariantList& c : db().query(QStringLiteral("PRAGMA table_info(%1)").arg(table)).rows) {
                const auto m = varchar.match(c[2].toString().trimmed());
                if (m.hasMatch()) out << std::tuple{table, c[1].toString(), m.captured(1).toInt()};
            }
        }
        return out;
    }

private slots:
    void init() {
        t = std::make_unique<TestDatabase>(true);
        REQUIRE_TEST_DATABASE(*t);
        // Rider 42 is the existing row that the update and block cases need; 43 stays free for the
        // cases that insert a rider.
        db().exec(QStringLiteral("INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro) VALUES (42, 'ZE DA SILVA')"));
    }
    void cleanup() { t.reset(); }

    // The lengths the program holds are those the engine enforces (PostgreSQL) or declares
    // (SQLite), for every text column of every table.
    void lengthsAreThoseOfTheColumns() {
        const auto columns = declaredColumns();
        // Guards the loop below: if the catalogue query returned nothing, the loop would pass
        // without having compared a single column.
        QVERIFY(columns.size() > 80);
        for (const auto& [table, column, length] : columns)
            QVERIFY2(Schema::textLength(table, column) == length,
                     qPrintable(QStringLiteral("%1.%2: %3 instead of %4").arg(table, column)
                                    .arg(Schema::textLength(table, column)).arg(length)));
        // A column without a text length and an unknown table must both throw, so that a misspelt
        // name cannot pass as a limit.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, Schema::textLength(QStringLiteral("pedido"), QStringLiteral("valor")));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, Schema::textLength(QStringLiteral("nada"), QStringLiteral("obs")));
    }

    // Each procedure that stores a text: one character more than the column takes is refused with
    // nothing stored; exactly the column's length is stored whole.
    void procedureRefusesLongerText_data() {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        // The other arguments the procedure needs for its second call, at the exact length, to
        // succeed.
        QTest::addColumn<QVariantMap>("others");
        QTest::newRow("order requester") << "pri_pedido_ins" << "@pSOLICITANTE" << "pedido" << "solicitante"
                                         << QVariantMap{{"@PTELEFONE", 35210101}};
        QTest::newRow("order note") << "pri_pedido_ins" << "@pOBS" << "pedido" << "obs" << QVariantMap{{"@PTELEFONE", 35210101}};
        QTest::newRow("rider's name") << "proc_cad_motoqueiro" << "@Nm_Motoqueiro" << "tb_motoqueiro" << "nm_motoqueiro"
                                      << QVariantMap{{"@Nr_Matricula", 43}};
        QTest::newRow("rider's e-mail, update") << "proc_cad_motoqueiro" << "@Ds_Email" << "tb_motoqueiro" << "ds_email"
                                                << QVariantMap{{"@Nr_Matricula", 42}, {"@Nm_Motoqueiro", "ZE DA SILVA"}};
        QTest::newRow("rider's licence category") << "proc_cad_motoqueiro" << "@Cd_Categoria_CNH" << "tb_motoqueiro"
                                                  << "cd_categoria_cnh"
                                                  << QVariantMap{{"@Nr_Matricula", 43}, {"@Nm_Motoqueiro", "NOVO"}};
        QTest::newRow("reason of a block") << "proc_bloqueia_motoqueiro" << "@saida" << "tb_motoqueiro" << "ds_saida"
                                           << QVariantMap{{"@moto", 42}};
        QTest::newRow("agreement receipt") << "proc_cadRecibo" << "@cliente" << "tb_recibo" << "cliente"
                                           << QVariantMap{{"@Telefone", 35210101}, {"@valorR", 1000}};
    }
    void procedureRefusesLongerText() {
        QFETCH(QString, procedure);
        QFETCH(QString, parameter);
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QVariantMap, others);
        const int length = Schema::textLength(table, column);
        const QString stored = QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table);
        // The whole table as text before the call, so that a changed row is noticed as well as an
        // added one.
        const QString before = rowsAsText(db(), {stored});

        SqlParams p;
        for (auto it = others.cbegin(); it != others.cend(); ++it) p.set(it.key(), it.value());
        // For a column of 80 this is 80 times Z and a 9, 81 characters in all. The 9 is the
        // character that left(length) drops further down.
        const QString text = QString(length, u'Z') + u'9';
        p.set(parameter, text);
        try {
            db().call(procedure, p);
            QFAIL("a text longer than its column was accepted");
        } catch (const EDatabaseError& e) {
            const QString m = QString::fromUtf8(e.what());
            // The message must carry the parameter's name, the limit and the length received, for
            // example 80 and 81.
            QVERIFY2(m.contains(parameter) && m.contains(QString::number(length)) && m.contains(QString::number(length + 1)),
                     qPrintable(m));
        }
        QCOMPARE(rowsAsText(db(), {stored}), before);
        // A refused call must not leave its transaction open, or the accepted call below would run
        // inside it.
        QVERIFY(!db().inTransaction());

        // Same parameters, only the text is shorter: success here shows that the length alone
        // caused the refusal.
        p.set(parameter, text.left(length));
        db().call(procedure, p);
        const ResultSet rs = db().query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :t").arg(table, column),
                                        {{"t", text.left(length)}});
        QCOMPARE(rs.rows.value(0).value(0).toInt(), 1);
    }

    // The limit is the number of characters, not of bytes: accented letters count once.
    void accentedLettersCountOnce() {
        const int length = Schema::textLength(QStringLiteral("pedido"), QStringLiteral("complemento"));
        // This letter takes two bytes in UTF-8, so a limit counted in bytes would see twice the
        // length and refuse a text that fits.
        const QString text(length, QChar(0x00C7));   // "Ç"
        db().call(QStringLiteral("pri_pedido_ins"), {{"@PTELEFONE", 35210101}, {"@pCOMPLEMENTO", text}});
        QCOMPARE(db().query(QStringLiteral("SELECT complemento FROM pedido")).rows.value(0).value(0).toString(), text);
    }
};

// No window is used here, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestTextLengths)
#include "tst_textlengths.moc"
