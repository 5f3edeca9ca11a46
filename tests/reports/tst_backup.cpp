// The database backup: the copy made from the menu's screen restores (SQLite: the copy opens and
// passes the integrity check with the same rows; PostgreSQL: the dump restores with pg_restore into
// a fresh database with the same rows); it is readable by its owner only, never replaces a file
// (nor follows a link that points nowhere), and a missing or failing tool is an error naming what
// to install, with no success message and nothing left behind.
#include "database/backup.h"
#include "database/config.h"
#include "reports/ufrmbackup.h"
#include "support/gui.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {

// The first query adds the sum of the order values, so a copy with the right number of orders but
// other values still differs. COALESCE gives 0 where SUM over an empty table would be null.
const QStringList kCounts{
    QStringLiteral("SELECT COUNT(*), CAST(COALESCE(SUM(valor), 0) AS BIGINT) FROM pedido"),
    QStringLiteral("SELECT COUNT(*) FROM cliente"), QStringLiteral("SELECT COUNT(*) FROM tb_motoqueiro"),
    QStringLiteral("SELECT COUNT(*) FROM usuario"), QStringLiteral("SELECT COUNT(*) FROM tb_radio"),
    QStringLiteral("SELECT COUNT(*) FROM schema_version")};

// Gives one line per query, in the order of kCounts, its cells joined by '|'. The original and the
// restored copy are compared as these whole texts; a query that returns no row gives an empty line
// instead of an access out of range.
QString counts(Database& db) {
    QStringList out;
    for (const QString& q : kCounts) {
        QStringList cells;
        for (const QVariant& v : db.query(q).rows.value(0)) cells << v.toString();
        out << cells.join(u'|');
    }
    return out.join(u'\n');
}

// lstat describes a link itself, not the file it points to. The mask drops the file type bits, so
// the result compares directly with 0600 or 0700; -1 for a missing file equals no mode.
int modeOf(const QString& file) {
    struct stat st {};
    if (::lstat(QFile::encodeName(file).constData(), &st) != 0) return -1;
    return int(st.st_mode & 0777);
}

// System brings in links that point nowhere and Hidden the names that begin with a dot, so a
// partial file left under such a name is seen too.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden); }

} // namespace

// The fixture and its database are shared by all the tests, which run in the order declared.
// Orders that one test inserts stay for the next, so a test takes its reference counts just before
// it makes its copy.
class TestBackup : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    QTemporaryDir folder;

    Database& db() { return f->db.db(); }
    DbSettings settings() { return db().settings(); }
    // The copy restored and its rows, as text.
    QString restored(const QString& file);

private slots:
    void initTestCase();
    void cleanupTestCase() { f.reset(); }
    void init() { f->msgs.clear(); }

    void fromTheScreenTwice();
    void copyRestoresWithTheSameRows();
    void refusesAnExistingTarget_data();
    void refusesAnExistingTarget();
    void failureIsReportedAndLeavesNothing();
    void dumpToolMissingOrFailing_data();
    void dumpToolMissingOrFailing();
    void passwordNeverOnTheCommandLine();
    void oddDatabaseNameIsDumpedAsNamed_data();
    void oddDatabaseNameIsDumpedAsNamed();
};

void TestBackup::initTestCase() {
    f = std::make_unique<ProgramFixture>(true);
    REQUIRE_TEST_DATABASE(f->db);
    QVERIFY(folder.isValid());
    // The folder "copias" is not created here: the backup has to make it, and fromTheScreenTwice
    // checks the mode it gets.
    Config::write(QStringLiteral("backup"), {{QStringLiteral("folder"), folder.path() + QStringLiteral("/copias")}});
}

