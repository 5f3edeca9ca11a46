#pragma once
#include "platform/tclientdataset.h"

// The query component: a statement set in code, parameters by name, Open when rows come back,
// ExecSQL otherwise; fields read as on a client dataset.
class TSQLQuery : public TClientDataSet {
    Q_OBJECT
public:
    explicit TSQLQuery(QObject* parent = nullptr) : TClientDataSet(parent) {}
    explicit TSQLQuery(Database* db, QObject* parent = nullptr) : TClientDataSet(db, {}, parent) {}
    void setSQL(const QString& sql) { setCommandText(sql); }
    const QString& SQL() const { return CommandText(); }
    void clearSQL() { setCommandText({}); }
    void addSQL(const QString& line);
    int ExecSQL() { return Execute(); }
};
