#include "support/bulkload.h"
#include "core/datamodules.h"
#include "database/config.h"
#include "database/database.h"
#include "database/schema.h"
#include <QSqlError>
#include <QSqlQuery>

namespace BulkLoad {

namespace {
const QString kConnection = QStringLiteral("bench_generator");
}

QSqlDatabase begin(const QString& path) {
    {
        DbSettings s;
        s.engine = Engine::SQLite;
        s.path = path;
        auto schemaDb = Database::open(s);
        Schema::migrate(*schemaDb);
        Schema::loadSample(*schemaDb);
    }
    QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    c.setDatabaseName(path);
    if (!c.open()) qFatal("open: %s", qPrintable(c.lastError().text()));
    QSqlQuery(c).exec(QStringLiteral("PRAGMA synchronous=OFF"));
    QSqlQuery(c).exec(QStringLiteral("PRAGMA journal_mode=MEMORY"));
    c.transaction();
    return c;
}

void finish(QSqlDatabase& connection) {
    connection.commit();
    QSqlQuery(connection).exec(QStringLiteral("ANALYZE"));
    connection.close();
    connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(kConnection);
}

void openProgramOn(const QString& path) {
    Config::write(QStringLiteral("database"), {{QStringLiteral("driver"), QStringLiteral("sqlite")},
                                               {QStringLiteral("path"), path}});
    DataModules::createAll();
}

} // namespace BulkLoad
