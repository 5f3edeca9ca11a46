/*
 * Builds benchmark databases in two steps: the program's own layer creates the schema and sample
 * data, then a raw Qt SQL connection loads rows in bulk inside one transaction. That connection
 * has one fixed name, so a load must be closed by finish() or finishKept() before another begins.
 * Insert objects buffer rows for it and have to be flushed before the commit. For kept databases,
 * a marker table committed with the rows lets ready() tell a complete build from an interrupted
 * one.
 */
#include "support/bulkload.h"
#include "core/datamodules.h"
#include "database/config.h"
#include "database/database.h"
#include "database/schema.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace BulkLoad {

namespace {
const QString kConnection = QStringLiteral("bench_generator");
// The table that says a kept database was built to the end.
const QString kBuiltMark = QStringLiteral("bench_built");

// qFatal ends the program, so a failed statement never leaves a benchmark running on a
// half-prepared database.
void run(const QSqlDatabase& c, const QString& sql) {
    QSqlQuery q(c);
    if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

// The schema and the sample data, through the program's own layer.
void prepareSchema(const DbSettings& settings) {
    auto schemaDb = Database::open(settings);
    Schema::migrate(*schemaDb);
    Schema::loadSample(*schemaDb);
}

QSqlDatabase rawConnection(const DbSettings& s) {
    QSqlDatabase c;
    if (s.engine == Engine::SQLite) {
        c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        c.setDatabaseName(s.path);
    } else {
        c = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kConnection);
        c.setHostName(s.host);
        c.setPort(s.port);
        c.setUserName(s.user);
        c.setDatabaseName(s.name);
    }
    if (!c.open()) qFatal("open: %s", qPrintable(c.lastError().text()));
    if (s.engine == Engine::SQLite) {
        run(c, QStringLiteral("PRAGMA synchronous=OFF"));
        run(c, QStringLiteral("PRAGMA journal_mode=MEMORY"));
    }
    c.transaction();
    return c;
}

void closeRaw(QSqlDatabase& connection) {
    connection.close();
    // Qt warns if a connection is removed while handles to it exist, so the caller's handle is
    // reset first. An Insert holds its own copy and should be destroyed before this runs.
    connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(kConnection);
}

// PostgreSQL cannot create or drop a database from a connection to that same database, so the same
// server and user are kept and only the name changes.
DbSettings serverAdmin(const DbSettings& s) {
    DbSettings admin = s;
    admin.name = QStringLiteral("postgres");
    return admin;
}
} // namespace

QSqlDatabase begin(const QString& path) {
    DbSettings s;
    s.engine = Engine::SQLite;
    s.path = path;
    prepareSchema(s);
    return rawConnection(s);
}

void finish(QSqlDatabase& connection) {
    connection.commit();
    run(connection, QStringLiteral("ANALYZE"));
    closeRaw(connection);
}

void openProgramOn(const QString& path) {
    Config::write(QStringLiteral("database"), {{QStringLiteral("driver"), QStringLiteral("sqlite")},
                                               {QStringLiteral("path"), path}});
    DataModules::createAll();
}

// ------------------------------------------------------------------ kept databases

Options takeOptions(int& argc, char** argv) {
    Options o;
    // Arguments to keep are shifted down in place, starting after the program name. With "prog
    // --engine=postgres --x", "--x" moves to index 1 and argc becomes 2. A repeated option takes
    // its last value.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--engine=", 9) == 0) o.engine = QString::fromLocal8Bit(arg + 9);
        else if (std::strncmp(arg, "--cache=", 8) == 0) o.cache = QString::fromLocal8Bit(arg + 8);
        else argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    if (o.engine != u"sqlite" && o.engine != u"postgres") {
        std::fprintf(stderr, "--engine: sqlite or postgres\n");
        std::exit(2);
    }
    return o;
}

