#pragma once
// Faults injected into a posting, and the rows it wrote, for the tests that check that a failed
// posting leaves nothing behind.
#include "database/database.h"
#include <QString>
#include <QStringList>

// Makes one write fail with message, on either engine, through a trigger named tst_falha on table:
// event is "INSERT" or "UPDATE OF column"; when, a condition on NEW (empty: every such write).
void injectFault(Database& db, const QString& table, const QString& event, const QString& message,
                 const QString& when = QString());

// Drops the trigger injectFault made on table.
void removeFault(Database& db, const QString& table);

// Every row the queries answer, as text: the cells of a row joined by '|' ("NULL" for a null),
// one row a line, the rows of each query followed by a line "--".
QString rowsAsText(Database& db, const QStringList& queries);
