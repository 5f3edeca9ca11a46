// zelvora-db: init (twice), add-operator, load-sample, and the program's start on an unprepared
// database, on a newer one and with a driver it does not know.
#include "core/datamodules.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/logincheck.h"
#include "database/config.h"
#include "database/schema.h"
#include "support/programs.h"
#include "support/testdb.h"
#include <QProcess>
#include <QtTest>

namespace {
using Run = ProgramRun;
// A result without rows gives 0, the same as a count of 0, because value(0) falls back to a
// default-constructed item. A test that needs real rows therefore also checks that the number is
// above 0.
int scalar(Database& db, const QString& sql) { return db.query(sql).rows.value(0).value(0).toInt(); }

// The level is fixed at 2 and the login is passed on untouched, blanks included. The password is
// not an argument: callers hand it to zelvoraDb as standard input.
QStringList addOperatorArgs(const QString& login, const QString& name = QStringLiteral("Maria Souza")) {
    return {QStringLiteral("add-operator"), QStringLiteral("--login"), login, QStringLiteral("--name"), name,
            QStringLiteral("--level"), QStringLiteral("2")};
}

// The data modules created as at start-up; the message of the refusal, empty when they were.
QString programStart() {
    // On success the modules are destroyed again, so the next caller starts without any. When
    // createAll throws, destroyAll is skipped, and newerSchemaIsRefused checks through DM that
    // nothing was left behind. Only Exception becomes a message; anything else reaches the test
    // framework.
    try {
        DataModules::createAll();
        DataModules::destroyAll();
        return {};
    } catch (const Exception& e) {
        return e.message();
    }
}
}

