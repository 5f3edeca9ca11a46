#pragma once
// The named procedures: what a database server would hold as stored procedures, written here as
// C++ functions over portable SQL. Each has ordered, typed parameters, matched by name without
// regard to case (a leading "@" is optional) or by position, and may return rows.
#include "database/database.h"
#include <QHash>
#include <functional>

enum class ParamType { Integer, Text, Money, DateTime, Date, Float };

struct ProcParam {
    QString name;       // as the callers spell it, e.g. "@ID_MOTOQUEIRO"
    ParamType type;
    int maxLength = 0;  // a text stored in a column: the column's length (0: any length)
};

// The arguments of one call, already converted to the declared types.
class ProcArgs {
public:
    ProcArgs(const QList<ProcParam>* decl, QVariantList values) : m_decl(decl), m_values(std::move(values)) {}
    QVariant value(const QString& name) const;   // throws EDatabaseError for an unknown name
    QVariant at(int i) const { return m_values.value(i); }
    qint64 integer(const QString& name) const { return value(name).toLongLong(); }
    QString text(const QString& name) const { return value(name).toString(); }
    Money money(const QString& name) const { return value(name).value<Money>(); }
    bool isNull(const QString& name) const { return value(name).isNull(); }
private:
    const QList<ProcParam>* m_decl;
    QVariantList m_values;
};

using ProcBody = std::function<ResultSet(Database&, const ProcArgs&)>;

struct ProcedureDef {
    QString name;
    QList<ProcParam> params;
    ProcBody body;
};

// A procedure that can answer its rows in packets: the rows of one window of its order (at most
// `limit` after skipping `offset`), and the number of all its rows with the same arguments.
struct ProcWindow { int limit; qint64 offset; };
using ProcWindowBody = std::function<ResultSet(Database&, const ProcArgs&, const ProcWindow&)>;
using ProcCountBody = std::function<qint64(Database&, const ProcArgs&)>;
struct ProcedurePaging { ProcWindowBody window; ProcCountBody count; };

class ProcedureRegistry {
public:
    static ProcedureRegistry& instance();
    void add(ProcedureDef def);
    void addPaging(const QString& name, ProcedurePaging paging);
    const ProcedurePaging* paging(const QString& name) const;   // nullptr: all rows at once
    const ProcedureDef* find(const QString& name) const;   // without regard to case
    QStringList names() const;
private:
    ProcedureRegistry();
    QList<ProcedureDef> m_defs;
    QHash<QString, ProcedurePaging> m_paging;   // by lower-cased name
};

// Calls a procedure registered with paging, arguments by position: one window of its rows, or
// their count. Each call is one transaction of its own unless the caller has begun one.
ResultSet callProcedureWindow(Database& db, const QString& procedure, const QVariantList& values, const ProcWindow& w);
qint64 callProcedureCount(Database& db, const QString& procedure, const QVariantList& values);

// Converts a raw argument to the declared type; throws EDatabaseError when it cannot
// (e.g. a text that is not a number for an integer parameter, or a period text not in the form
// "yyyy/MM/dd HH:mm:ss"), and for a text longer than maxLength (when above 0): a text is never
// cut to fit its column.
QVariant convertArgument(const QVariant& raw, ParamType type, const QString& procedure, const QString& param,
                         int maxLength = 0);

// Every file of procedures contributes one registration function, called by registerCoreProcedures.
void registerCoreProcedures(ProcedureRegistry& r);
void registerLookupProcedures(ProcedureRegistry& r);    // proc_lookup.cpp: look-ups, lists, orders
void registerRentalProcedures(ProcedureRegistry& r);    // proc_rental.cpp: radios, riders, accounts
void registerFinanceProcedures(ProcedureRegistry& r);   // proc_finance.cpp: cash register, receipts
void registerReportProcedures(ProcedureRegistry& r);    // proc_report.cpp: statistics, administration
void registerListProcedures(ProcedureRegistry& r);      // proc_lists.cpp: the call desk's registers
void registerCustomerProcedures(ProcedureRegistry& r);  // proc_customer.cpp: customers and streets
