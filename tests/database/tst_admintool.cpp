// zelvora: both-engines
// zelvora-db: init (twice), add-operator, load-sample, and the program's start on an unprepared database.
#include "core/datamodules.h"
#include "core/udmbusca.h"
#include "core/logincheck.h"
#include "database/config.h"
#include "database/schema.h"
#include "support/testdb.h"
#include <QProcess>
#include <QtTest>

namespace {
struct Run { int code; QString out; QString err; };

Run zelvoraDb(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.setProgram(qEnvironmentVariable("ZELVORA_BUILD_DIR") + QStringLiteral("/zelvora-db"));
    p.setArguments(args);
    p.start();   // inherits XDG_CONFIG_HOME, pointed at the test database by the fixture
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

int scalar(Database& db, const QString& sql) { return db.query(sql).rows.value(0).value(0).toInt(); }
}

class TestAdminTool : public QObject {
    Q_OBJECT
private slots:
    void initThenInitAgainChangesNothing() {
        TestDatabase t(false);
        REQUIRE_TEST_DATABASE(t);
        Run r = zelvoraDb({QStringLiteral("init")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(Schema::currentVersion(t.db()), Schema::latestVersion());
        const int fixedRows = scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM categoria_telefone"));
        const int versions = scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM schema_version"));
        QVERIFY(versions > 0);
        r = zelvoraDb({QStringLiteral("init")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(r.out.contains(QStringLiteral("já está atualizado")));
        QCOMPARE(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM schema_version")), versions);
        QCOMPARE(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM categoria_telefone")), fixedRows);
    }

    void addOperatorStoresOnlyAHashAndLogsIn() {
        TestDatabase t(true);
        REQUIRE_TEST_DATABASE(t);
        Run r = zelvoraDb({QStringLiteral("add-operator"), QStringLiteral("--login"), QStringLiteral("maria"),
                           QStringLiteral("--name"), QStringLiteral("Maria Souza"), QStringLiteral("--level"), QStringLiteral("2")},
                          "Noite24\n");
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const ResultSet rs = t.db().query(QStringLiteral("SELECT usuario, senha, acesso, Nm_usuario FROM usuario"));
        QCOMPARE(rs.rows.size(), 1);
        QCOMPARE(rs.value(0, "usuario").toString(), QStringLiteral("MARIA"));
        QCOMPARE(rs.value(0, "acesso").toString(), QStringLiteral("2"));
        QVERIFY(!rs.value(0, "senha").toString().contains(QStringLiteral("NOITE24"), Qt::CaseInsensitive));
        QVERIFY(rs.value(0, "senha").toString().startsWith(QStringLiteral("$argon2id$")));

        DataModules::createAll();
        const bool right = ConfereLogin(QStringLiteral("Maria"), QStringLiteral("noite24"));
        const bool wrong = ConfereLogin(QStringLiteral("maria"), QStringLiteral("noite25"));
        DataModules::destroyAll();
        QVERIFY(right);
        QVERIFY(!wrong);

        // The same login again is refused.
        r = zelvoraDb({QStringLiteral("add-operator"), QStringLiteral("--login"), QStringLiteral("MARIA"),
                       QStringLiteral("--name"), QStringLiteral("Outra"), QStringLiteral("--level"), QStringLiteral("1")}, "x\n");
        QVERIFY(r.code != 0);
        QVERIFY(r.err.contains(QStringLiteral("MARIA")));
    }

    void refusals_data() {
        QTest::addColumn<bool>("initialised");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        const QStringList op{QStringLiteral("add-operator"), QStringLiteral("--login"), QStringLiteral("a"), QStringLiteral("--name"), QStringLiteral("A")};
        QTest::newRow("level out of range") << true << (op + QStringList{QStringLiteral("--level"), QStringLiteral("4")}) << QByteArray("pw\n") << "1, 2 ou 3";
        QTest::newRow("empty password") << true << (op + QStringList{QStringLiteral("--level"), QStringLiteral("1")}) << QByteArray("\n") << "senha";
        QTest::newRow("operator before init") << false << (op + QStringList{QStringLiteral("--level"), QStringLiteral("1")}) << QByteArray("pw\n") << "zelvora-db init";
        QTest::newRow("sample before init") << false << QStringList{QStringLiteral("load-sample")} << QByteArray() << "zelvora-db init";
        QTest::newRow("unknown command") << true << QStringList{QStringLiteral("drop-all")} << QByteArray() << "uso:";
    }
    void refusals() {
        QFETCH(bool, initialised);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        TestDatabase t(initialised);
        REQUIRE_TEST_DATABASE(t);
        const Run r = zelvoraDb(args, input);
        QVERIFY(r.code != 0);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        if (initialised) QCOMPARE(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM usuario")), 0);
    }

    void loadSampleOnceOnly() {
        TestDatabase t(true);
        REQUIRE_TEST_DATABASE(t);
        Run r = zelvoraDb({QStringLiteral("load-sample")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const int riders = scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM tb_motoqueiro"));
        QVERIFY(riders > 0);
        QVERIFY(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM cliente")) > 0);
        r = zelvoraDb({QStringLiteral("load-sample")});
        QVERIFY(r.code != 0);
        QCOMPARE(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM tb_motoqueiro")), riders);
    }

    void settingsHoldingAPasswordAreReadableByTheOwnerOnly() {
        TestDatabase t(false);
        REQUIRE_TEST_DATABASE(t);
        const Run r = zelvoraDb({QStringLiteral("configure-postgres"), QStringLiteral("--host"), QStringLiteral("db.lan"),
                                 QStringLiteral("--name"), QStringLiteral("VUVEZODO")}, "segredo\n");
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QFileDevice::Permissions p = QFile::permissions(Config::settingsFile());
        QVERIFY(p & QFileDevice::ReadOwner);
        QVERIFY(!(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        QVERIFY(!r.out.contains(QStringLiteral("segredo")) && !r.err.contains(QStringLiteral("segredo")));
        const DbSettings s = Config::databaseSettings();
        QVERIFY(s.engine == Engine::Postgres);
        QCOMPARE(s.host, QStringLiteral("db.lan"));
        QCOMPARE(s.password, QStringLiteral("segredo"));
    }

    void programRefusesAnUnpreparedDatabase() {
        TestDatabase t(false);
        REQUIRE_TEST_DATABASE(t);
        try {
            DataModules::createAll();
            DataModules::destroyAll();
            QFAIL("the data modules were created on a database without schema");
        } catch (const Exception& e) {
            QVERIFY2(e.message().contains(QStringLiteral("zelvora-db init")), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestAdminTool)
#include "tst_admintool.moc"
