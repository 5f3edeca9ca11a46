// The program's start: an error while connecting names the file or server, the step that failed
// and the settings file; a settings file whose password others can read is warned about on
// standard error, and the program starts all the same.
#include "core/datamodules.h"
#include "core/udm.h"
#include "database/config.h"
#include "support/programs.h"
#include "support/testdb.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

namespace {

// The data modules created as at start-up; the message of the refusal, empty when they were.
QString programStart() {
    try {
        DataModules::createAll();
        DataModules::destroyAll();
        return {};
    } catch (const Exception& e) {
        return e.message();
    }
}

bool holdsOpen(qint64 pid, const QString& file) {
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == file) return true;
    return false;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Each way the connection can fail at start: the message says what was being done, to which
    // file or server, the engine's own words, and which settings file to look at; the admin tool
    // says the same.
    void connectionErrorsNameTheTargetAndTheStep_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("sqlite: the path is a folder") << "sqlite" << "folder"
            << QStringList{"Erro ao abrir o banco de dados SQLite \"%path\"", "unable to open database file", "Confira se o arquivo existe"};
        QTest::newRow("sqlite: not a database") << "sqlite" << "garbage"
            << QStringList{"Erro ao preparar a conexão com o banco de dados SQLite \"%path\"", "file is not a database"};
        QTest::newRow("postgres: nobody listens on the port") << "postgres" << "port"
            << QStringList{"Erro ao conectar ao servidor PostgreSQL %host:1 (banco de dados %name, usuário %user)",
                           "Confira se o servidor está no ar"};
        QTest::newRow("postgres: no such database") << "postgres" << "database"
            << QStringList{"Erro ao conectar ao servidor PostgreSQL %host:%port (banco de dados base_que_nao_existe, usuário %user)",
                           "base_que_nao_existe\" does not exist"};
    }
    void connectionErrorsNameTheTargetAndTheStep() {
        QFETCH(QString, engine);
        QFETCH(QString, setup);
        QFETCH(QStringList, expected);
        if (engine != TestDatabase::engineName()) QSKIP("a case of the other engine");
        TestDatabase t(false);
        REQUIRE_TEST_DATABASE(t);
        DbSettings s = t.settings();
        QStringList lines{QStringLiteral("driver=") + engine};
        if (setup == u"folder") {
            s.path = t.folder() + QStringLiteral("/pasta.db");
            QVERIFY(QDir().mkpath(s.path));
        } else if (setup == u"garbage") {
            s.path = t.folder() + QStringLiteral("/outro.db");
            QFile f(s.path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        } else if (setup == u"port") {
            s.port = 1;
        } else {
            s.name = QStringLiteral("base_que_nao_existe");
        }
        if (engine == u"sqlite") {
            lines << QStringLiteral("path=") + s.path;
        } else {
            lines << QStringLiteral("host=") + s.host << QStringLiteral("port=%1").arg(s.port) << QStringLiteral("name=") + s.name
                  << QStringLiteral("user=") + s.user;
        }
        writeSettings(lines);
        const QString before = setup == u"garbage" ? QString::fromLatin1(QByteArray(4096, 'x')) : QString();

        const QString atStart = programStart();
        const ProgramRun tool = zelvoraDb({QStringLiteral("add-operator"), QStringLiteral("--login"), QStringLiteral("ana"), QStringLiteral("--name"),
                                    QStringLiteral("Ana"), QStringLiteral("--level"), QStringLiteral("3")}, "pw\n");
        QVERIFY(tool.code != 0);
        for (QString e : expected) {
            e.replace(QLatin1String("%path"), s.path).replace(QLatin1String("%host"), s.host)
             .replace(QLatin1String("%port"), QString::number(s.port)).replace(QLatin1String("%name"), s.name)
             .replace(QLatin1String("%user"), s.user);
            QVERIFY2(atStart.contains(e), qPrintable(atStart + QStringLiteral("\n  expected: ") + e));
            QVERIFY2(tool.err.contains(e), qPrintable(tool.err + QStringLiteral("\n  expected: ") + e));
        }
        QVERIFY2(atStart.contains(QStringLiteral("Configuração: ") + Config::settingsFile()), qPrintable(atStart));
        QVERIFY2(tool.err.contains(QStringLiteral("Configuração: ") + Config::settingsFile()), qPrintable(tool.err));
        if (setup == u"garbage") {   // nothing was written into the file that is no database
            QFile f(s.path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromLatin1(f.readAll()), before);
        }
    }

    // The settings file is warned about when it holds a password that other users can read.
    void readablePasswordIsWarnedAbout_data() {
        QTest::addColumn<bool>("password");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("warned");
        QTest::newRow("password, readable by all") << true << 0644 << true;
        QTest::newRow("password, readable by the group") << true << 0640 << true;
        QTest::newRow("password, owner only") << true << 0600 << false;
        QTest::newRow("no password, readable by all") << false << 0644 << false;
    }
    void readablePasswordIsWarnedAbout() {
        QFETCH(bool, password);
        QFETCH(int, mode);
        QFETCH(bool, warned);
        TestDatabase t(true);
        REQUIRE_TEST_DATABASE(t);
        if (password) Config::write(QStringLiteral("database"), {{QStringLiteral("password"), QStringLiteral("segredo")}});
        const QString file = Config::settingsFile();
        QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (mode & 040) p |= QFileDevice::ReadGroup;
        if (mode & 004) p |= QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(file, p));

        const QString warning = Config::readablePasswordWarning();
        QCOMPARE(!warning.isEmpty(), warned);
        if (warned) {
            QVERIFY2(warning.contains(file) && warning.contains(QStringLiteral("chmod 600")), qPrintable(warning));
            QVERIFY(!warning.contains(QStringLiteral("segredo")));
        }
        // The tool says it on standard error and does its work all the same.
        const ProgramRun r = zelvoraDb({QStringLiteral("init")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.err.contains(QStringLiteral("aviso:")), warned);
        if (warned) QVERIFY(r.err.contains(warning));
    }

    // The program prints the warning at start and goes on to its login: its data modules hold the
    // database open.
    void programWarnsAndStartsAllTheSame() {
        if (TestDatabase::engine() == Engine::Postgres) QSKIP("the start over SQLite shows it; the settings file is the same");
        TestDatabase t(true);
        REQUIRE_TEST_DATABASE(t);
        Config::write(QStringLiteral("database"), {{QStringLiteral("password"), QStringLiteral("segredo")}});
        QVERIFY(QFile::setPermissions(Config::settingsFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                             QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QProcess program;
        const auto end = qScopeGuard([&] {
            program.kill();
            program.waitForFinished();
        });
        program.start(qEnvironmentVariable("ZELVORA_BUILD_DIR") + QStringLiteral("/Zelvora_Moto_Taxi_ziru"), QStringList());
        QVERIFY(program.waitForStarted());
        QString err;
        QTRY_VERIFY_WITH_TIMEOUT((err += QString::fromLocal8Bit(program.readAllStandardError())).contains(Config::readablePasswordWarning()), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(program.processId(), QFileInfo(t.settings().path).canonicalFilePath()), 20000);
        QCOMPARE(program.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
