#pragma once
// The schema and its migrations: database/migrations/NNN_name.sql, applied in order, each in one
// transaction, with the version kept in schema_version.
#include "database/database.h"
#include <limits>

namespace Schema {
int latestVersion();
// 0 when the database has no schema at all.
int currentVersion(Database& db);
// Applies the migrations not yet applied; answers how many ran (0: nothing changed). Refuses a
// database that holds a version this program does not know, touching nothing. With upTo, only the
// migrations up to that version run (a database as an older program left it).
int migrate(Database& db, int upTo = std::numeric_limits<int>::max());
// Throws with a clear message unless the schema is present and exactly the one this program
// knows: missing or behind (run zelvora-db init), or newer (a newer program's: refused, so that
// this one never writes into a structure it does not know).
void requireReady(Database& db);
// Loads the fictional sample data; refuses when the database already holds customers or riders.
void loadSample(Database& db);
// The most characters a text column takes (its VARCHAR length in the migrations), by table and
// column names without regard to case. Throws std::logic_error for a column that has no length:
// asking for one is a mistake in the program.
int textLength(const QString& table, const QString& column);
}