// Each test makes its own TestDatabase, runs zelvora-db with arguments and standard input, and
// then judges the exit code, the two output texts and the rows read through t.db().
// TestDatabase(false) gives a database without the schema and TestDatabase(true) one that has it.
// Where a function has a _data partner, Qt Test runs it once for each row, with a new database
// each time. The start of the program itself is tried in this process by creating the data
// modules, which must be destroyed again before the next test.
class TestAdminTool : public QObject {
    Q_OBJECT
private slots:
    void initThenInitAgainChangesNothing() {
        TestDatabase t(false);
        REQUIRE_TEST_DATABASE(t);
        Run r = zelvoraDb({QStringLiteral("init")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(Schema::currentVersion(t.db()), Schema::latestVersion());
        // Both counts are taken after the first init and compared after the second. An init that
        // inserted its fixed rows or its version rows again would raise them.
        const int fixedRows = scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM categoria_telefone"));
        const int versions = scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM schema_version"));
        // Without this check, an empty schema_version would let the later comparison pass as 0
        // equal to 0.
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
        // The login was given as "maria" and must be stored in capitals, which is why "Maria" and
        // "maria" both find it below.
        QCOMPARE(rs.value(0, "usuario").toString(), QStringLiteral("MARIA"));
        QCOMPARE(rs.value(0, "acesso").toString(), QStringLiteral("2"));
        // The comparison ignores case because the login accepts "noite24" for a password entered
        // as "Noite24", so the password in either form would give it away.
        QVERIFY(!rs.value(0, "senha").toString().contains(QStringLiteral("NOITE24"), Qt::CaseInsensitive));
        // This prefix is how an encoded Argon2id hash begins; the parameters, salt and hash follow
        // it in the same string.
        QVERIFY(rs.value(0, "senha").toString().startsWith(QStringLiteral("$argon2id$")));

        // The results are kept in variables and checked only after destroyAll. A failing QVERIFY
        // leaves the function at once, and the modules would then still exist when the next test
        // starts.
        DataModules::createAll();
        const bool right = ConfereLogin(QStringLiteral("Maria"), QStringLiteral("noite24"));
        const bool wrong = ConfereLogin(QStringLiteral("maria"), QStringLiteral("noite25"));
        DataModules::destroyAll();
        QVERIFY(right);
        QVERIFY(!wrong);

        // The same login again is refused.
        r = zelvoraDb({QStringLiteral("add-operator"), QStringLiteral("--login"), QStringLiteral("MARIA"),
                       QStringLiteral("--name"), QStringLiteral("Outra"), QStringLiteral("--level"), QStringLiteral("1")}, "x\n");
        // The login is sent in capitals this time, with another name, level and password, so only
        // the login can be the reason for the refusal.
        QVERIFY(r.code != 0);
        QVERIFY(r.err.contains(QStringLiteral("MARIA")));
    }

    void refusals_data() {
        QTest::addColumn<bool>("initialised");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        // The valid beginning shared by the operator rows. Each row adds its own level, so it
        // differs from an accepted command only in what it tests.
        const QStringList op{QStringLiteral("add-operator"), QStringLiteral("--login"), QStringLiteral("a"), QStringLiteral("--name"), QStringLiteral("A")};
        QTest::newRow("level out of range") << true << (op + QStringList{QStringLiteral("--level"), QStringLiteral("4")}) << QByteArray("pw\n") << "1, 2 ou 3";
        // The input is a lone line end: a password line does arrive, but it is empty. The level is
        // valid, so the password is the only thing left to refuse.
        QTest::newRow("empty password") << true << (op + QStringList{QStringLiteral("--level"), QStringLiteral("1")}) << QByteArray("\n") << "senha";
        // Arguments and password are both acceptable here, so the refusal can come only from the
        // missing schema, and the message must name the command that creates it.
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
        // Without the schema there is no table usuario to count, so this check is limited to the
        // prepared databases.
        if (initialised) QCOMPARE(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM usuario")), 0);
    }

    // A command line the tool does not understand is refused before anything is read, opened or
    // stored: exit code 2, a message naming what is wrong, and the usage.
    void commandLineErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QStringList op{QStringLiteral("add-operator"), QStringLiteral("--login"), QStringLiteral("a"), QStringLiteral("--name"), QStringLiteral("A")};
        QTest::newRow("unknown option") << (op + QStringList{QStringLiteral("--levl"), QStringLiteral("1")}) << "a opção --levl não existe";
        // With the value attached by an equals sign, the message must still name the option alone:
        // "--levl", not "--levl=1".
        QTest::newRow("unknown option with a value") << (op + QStringList{QStringLiteral("--levl=1")}) << "a opção --levl não existe";
        QTest::newRow("unknown short option") << QStringList{QStringLiteral("init"), QStringLiteral("-f")} << "a opção -f não existe";
        QTest::newRow("missing value") << (op + QStringList{QStringLiteral("--level")}) << "falta o valor da opção --level";
        // --host is a real option, but of configure-postgres. The message must therefore say that
        // load-sample does not have it, not that it does not exist.
        QTest::newRow("option of another command") << QStringList{QStringLiteral("load-sample"), QStringLiteral("--host"), QStringLiteral("db.lan")}
                                                   << "o comando load-sample não tem a opção --host";
        // The values 1 and 3 are both valid levels. The command is refused instead of letting the
        // first or the last one win.
        QTest::newRow("option given twice") << (op + QStringList{QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--level"), QStringLiteral("3")})
                                            << "a opção --level foi dada mais de uma vez";
        QTest::newRow("argument too many") << QStringList{QStringLiteral("init"), QStringLiteral("now")} << "o comando init não recebe o argumento now";
        QTest::newRow("no command") << QStringList() << "informe o comando";
        QTest::newRow("unknown command") << QStringList{QStringLiteral("drop-all")} << "o comando drop-all não existe";
    }
    void commandLineErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // The database is prepared on purpose: a command that got past the argument check would
        // find its tables, and its rows would show in the counts below.
        TestDatabase t(true);
        REQUIRE_TEST_DATABASE(t);
        // A password is supplied for every row, so an add-operator accepted by mistake would not
        // stop merely because its input was empty.
        const Run r = zelvoraDb(args, "pw\n");
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("uso: zelvora-db")), qPrintable(r.err));
        QCOMPARE(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM usuario")), 0);
        // load-sample fills this table, so a count of 0 shows that its row with the wrong option
        // loaded nothing.
        QCOMPARE(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM tb_motoqueiro")), 0);
    }

    // --help lists every command and option on standard output and does nothing else: no password
    // is read, no settings or database file is made.
    void helpListsTheCommandsAndDoesNothing_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")};
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")};
        // The command is incomplete here, with neither name nor level. Help must win over those
        // errors and still end with code 0.
        QTest::newRow("after a command") << QStringList{QStringLiteral("add-operator"), QStringLiteral("--login"), QStringLiteral("ana"),
                                                        QStringLiteral("--help")};
    }
    void helpListsTheCommandsAndDoesNothing() {
        QFETCH(QStringList, args);
        TestDatabase t(false);
        REQUIRE_TEST_DATABASE(t);
        // A file that cannot be opened gives an empty array, so the comparison also works when
        // there are no settings before the run.
        const auto settings = [] {
            QFile f(Config::settingsFile());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = settings();
        const Run r = zelvoraDb(args, "segredo\n");
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        // This list is kept by hand: a command or option added to the tool is checked in the help
        // only once its word is added here.
        for (const char* word : {"init", "add-operator", "ensure-operator", "load-sample", "configure-postgres", "--login", "--name",
                                 "--level", "--host", "--port", "--user", "--help"})
            QVERIFY2(r.out.contains(QLatin1String(word)), qPrintable(QLatin1String(word) + QStringLiteral(" missing in:\n") + r.out));
        QCOMPARE(settings(), before);
        QVERIFY(!QFileInfo::exists(Config::defaultDatabasePath()));
        // Version 0 means that the database still has no schema.
        QCOMPARE(Schema::currentVersion(t.db()), 0);
    }

    void loadSampleOnceOnly() {
        TestDatabase t(true);
        REQUIRE_TEST_DATABASE(t);
        Run r = zelvoraDb({QStringLiteral("load-sample")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const int riders = scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM tb_motoqueiro"));
        // The sample must really have brought riders; otherwise the unchanged count after the
        // second run would prove nothing.
        QVERIFY(riders > 0);
        QVERIFY(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM cliente")) > 0);
        // The second run must fail as a whole: an error code, and the same number of riders as
        // after the first.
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
        // The mask joins the read and write bits of group and others, so a single one of them set
        // makes the test fail.
        QVERIFY(!(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        QVERIFY(!r.out.contains(QStringLiteral("segredo")) && !r.err.contains(QStringLiteral("segredo")));
        // The settings are read back through the program's own reader. This also shows that the
        // line end after "segredo" did not become part of the password.
        const DbSettings s = Config::databaseSettings();
        QVERIFY(s.engine == Engine::Postgres);
        QCOMPARE(s.host, QStringLiteral("db.lan"));
        QCOMPARE(s.password, QStringLiteral("segredo"));
    }

    // The login is checked against its column before anything is stored, on both engines, and it
    // is stored as the login dialog compares it: in capitals, with its blanks.
    void addOperatorLoginLength_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("name");
        // This column chooses the branch in the test: with text, the login must be stored exactly
        // so; when empty, the command must fail with the message of the next column.
        QTest::addColumn<QString>("stored");   // empty: refused
        QTest::addColumn<QString>("message");
        QTest::newRow("20 characters") << "abcdefghij0123456789" << "Maria" << "ABCDEFGHIJ0123456789" << "";
        QTest::newRow("21 characters") << "abcdefghij0123456789x" << "Maria" << "" << "21 caracteres; o máximo é 20";
        // These 20 letters take 40 bytes in UTF-8, so a limit counted in bytes would refuse them.
        // They are also stored unchanged, small letters included: the capitals apply to a to z
        // only.
        QTest::newRow("20 accented letters: characters, not bytes") << "ãéíóúçâêôõàüÃÉÍÓÚÇÂÊ" << "Maria"
                                                                    << "ãéíóúçâêôõàüÃÉÍÓÚÇÂÊ" << "";
        QTest::newRow("blanks are kept") << " maria " << "Maria" << " MARIA " << "";
        // Five letters and 16 blanks make 21 characters. Trimming before the check would let this
        // login through as "maria".
        QTest::newRow("blanks count") << "maria                " << "Maria" << "" << "21 caracteres; o máximo é 20";
        QTest::newRow("name of 101 characters") << "maria" << QString(101, u'M') << "" << "101 caracteres; o máximo é 100";
    }
    void addOperatorLoginLength() {
        QFETCH(QString, login);
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        TestDatabase t(true);
        REQUIRE_TEST_DATABASE(t);
        const Run r = zelvoraDb(addOperatorArgs(login, name), "Noite24\n");
        if (stored.isEmpty()) {
            QVERIFY(r.code != 0);
            QVERIFY2(r.err.contains(message), qPrintable(r.err));
            QCOMPARE(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM usuario")), 0);
            return;
        }
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const ResultSet rs = t.db().query(QStringLiteral("SELECT usuario FROM usuario"));
        QCOMPARE(rs.rows.size(), 1);
        QCOMPARE(rs.value(0, "usuario").toString(), stored);
        DataModules::createAll();
        const bool asStored = ConfereLogin(login, QStringLiteral("noite24"));
        // This is tried only for a login with blanks at its ends. For " maria " the login "maria"
        // must fail; for the other rows the value is simply false and the check below passes.
        const bool trimmed = login.trimmed() != login && ConfereLogin(login.trimmed(), QStringLiteral("noite24"));
        DataModules::destroyAll();
        QVERIFY(asStored);
        QVERIFY(!trimmed);
    }

    // A schema newer than the program's (a newer program's database) is refused by the program and
    // by every command of the tool, and nothing is written into it.
    void newerSchemaIsRefused_data() {
        QTest::addColumn<QStringList>("args");   // empty: the program's start
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("program") << QStringList() << QByteArray();
        QTest::newRow("init") << QStringList{QStringLiteral("init")} << QByteArray();
        QTest::newRow("add-operator") << addOperatorArgs(QStringLiteral("maria")) << QByteArray("pw\n");
        // No options are given, so the tool gets its answers from standard input. They are
        // complete, which leaves the schema as the reason for the refusal.
        QTest::newRow("ensure-operator") << QStringList{QStringLiteral("ensure-operator")} << QByteArray("ana\nAna\npw\npw\n");
        QTest::newRow("load-sample") << QStringList{QStringLiteral("load-sample")} << QByteArray();
    }
    void newerSchemaIsRefused() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        TestDatabase t(true);
        REQUIRE_TEST_DATABASE(t);
        // One above the latest version is the smallest that counts as newer. Only the version row
        // is added; the tables remain those this program knows.
        const int newer = Schema::latestVersion() + 1;
        t.db().exec(QStringLiteral("INSERT INTO schema_version (version, applied_at) VALUES (:v, '2031-01-01 00:00:00')"),
                    {{QStringLiteral("v"), newer}});
        // Taken after the insert, so the extra row is included and any version row written by init
        // would show as a difference.
        const QString before = QString::number(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM schema_version")));
        QString message;
        if (args.isEmpty()) {
            message = programStart();
            // A refused start must leave no data module behind, since programStart does not call
            // destroyAll after an exception.
            QVERIFY(!DM);
        } else {
            const Run r = zelvoraDb(args, input);
            QVERIFY(r.code != 0);
            message = r.err;
        }
        // The first arg fills %1 with the database's version and the second fills %2 with the
        // program's. If the latest version were 7, the text would name 8 as newer than 7.
        QVERIFY2(message.contains(QStringLiteral("versão %1 do esquema, mais nova que a versão %2").arg(newer).arg(newer - 1)),
                 qPrintable(message));
        QCOMPARE(QString::number(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM schema_version"))), before);
        QCOMPARE(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM usuario")), 0);
        QCOMPARE(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM tb_motoqueiro")), 0);
    }

    // A driver the settings do not document (a misspelt one above all) is refused by the program
    // and by the tool, naming the settings file, the value and the values allowed; no database
    // file is made in its place.
    void unknownDriverIsRefused_data() {
        QTest::addColumn<QString>("driver");
        QTest::newRow("misspelt") << "postgress";
        QTest::newRow("undocumented alias") << "postgresql";
        QTest::newRow("short name") << "pg";
        QTest::newRow("another engine") << "mysql";
        // A driver key without a value is refused like a wrong one and does not fall back to
        // SQLite.
        QTest::newRow("empty") << "";
    }
    void unknownDriverIsRefused() {
        QFETCH(QString, driver);
        TestDatabase t(false);
        REQUIRE_TEST_DATABASE(t);
        writeSettings({QStringLiteral("driver=") + driver, QStringLiteral("host=db.lan"), QStringLiteral("name=VUVEZODO")});
        const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        // With an empty path the check at the end would pass whatever the programs did, because a
        // file with no name never exists.
        QVERIFY(!dataHome.isEmpty());
        // Each piece must appear in the message. For the empty driver the middle one reads
        // "driver= no grupo [database]".
        const QStringList expected{Config::settingsFile(), QStringLiteral("driver=") + driver + QStringLiteral(" no grupo [database]"),
                                   QStringLiteral("sqlite e postgres")};

        const QString refusal = programStart();
        for (const QString& e : expected) QVERIFY2(refusal.contains(e), qPrintable(refusal));
        for (const QString& cmd : {QStringLiteral("init"), QStringLiteral("load-sample")}) {
            const Run r = zelvoraDb({cmd});
            QVERIFY(r.code != 0);
            for (const QString& e : expected) QVERIFY2(r.err.contains(e), qPrintable(r.err));
        }
        // The whole data folder must be absent, which also rules out a database file under any
        // name inside it.
        QVERIFY2(!QFileInfo::exists(dataHome), qPrintable(dataHome));
    }

    // The database file made by init, and its journal files, are readable by their owner only.
    void newDatabaseFileIsOwnerOnly() {
        if (TestDatabase::engine() == Engine::Postgres) QSKIP("the PostgreSQL files are the server's");
        TestDatabase t(false);
        REQUIRE_TEST_DATABASE(t);
        // Nothing in this test makes the folder "nova", so init has to cope with a path whose last
        // folder is missing. This file is separate from the database behind t.db().
        const QString path = t.folder() + QStringLiteral("/nova/zelvora.db");
        writeSettings({QStringLiteral("driver=sqlite"), QStringLiteral("path=") + path});
        const Run r = zelvoraDb({QStringLiteral("init")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // The journal files exist while a connection is open.
        DbSettings s;
        s.path = path;
        auto db = Database::open(s);
        // In WAL mode SQLite creates the -wal and -shm files when the database is used and removes
        // them when the last connection closes cleanly. So db has to stay open until the loop is
        // done.
        db->query(QStringLiteral("SELECT COUNT(*) FROM usuario"));
        int checked = 0;
        for (const QString& f : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
            if (!QFileInfo::exists(f)) continue;
            ++checked;
            const QFileDevice::Permissions p = QFile::permissions(f);
            QVERIFY2(p & QFileDevice::ReadOwner, qPrintable(f));
            QVERIFY2(!(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)),
                     qPrintable(f));
        }
        // The loop skips files that do not exist. Requiring 3 keeps the test from passing when a
        // journal file was missing and its permissions were never looked at.
        QCOMPARE(checked, 3);
    }

    void programRefusesAnUnpreparedDatabase() {
        TestDatabase t(false);
        REQUIRE_TEST_DATABASE(t);
        try {
            DataModules::createAll();
            // Reached only if the creation wrongly succeeded. The modules are removed before the
            // failure is reported, so they do not disturb later tests.
            DataModules::destroyAll();
            QFAIL("the data modules were created on a database without schema");
        } catch (const Exception& e) {
            QVERIFY2(e.message().contains(QStringLiteral("zelvora-db init")), qPrintable(e.message()));
        }
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestAdminTool)
#include "tst_admintool.moc"