// A failed check or restore comes back as its error text in place of the rows, so the caller's
// comparison fails and shows the reason. An SQLite copy is opened as it is; a PostgreSQL dump
// needs a database to be restored into.
QString TestBackup::restored(const QString& file) {
    if (db().engine() == Engine::SQLite) {
        DbSettings s;
        s.engine = Engine::SQLite;
        s.path = file;
        std::unique_ptr<Database> copy = Database::open(s);
        // SQLite answers a single row "ok" for a sound file, and otherwise rows that describe the
        // problems, of which the first is reported.
        const QString check = copy->query(QStringLiteral("PRAGMA integrity_check")).rows.value(0).value(0).toString();
        if (check != u"ok") return QStringLiteral("integrity_check: ") + check;
        return counts(*copy);
    }
    // A fresh database of the same cluster, restored with pg_restore, then dropped.
    DbSettings admin = settings();
    // The name goes into the SQL unquoted but to pg_restore and Database::open as written, so it
    // must be a plain identifier in small letters.
    const QString name = admin.name + QStringLiteral("_restaurado");
    // A database cannot be dropped by a connection to itself, so the commands go through the
    // cluster's "postgres" database.
    admin.name = QStringLiteral("postgres");
    std::unique_ptr<Database> server = Database::open(admin);
    // A restore that fails returns before the drop at the end; this one clears what such a run
    // left.
    server->exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
    server->exec(QStringLiteral("CREATE DATABASE %1").arg(name));
    QProcess restore;
    // The password travels in PGPASSWORD, which pg_restore reads just as pg_dump does.
    restore.setProcessEnvironment(DatabaseBackup::pgDumpEnvironment(settings()));
    // Without --exit-on-error pg_restore would carry on after a failed statement. --no-owner gives
    // the objects to the connecting user.
    QStringList args{QStringLiteral("--no-owner"), QStringLiteral("--exit-on-error"), QStringLiteral("--port=%1").arg(admin.port),
                     QStringLiteral("--username=") + admin.user, QStringLiteral("--dbname=") + name, file};
    // With no host option the client falls back on its default connection, as an empty host
    // setting means here.
    if (!admin.host.isEmpty()) args.prepend(QStringLiteral("--host=") + admin.host);
    restore.start(QStringLiteral("pg_restore"), args);
    if (!restore.waitForFinished(120000) || restore.exitCode() != 0)
        return QStringLiteral("pg_restore: ") + QString::fromLocal8Bit(restore.readAllStandardError());
    // The rows outlive the block below, which closes the connection to the restored database:
    // PostgreSQL refuses to drop a database that still has sessions.
    QString rows;
    {
        DbSettings s = settings();
        s.name = name;
        std::unique_ptr<Database> copy = Database::open(s);
        rows = counts(*copy);
    }
    server->exec(QStringLiteral("DROP DATABASE %1").arg(name));
    return rows;
}

// The folder is removed first, so the two files counted at the end are those of the two clicks.
void TestBackup::fromTheScreenTwice() {
    const QString copias = folder.path() + QStringLiteral("/copias");
    QDir(copias).removeRecursively();
    Tfrmbackup w;
    w.createForm();
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Backup "));
    QStringList written;
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(w.btnbackup, Qt::LeftButton);
        QVERIFY(!w.emAndamento());
        // The messages are not cleared between the clicks: one is expected after the first and two
        // after the second, which also shows that no other message came up.
        QCOMPARE(f->msgs.texts(), QStringList(i + 1, QStringLiteral("Backup realizado com sucesso")));
        QVERIFY(QFileInfo(w.ultimoArquivo()).isFile());
        written << w.ultimoArquivo();
    }
    // Two copies, side by side, each named after the database with the date and time.
    QCOMPARE(filesIn(copias).size(), 2);
    QVERIFY(written[0] != written[1]);
    // A name ends in date and time, as in "-20300102-030405.db"; the optional "-2" leaves room for
    // a second copy made within the same second.
    const QRegularExpression name(QStringLiteral("-\\d{8}-\\d{6}(-\\d+)?\\.(db|dump)$"));
    for (const QString& file : written) {
        QVERIFY2(name.match(file).hasMatch(), qPrintable(file));
        QCOMPARE(QFileInfo(file).absolutePath(), QFileInfo(copias).absoluteFilePath());
        QCOMPARE(modeOf(file), 0600);
    }
    QCOMPARE(modeOf(copias), 0700);
}

