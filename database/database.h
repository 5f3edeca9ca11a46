#pragma once
// The one small interface through which everything above reaches the data: run a statement,
// call a named procedure, begin/commit/rollback. Two engines sit behind it: SQLite (one file)
// and PostgreSQL (several desks). Every value travels as a bound parameter.
#include "database/errors.h"
#include "database/money.h"
#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QSqlError;
struct ProcedureDef;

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
    // Opens the connection; throws EDatabaseError naming the file or server, the step that failed
    // and the engine's message (never the password). A new SQLite file is created owner-only.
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
    // As query(), each placeholder's value answered by valueOf for its name (NULL when it has none),
    // without a list of the parameters made for the call.
    ResultSet queryByName(const QString& sql, const std::function<QVariant(const QString& name)>& valueOf);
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
    // The condition "value matches the LIKE pattern, ignoring the case of every letter", both SQL
    // expressions, for the engine (accented letters included on SQLite too; see the definition).
    static QString ignoringCase(Engine engine, const QString& value, const QString& pattern);

    // Converts a value to what this engine stores (Money to cents, date-times to the engine's form).
    QVariant toStorage(const QVariant& v) const;

    // What this connection reaches, for messages: the SQLite file, or the PostgreSQL server with
    // its database and user.
    QString target() const;

    // A lost connection (the server stopped, restarted or unreachable) raises EConnectionLost;
    // the connection is opened again at the next use once the server answers, never in the middle
    // of a transaction (what the cut transaction wrote is gone: the server undid it). A commit cut
    // off before its answer came is looked up on the server when the connection is back; when it
    // cannot be looked up at once, the handler set here is told later what became of it.
    void setNoticeHandler(std::function<void(const QString&)> handler) { m_notice = std::move(handler); }
    bool connectionLost() const { return m_lost; }

    // Every statement run through query/exec/call is prepared once per connection and kept,
    // keyed by its text after the dialect step, then bound and run again at each use (the text
    // itself is read once: the dialect step, its placeholders, its kind). A statement that fails
    // is prepared anew at its next use; a new connection starts with none kept.
    // How many statements this connection has prepared so far, and how many it keeps now.
    int statementsPrepared() const { return m_prepared; }
    int statementsKept() const;

private:
    enum class Speculation { None, FirstPending, ReadDone, Begun };
    struct Statements;
    struct Parsed;
    struct RetryInTransaction {};
    std::shared_ptr<const Parsed> parsed(const QString& sql);
    void beforeStatement(const Parsed* p);
    void dropStatements();
    ResultSet callProcedure(const ProcedureDef& def, const QVariantList& raw);

    enum class Step { Open, Setup, Reconnect };
    enum class CommitFate { Stored, NotStored, Unknown };
    explicit Database(const DbSettings& s);
    ResultSet run(const Parsed& p, const QVariantList& bound, bool wantRows, int* affected);
    ResultSet runStatement(const Parsed& p, const QVariantList& bound, bool wantRows, int* affected);
    void connectNow(Step step);
    QString connectionError(Step step, const QString& engineText) const;
    QString lostMessage(const QString& fate) const;
    bool connectionBroken(const QSqlError& e);
    [[noreturn]] void fail(const QSqlError& e, const QString& context = QString());
    [[noreturn]] void loseConnection();
    void ensureOpen();
    void reconnect();
    bool reconnectQuietly();
    CommitFate askCommitFate(qint64 xid);
    void resolvePendingCommit();
    void notify(const QString& text);

    DbSettings m_settings;
    QString m_connectionName;
    int m_depth = 0;
    bool m_rollbackOnly = false;
    bool m_lost = false;        // the connection broke: open it again at the next use
    bool m_reported = false;    // this outage has been reported once already
    bool m_cut = false;         // the open transaction was cut off with the connection
    qint64 m_pendingXid = 0;    // a commit cut off before its answer, not looked up yet
    QDateTime m_pendingAt;
    std::function<void(const QString&)> m_notice;
    std::unique_ptr<Statements> m_statements;
    int m_prepared = 0;
    // A procedure call runs its first statement, when it only reads, outside any transaction; a
    // second statement sends the call back to run whole in one transaction (and the procedure is
    // remembered as one of several statements).
    Speculation m_speculation = Speculation::None;
    QStringList m_multiStatement;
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
