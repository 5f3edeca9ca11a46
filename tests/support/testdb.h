#pragma once
// A fresh database per test, on the engine named by ZELVORA_TEST_ENGINE (sqlite by default):
// an SQLite file in a temporary folder, or a new database on the private PostgreSQL cluster that
// scripts/test.sh starts. The settings file of the programs is pointed at it too
// (XDG_CONFIG_HOME in a temporary folder), so code that reads the settings finds this database.
#include "database/database.h"
#include <QTemporaryDir>
#include <memory>

class TestDatabase {
public:
    // migrate: create the schema; sample: load the sample data as well.
    explicit TestDatabase(bool migrate = true, bool sample = false);
    ~TestDatabase();

    // False (with the reason) when the engine's server is not there; the test should QSKIP.
    // Under CI a missing server is a failure, not a skip.
    bool available() const { return m_available; }
    QString reason() const { return m_reason; }

    Database& db() { return *m_db; }
    const DbSettings& settings() const { return m_settings; }
    // A second connection to the same database (for races between desks).
    std::unique_ptr<Database> connectAgain() const;
    QString folder() const { return m_dir.path(); }

    // Adds an operator with a cheaply hashed password; answers its id.
    int addOperator(const QString& login, const QString& name, const QString& level,
                    const QString& password, bool blocked = false);

    static Engine engine();
    static QString engineName();

private:
    QTemporaryDir m_dir;
    DbSettings m_settings;
    std::unique_ptr<Database> m_db;
    QString m_pgName;
    bool m_available = false;
    QString m_reason;
};

// Use at the start of a test function or initTestCase.
#define REQUIRE_TEST_DATABASE(t)                                                   \
    do {                                                                           \
        if (!(t).available()) {                                                    \
            if (!qEnvironmentVariableIsEmpty("CI")) QFAIL(qPrintable((t).reason())); \
            QSKIP(qPrintable((t).reason()));                                       \
        }                                                                          \
    } while (0)
