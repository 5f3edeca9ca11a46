#pragma once
// What the benchmark programs share: a new database with the schema and the sample data, filled in
// bulk through a raw connection, then pointed at by the settings for the program's code.
//
// The SQLite programs build a file for each run (begin(path)). A program that also measures
// PostgreSQL keeps its database for the next runs instead, one for each engine and size:
//
//   BulkLoad::Options o = BulkLoad::takeOptions(argc, argv);       // --engine=, --cache=
//   const DbSettings s = BulkLoad::settingsFor(o, "cliente_c100000");
//   if (!BulkLoad::ready(s)) { QSqlDatabase c = BulkLoad::begin(s); ...; BulkLoad::finish(c); }
//   BulkLoad::openProgramOn(s);
//
// On PostgreSQL the server is the one ZELVORA_BENCH_PG_HOST, _PORT and _USER name (bench/run.sh
// starts a private one).
#include "database/database.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

namespace BulkLoad {

// Creates the database at path (schema and sample data) and returns a raw connection to it, tuned
// for bulk inserts (no sync, journal in memory) and inside an open transaction. finish() commits.
QSqlDatabase begin(const QString& path);
void finish(QSqlDatabase& connection);

// Points the settings at the SQLite database at path and creates the data modules over it.
void openProgramOn(const QString& path);

// ------------------------------------------------------------------ kept databases, either engine

struct Options {
    QString engine = QStringLiteral("sqlite");   // or "postgres"
    QString cache;                               // the SQLite files' folder (default: beside the program)
};
// Takes --engine=sqlite|postgres and --cache=FOLDER out of the arguments, leaving the rest (for
// the benchmark library) in argc/argv. An unknown engine ends the program with a message.
Options takeOptions(int& argc, char** argv);

// The settings of the kept database named after key on the chosen engine. On PostgreSQL the
// database is created on the server when it is missing.
DbSettings settingsFor(const Options& options, const QString& key);

// Whether an earlier run built the database to the end; if so, its schema is brought up to date
// (the migrations added since) and its statistics renewed, so that it measures today's program.
bool ready(const DbSettings& settings);

// As begin(path), on the database of the settings (SQLite or PostgreSQL), which must be empty.
QSqlDatabase begin(const DbSettings& settings);
// Commits, marks the database as built (see ready) and renews the engine's statistics.
void finishKept(QSqlDatabase& connection);

// Points the settings at the database and creates the data modules over it.
void openProgramOn(const DbSettings& settings);

// Rows of one table sent many to a statement (a multi-row VALUES), on the connection's open
// transaction. Date-times are sent as "yyyy-MM-dd HH:mm:ss", which both engines store as such.
class Insert {
public:
    Insert(const QSqlDatabase& connection, const QString& table, const QStringList& columns, int rowsPerStatement = 50);
    ~Insert();
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;
    void operator()(std::initializer_list<QVariant> values);
    void flush();

private:
    QSqlQuery prepared(int rows);
    QSqlDatabase m_connection;
    QString m_table;
    QStringList m_columns;
    int m_rowsPerStatement;
    QSqlQuery m_full;
    QVariantList m_pending;
};

} // namespace BulkLoad
