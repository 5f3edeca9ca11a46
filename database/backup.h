#pragma once
// The database backup as the program makes it, on either engine, without blocking the caller's
// event loop:
//  - SQLite: a consistent copy of the live file (VACUUM INTO, a read transaction of its own, so
//    other desks may go on writing), made on a worker thread;
//  - PostgreSQL: the server's own dump tool, pg_dump, in its custom format (restored with
//    pg_restore), run with an argument list and no shell; the password reaches it through its
//    environment (PGPASSWORD), never its command line.
// The copy goes to a new file that only its owner may read, in the [backup] folder of the settings
// (by default a "backup" folder beside the database file), named after the database with the date
// and time; a file that exists already (a dangling symbolic link included) is never written over.
#include "database/database.h"
#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <memory>

class QProcess;

class DatabaseBackup : public QObject {
    Q_OBJECT
public:
    explicit DatabaseBackup(DbSettings settings, QObject* parent = nullptr);
    ~DatabaseBackup() override;

    // The full path of the file to write, which must not exist yet; empty (the default): a new
    // file in the backup folder.
    void setTarget(const QString& file) { m_target = file; }
    // The dump tool run for PostgreSQL ("pg_dump", found on the PATH, unless told otherwise).
    void setPgDumpProgram(const QString& program) { m_pgDump = program; }

    // Starts the backup; finished() follows, also when it fails at once.
    void start();
    // Starts it and waits, running the caller's event loop meanwhile; answers succeeded().
    bool run();

    bool succeeded() const { return m_ok; }
    QString file() const { return m_file; }           // the copy written (after success)
    QString errorText() const { return m_error; }     // why it failed

    // The backup folder of the settings: [backup] folder, by default "backup" beside the database
    // file (for PostgreSQL, beside the default database file).
    static QString folder(const DbSettings& settings);
    // The arguments and environment pg_dump is run with, for the given output file.
    static QStringList pgDumpArguments(const DbSettings& settings, const QString& file);
    static QProcessEnvironment pgDumpEnvironment(const DbSettings& settings);

signals:
    void finished(bool ok);

private:
    void finish(bool ok, const QString& error);
    void startSqlite();
    void startPostgres();

    DbSettings m_settings;
    QString m_target;
    QString m_pgDump = QStringLiteral("pg_dump");
    QString m_file;
    QString m_error;
    bool m_running = false;
    bool m_ok = false;
    QProcess* m_process = nullptr;
    QThread* m_thread = nullptr;
};