void TestBackup::copyRestoresWithTheSameRows() {
    // Rows written after the copy are not in it; those before are.
    db().exec(QStringLiteral("INSERT INTO pedido (telefone, valor) VALUES (12345678, 777)"));
    // Taken between the two inserts: the sum holds the 777 and not the 888. A copy that still
    // followed the live database would show one order more.
    const QString before = counts(db());
    DatabaseBackup backup(settings());
    QVERIFY2(backup.run(), qPrintable(backup.errorText()));
    db().exec(QStringLiteral("INSERT INTO pedido (telefone, valor) VALUES (12345679, 888)"));
    QCOMPARE(modeOf(backup.file()), 0600);
    QCOMPARE(restored(backup.file()), before);
}

void TestBackup::refusesAnExistingTarget_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file") << "file";
    QTest::newRow("an empty file") << "empty";
    // QFile::exists follows links and says that this one does not exist, so a check by it alone
    // would let the copy be written where the link points.
    QTest::newRow("a link that points nowhere") << "dangling";
    QTest::newRow("a link to a file") << "link";
}

// The target is the name given to the backup. For "link" the content lies in the other file, and
// for "dangling" that other file is not created at all.
void TestBackup::refusesAnExistingTarget() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("copia.bak"));
    const QString pointed = dir.filePath(QStringLiteral("elsewhere"));
    if (kind == u"file" || kind == u"empty" || kind == u"link") {
        QFile out(kind == u"link" ? pointed : target);
        QVERIFY(out.open(QIODevice::WriteOnly));
        if (kind != u"empty") out.write("keep me");
    }
    if (kind == u"dangling" || kind == u"link") QVERIFY(QFile::link(pointed, target));
    DatabaseBackup backup(settings());
    backup.setTarget(target);
    QVERIFY(!backup.run());
    // The text is checked so that a failure for another reason does not pass as the refusal.
    QVERIFY2(backup.errorText().contains(QStringLiteral("já existe")), qPrintable(backup.errorText()));
    // Nothing was written: neither the name nor where the link points.
    if (kind == u"dangling") {
        QVERIFY(!QFileInfo::exists(pointed));
        QVERIFY(QFileInfo(target).isSymLink());
    } else {
        QFile in(kind == u"link" ? pointed : target);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), kind == u"empty" ? QByteArray() : QByteArray("keep me"));
    }
}

// A backup that cannot be made ends in the error box, without the success message.
void TestBackup::failureIsReportedAndLeavesNothing() {
    QTemporaryDir dir;
    // A plain file stands where a parent folder is needed, so creating "copias" under it fails
    // whatever the user's permissions, root's included.
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Config::write(QStringLiteral("backup"), {{QStringLiteral("folder"), blocker.fileName() + QStringLiteral("/copias")}});
    Tfrmbackup w;
    w.createForm();
    w.show();
    QTest::mouseClick(w.btnbackup, Qt::LeftButton);
    // Put back before the checks, because a failed check returns at once and would leave the later
    // tests with the unusable folder.
    Config::write(QStringLiteral("backup"), {{QStringLiteral("folder"), folder.path() + QStringLiteral("/copias")}});
    QCOMPARE(f->msgs.count(), 1);
    QVERIFY(f->msgs.last().kind == Msg::Kind::Error);
    QVERIFY2(f->msgs.last().text.contains(QStringLiteral("pasta de backup")), qPrintable(f->msgs.last().text));
    QVERIFY(w.ultimoArquivo().isEmpty());
    QVERIFY(w.btnbackup->isEnabled());
}

void TestBackup::dumpToolMissingOrFailing_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("said");
    // The first program cannot be started at all, and the error names the package that brings it;
    // the second starts and ends with code 1, which the error quotes.
    QTest::newRow("missing") << "/nonexistent/bin/pg_dump" << "postgresql-client";
    QTest::newRow("failing") << "/bin/false" << "falhou (código 1)";
}

void TestBackup::dumpToolMissingOrFailing() {
    if (db().engine() != Engine::Postgres) QSKIP("the dump tool serves PostgreSQL");
    QFETCH(QString, program);
    QFETCH(QString, said);
    QTemporaryDir dir;
    DatabaseBackup backup(settings());
    backup.setTarget(dir.filePath(QStringLiteral("copia.dump")));
    backup.setPgDumpProgram(program);
    QVERIFY(!backup.run());
    QVERIFY2(backup.errorText().contains(said), qPrintable(backup.errorText()));
    QVERIFY(backup.file().isEmpty());
    // The listing includes hidden files, so a partial dump under a temporary name would fail here
    // as well.
    QCOMPARE(filesIn(dir.path()), QStringList());
}

