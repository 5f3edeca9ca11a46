#pragma once
// The one small interface through which everything above reaches the data: run a statement,
// call a named procedure, begin/commit/rollback. Two engines sit behind it: SQLite (one file)
// and PostgreSQL (several desks). Every value travels as a bound parameter.
#include "database/errors.h"
#include "database/money.h"
#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <memory>

enum class Engine { SQLite, Postgres };

struct DbSettings {
    Engine engine = Engine::SQLite;
    QString path;               // SQLite file
    QString host;               // PostgreSQL
    int port = 5432;
    QString name = QStringLiteral("VUVEZODO");
    QString user = QStringLiteral("sa");
    QString password;           // never logged nor shown
};

// Rows as they came back: column names as the statement spelt them (lower-cased by PostgreSQL),
// values as the engine gave them; the dataset layer converts them to the persistent field types.
struct ResultSet {
    QStringList columns;
    QList<QVariantList> rows;
    int columnIndex(const QString& name) const;  // without regard to case, -1 when absent
    QVariant value(int row, const QString& column) const;
};

// Named parameters, matched without regard to case; insertion order is kept for positional use.
class SqlParams {
public:
    SqlParams() = default;
    SqlParams(std::initializer_list<std::pair<QString, QVariant>> init) { for (auto& p : init) set(p.first, p.second); }
    SqlParams& set(const QString& name, const QVariant& value);
    bool contains(const QString& name) const;
    QVariant value(const QString& name) const;
    int size() const { return int(m_names.size()); }
    const QString& nameAt(int i) const { return m_names[i]; }
    const QVariant& valueAt(int i) const { return m_values[i]; }
private:
    QStringList m_names;
    QVariantList m_values;
};

class Database {
public:
    // Opens the connection; throws EDatabaseError with the server's message (never the password).
    static std::unique_ptr<Database> open(const DbSettings& settings);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Engine engine() const { return m_settings.engine; }
    const DbSettings& settings() const { return m_settings; }

    // A statement with :name placeholders (and {{...}} dialect macros). Values are bound by name.
    ResultSet query(const QString& sql, const SqlParams& params = {});
    // The same, binding values by position in the order the placeholders first appear.
    ResultSet queryPositional(const QString& sql, const QVariantList& values);
    // Runs a statement that returns no rows; answers the rows affected.
    int exec(const QString& sql, const SqlParams& params = {});
    // Runs several statements separated by ";" lines (schema scripts); no parameters.
    void execScript(const QString& script);

    // A named procedure, parameters by name (with or without the leading "@") or by position.
    // Each call is one transaction of its own unless the caller has begun one.
    ResultSet call(const QString& procedure, const SqlParams& params);
    ResultSet callPositional(const QString& procedure, const QVariantList& values);

    // Transactions nest: only the outermost commit commits; a rollback at any depth undoes all.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return m_depth > 0; }

    // Expands the {{...}} macros of the dialect for this engine (also used by the schema scripts).
    QString dialect(const QString& sql) const;

    // Converts a value to what this engine stores (Money to cents, date-times to the engine's form).
    QVariant toStorage(const QVariant& v) const;

private:
    explicit Database(const DbSettings& s);
    ResultSet run(const QString& sql, const QVariantList& bound, const QStringList& names, bool wantRows, int* affected);
    DbSettings m_settings;
    QString m_connectionName;
    int m_depth = 0;
    bool m_rollbackOnly = false;
};

// RAII transaction: rolls back unless commit() was called.
class Transaction {
public:
    explicit Transaction(Database& db) : m_db(db) { m_db.begin(); }
    ~Transaction() { if (!m_done) { try { m_db.rollback(); } catch (...) {} } }
    void commit() { m_db.commit(); m_done = true; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
private:
    Database& m_db;
    bool m_done = false;
};

// Helpers for reading engine values in procedure bodies and the dataset layer.
namespace dbvalue {
Money toMoney(const QVariant& v);               // stored cents
QDateTime toDateTime(const QVariant& v);        // SQLite text or PostgreSQL timestamp
QDate toDate(const QVariant& v);
}
