#pragma once
// What the SQLite benchmark programs share: a new database with the schema and the sample data,
// filled in bulk through a raw connection, then pointed at by the settings for the program's code.
#include <QSqlDatabase>
#include <QString>

namespace BulkLoad {

// Creates the database at path (schema and sample data) and returns a raw connection to it, tuned
// for bulk inserts (no sync, journal in memory) and inside an open transaction. finish() commits.
QSqlDatabase begin(const QString& path);
void finish(QSqlDatabase& connection);

// Points the settings at the SQLite database at path and creates the data modules over it.
void openProgramOn(const QString& path);

} // namespace BulkLoad