// Works on the argument and environment builders alone, with no server, and so runs for both
// engines.
void TestBackup::passwordNeverOnTheCommandLine() {
    DbSettings s;
    s.engine = Engine::Postgres;
    s.host = QStringLiteral("db.example.lan");
    s.port = 5433;
    s.name = QStringLiteral("VUVEZODO");
    s.user = QStringLiteral("sa");
    s.password = QStringLiteral("s3cr3t; rm -rf /");
    const QStringList args = DatabaseBackup::pgDumpArguments(s, QStringLiteral("/tmp/x.dump"));
    // --no-password keeps pg_dump from waiting at a prompt. The database goes as a quoted
    // dbname='...' setting, which also keeps its capitals.
    QCOMPARE(args, (QStringList{"--host=db.example.lan", "--port=5433", "--username=sa", "--no-password", "--format=custom",
                                "--file=/tmp/x.dump", "--dbname=dbname='VUVEZODO'"}));
    for (const QString& a : args) QVERIFY(!a.contains(QStringLiteral("s3cr3t")));
    QCOMPARE(DatabaseBackup::pgDumpEnvironment(s).value(QStringLiteral("PGPASSWORD")), s.password);
    // With no password the variable is absent, not set to an empty text.
    s.password.clear();
    QVERIFY(!DatabaseBackup::pgDumpEnvironment(s).contains(QStringLiteral("PGPASSWORD")));
}

// A database name is a name to the dump tool too, whatever it holds: never a connection string
// that names other settings or another server.
void TestBackup::oddDatabaseNameIsDumpedAsNamed_data() {
    QTest::addColumn<QString>("pattern");   // %1: the test database's own name
    QTest::newRow("an equals sign and a blank") << "%1 firma=1 centro";
    QTest::newRow("a connection address") << "postgresql://elsewhere.invalid/%1";
    QTest::newRow("quote and backslash") << "%1 d'agua \\ x";
}

void TestBackup::oddDatabaseNameIsDumpedAsNamed() {
    if (db().engine() != Engine::Postgres) QSKIP("the dump tool serves PostgreSQL");
    QFETCH(QString, pattern);
    DbSettings s = settings();
    s.name = pattern.arg(s.name);
    DbSettings admin = settings();
    admin.name = QStringLiteral("postgres");
    std::unique_ptr<Database> server = Database::open(admin);
    // Double quotes let SQL take blanks, slashes and the single quote as part of the name. None of
    // the patterns holds a double quote, which would have to be doubled.
    const QString quoted = u'"' + s.name + u'"';
    server->exec(QStringLiteral("DROP DATABASE IF EXISTS ") + quoted);
    server->exec(QStringLiteral("CREATE DATABASE ") + quoted);
    QString listed;
    {
        // The table marks this database in the dump's list. The block closes the connection, which
        // would otherwise block the drop further down.
        std::unique_ptr<Database> odd = Database::open(s);
        odd->exec(QStringLiteral("CREATE TABLE marca (x INTEGER)"));
    }
    QTemporaryDir dir;
    DatabaseBackup backup(s);
    backup.setTarget(dir.filePath(QStringLiteral("copia.dump")));
    // The result is kept and checked after the database is dropped, since a failed check here
    // would return and leave it in the cluster.
    const bool ok = backup.run();
    if (ok) {
        QProcess list;
        // --list reads the archive's table of contents and needs no server.
        list.start(QStringLiteral("pg_restore"), {QStringLiteral("--list"), backup.file()});
        if (list.waitForFinished(60000)) listed = QString::fromLocal8Bit(list.readAllStandardOutput());
    }
    server->exec(QStringLiteral("DROP DATABASE ") + quoted);
    QVERIFY2(ok, qPrintable(backup.errorText()));
    // The line break closes the comparison, so a longer name that merely begins alike does not
    // pass.
    QVERIFY2(listed.contains(QStringLiteral("dbname: ") + s.name + u'\n'), qPrintable(listed));
    QVERIFY2(listed.contains(QStringLiteral("TABLE public marca")), qPrintable(listed));
}

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