DbSettings settingsFor(const Options& options, const QString& key) {
    DbSettings s;
    if (options.engine == u"postgres") {
        s.engine = Engine::Postgres;
        s.host = qEnvironmentVariable("ZELVORA_BENCH_PG_HOST");
        s.port = qEnvironmentVariable("ZELVORA_BENCH_PG_PORT", QStringLiteral("5432")).toInt();
        s.user = qEnvironmentVariable("ZELVORA_BENCH_PG_USER", QStringLiteral("zelvora"));
        // The name goes unquoted into CREATE DATABASE, which takes no bound parameters. PostgreSQL
        // folds unquoted names to lower case while the datname lookup is exact, so key must be a
        // plain lower-case identifier.
        s.name = QStringLiteral("zelvora_bench_") + key;
        auto server = Database::open(serverAdmin(s));
        if (server->query(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n"), {{"n", s.name}}).rows.isEmpty())
            server->execScript(QStringLiteral("CREATE DATABASE %1;").arg(s.name));
    } else {
        const QString folder = options.cache.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/cache")
                                                       : options.cache;
        QDir().mkpath(folder);
        s.engine = Engine::SQLite;
        s.path = QDir(folder).filePath(key + QStringLiteral(".db"));
    }
    return s;
}

bool ready(const DbSettings& settings) {
    // Opening a missing SQLite file normally creates an empty one, so existence is checked first.
    if (settings.engine == Engine::SQLite && !QFile::exists(settings.path)) return false;
    auto d = Database::open(settings);
    try {
        // Only the marker table's existence matters; its row count is ignored, and a failed query
        // means the database must be built again.
        d->query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(kBuiltMark));
    } catch (const EDatabaseError&) {
        return false;
    }
    // Statistics are renewed only when migrate() returns more than zero; otherwise those from
    // finishKept() stay.
    if (Schema::migrate(*d) > 0) d->exec(QStringLiteral("ANALYZE"));
    return true;
}

QSqlDatabase begin(const DbSettings& settings) {
    // Whatever an unfinished run left is thrown away: the database is built from nothing.
    if (settings.engine == Engine::SQLite) {
        QFile::remove(settings.path);
    } else {
        // PostgreSQL refuses DROP and CREATE DATABASE inside a transaction block, so each is sent
        // in its own call.
        auto server = Database::open(serverAdmin(settings));
        server->execScript(QStringLiteral("DROP DATABASE IF EXISTS %1;").arg(settings.name));
        server->execScript(QStringLiteral("CREATE DATABASE %1;").arg(settings.name));
    }
    prepareSchema(settings);
    return rawConnection(settings);
}

void finishKept(QSqlDatabase& connection) {
    // Created in the same transaction as the rows, so a run that stops before the commit leaves no
    // marker.
    run(connection, QStringLiteral("CREATE TABLE %1 (built_at VARCHAR(19))").arg(kBuiltMark));
    connection.commit();
    const bool postgres = connection.driverName() == u"QPSQL";
    // PostgreSQL does not allow VACUUM in a transaction, hence its place after the commit.
    run(connection, postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
    closeRaw(connection);
}

void openProgramOn(const DbSettings& s) {
    if (s.engine == Engine::SQLite) {
        openProgramOn(s.path);
        return;
    }
    Config::write(QStringLiteral("database"), {{QStringLiteral("driver"), QStringLiteral("postgres")},
                                               {QStringLiteral("host"), s.host},
                                               {QStringLiteral("port"), s.port},
                                               {QStringLiteral("name"), s.name},
                                               {QStringLiteral("user"), s.user}});
    DataModules::createAll();
}

// ------------------------------------------------------------------ Insert

Insert::Insert(const QSqlDatabase& connection, const QString& table, const QStringList& columns, int rowsPerStatement)
    : m_connection(connection), m_table(table), m_columns(columns), m_rowsPerStatement(rowsPerStatement),
      m_full(prepared(rowsPerStatement)) {}

// Sends the last incomplete batch, so the object must go out of scope, or be flushed, before the
// transaction is committed.
Insert::~Insert() { flush(); }

// Two columns a,b and two rows give "(a,b) VALUES (?,?),(?,?)". The constructor calls this to
// initialise m_full, so the connection, table and column members must stay declared before it.
QSqlQuery Insert::prepared(int rows) {
    const QString one = QStringLiteral("(") + QStringList(m_columns.size(), QStringLiteral("?")).join(u',') + u')';
    QSqlQuery q(m_connection);
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                            .arg(m_table, m_columns.join(u','), QStringList(rows, one).join(u','));
    if (!q.prepare(sql)) qFatal("prepare %s: %s", qPrintable(m_table), qPrintable(q.lastError().text()));
    return q;
}

void Insert::operator()(std::initializer_list<QVariant> values) {
    // Values are stored flat, row after row; this check keeps their count a multiple of the column
    // count, on which flush() relies.
    if (qsizetype(values.size()) != m_columns.size()) qFatal("insert %s: wrong number of values", qPrintable(m_table));
    for (const QVariant& v : values)
        m_pending << (v.typeId() == QMetaType::QDateTime ? QVariant(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                                                         : v);
    // With 3 columns and 50 rows per statement, this sends at 150 values.
    if (m_pending.size() == m_columns.size() * m_rowsPerStatement) flush();
}

void Insert::flush() {
    if (m_pending.isEmpty()) return;
    const int rows = int(m_pending.size() / m_columns.size());
    // Declared outside the conditional so that q can refer to it until the end. For 120 rows in
    // batches of 50, m_full runs twice and a shorter statement is prepared for the remaining 20.
    QSqlQuery partial;
    QSqlQuery& q = rows == m_rowsPerStatement ? m_full : (partial = prepared(rows));
    for (int i = 0; i < m_pending.size(); ++i) q.bindValue(i, m_pending[i]);
    if (!q.exec()) qFatal("insert %s: %s", qPrintable(m_table), qPrintable(q.lastError().text()));
    m_pending.clear();
}

} // namespace BulkLoad
