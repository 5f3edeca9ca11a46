#pragma once
#include "database/database.h"
#include "platform/tparam.h"
#include <QObject>

// A stored-procedure component: a procedure name and typed parameters (named with "@"), set by
// name or position, executed with Database::call. Parameters never set send NULL.
class TSQLStoredProc : public QObject {
    Q_OBJECT
public:
    explicit TSQLStoredProc(QObject* parent = nullptr) : QObject(parent) {}
    TSQLStoredProc(Database* db, const QString& procName, QObject* parent = nullptr)
        : QObject(parent), m_db(db) { setStoredProcName(procName); }
    void setDatabase(Database* db) { m_db = db; }
    Database* database() const { return m_db; }
    void setStoredProcName(const QString& name) { m_name = name; }
    const QString& StoredProcName() const { return m_name; }
    TParam& addParam(const QString& name, FieldType type) { return m_params.CreateParam(name, type); }
    TParams& Params() { return m_params; }
    TParam& Params(int i) { return m_params[i]; }
    TParam& ParamByName(const QString& name) { return m_params.ParamByName(name); }
    // Runs the procedure (the name without surrounding blanks); the rows it returns, if any.
    ResultSet ExecProc();
private:
    Database* m_db = nullptr;
    QString m_name;
    TParams m_params;
};
