/*
 * Builds a throwaway database for each TestDatabase object and removes it afterwards. The
 * constructor redirects the settings folders, picks or creates the database, writes its connection
 * to the settings file, then opens it and fills it as asked. If the PostgreSQL server is missing
 * or refuses, it returns early with a reason and no connection, so available() must be checked
 * before db() or addOperator is used.
 */
#include "testdb.h"
#include "database/config.h"
#include "database/password.h"
#include "database/schema.h"
#include <QDir>
#include <QSettings>
#include <QUuid>

Engine TestDatabase::engine() {
    // Any value other than "postgres", including an unset variable, selects SQLite.
    return qgetenv("ZELVORA_TEST_ENGINE") == "postgres" ? Engine::Postgres : Engine::SQLite;
}

QString TestDatabase::engineName() {
    return engine() == Engine::Postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite");
}

static DbSettings pgAdminSettings() {
    DbSettings s;
    s.engine = Engine::Postgres;
    s.host = qEnvironmentVariable("ZELVORA_TEST_PG_HOST");
    s.port = qEnvironmentVariable("ZELVORA_TEST_PG_PORT", QStringLiteral("5432")).toInt();
    s.user = qEnvironmentVariable("ZELVORA_TEST_PG_USER", QStringLiteral("zelvora"));
    // CREATE DATABASE and DROP DATABASE need a connection to some other existing database; this is
    // the standard maintenance one.
    s.name = QStringLiteral("postgres");
    return s;
}

TestDatabase::TestDatabase(bool migrate, bool sample) {
    // Set before Config::write below, so that the settings land in the temporary folder and not in
    // the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/data")));
    if (engine() == Engine::Postgres) {
        DbSettings admin = pgAdminSettings();
        if (admin.host.isEmpty()) {
            m_reason = QStringLiteral("no PostgreSQL test server (ZELVORA_TEST_PG_HOST is not set)");
            return;
        }
        // Id128 gives 32 hex digits without braces or dashes; with 16 of them the name is 19
        // characters long and needs no quoting in SQL.
        m_pgName = QStringLiteral("zt_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
        try {
            auto a = Database::open(admin);
            a->exec(QStringLiteral("CREATE DATABASE ") + m_pgName);
        } catch (const Exception& e) {
            m_reason = e.message();
            // An empty name tells the destructor that there is no database to drop.
            m_pgName.clear();
            return;
        }
        m_settings = admin;
        m_settings.name = m_pgName;
    } else {
        m_settings.engine = Engine::SQLite;
        m_settings.path = m_dir.path() + QStringLiteral("/zelvora.db");
    }
    // The programs under test read the same settings file as in production.
    QList<std::pair<QString, QVariant>> values{
        {QStringLiteral("driver"), engine() == Engine::Postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite")}};
    if (engine() == Engine::Postgres) {
        values.append({QStringLiteral("host"), m_settings.host});
        values.append({QStringLiteral("port"), m_settings.port});
        values.append({QStringLiteral("name"), m_settings.name});
        values.append({QStringLiteral("user"), m_settings.user});
    } else {
        values.append({QStringLiteral("path"), m_settings.path});
    }
    Config::write(QStringLiteral("database"), values);
    m_db = Database::open(m_settings);
    if (migrate) Schema::migrate(*m_db);
    if (sample) Schema::loadSample(*m_db);
    // Reached only when opening and any requested schema and sample loading have succeeded.
    m_available = true;
}

TestDatabase::~TestDatabase() {
    // Our own connection closes before the drop; FORCE ends others still open, such as those from
    // connectAgain.
    m_db.reset();
    if (!m_pgName.isEmpty()) {
        // An exception must not leave a destructor, so a failed drop is swallowed and the database
        // stays on the server.
        try {
            auto a = Database::open(pgAdminSettings());
            a->exec(QStringLiteral("DROP DATABASE IF EXISTS ") + m_pgName + QStringLiteral(" WITH (FORCE)"));
        } catch (...) {
        }
    }
}

std::unique_ptr<Database> TestDatabase::connectAgain() const {
    return Database::open(m_settings);
}

int TestDatabase::addOperator(const QString& login, const QString& name, const QString& level,
                              const QString& password, bool blocked) {
    // Login and password both go through upperAscii before storing and hashing, so "ana" is stored
    // as "ANA". RETURNING gives the new id in the same statement on both engines.
    const ResultSet rs = m_db->query(
        QStringLiteral("INSERT INTO usuario (usuario, senha, Nm_usuario, acesso, bloqueado) "
                       "VALUES (:u, :s, :n, :a, :b) RETURNING id_usuario"),
        {{QStringLiteral("u"), Password::upperAscii(login)},
         {QStringLiteral("s"), Password::hash(Password::upperAscii(password), Password::Cost::Minimal)},
         {QStringLiteral("n"), name},
         {QStringLiteral("a"), level},
         {QStringLiteral("b"), blocked ? 1 : 0}});
    return rs.rows.value(0).value(0).toInt();
}
