/*
 * Makes a chosen write fail through a trigger, and turns query results into text that can be
 * compared before and after. The trigger has one fixed name, so removeFault must run before
 * injectFault is used on the same table again.
 */
#include "support/faults.h"

void injectFault(Database& db, const QString& table, const QString& event, const QString& message, const QString& when) {
    if (db.engine() == Engine::SQLite) {
        db.exec(QStringLiteral("CREATE TRIGGER tst_falha BEFORE %1 ON %2%3 BEGIN SELECT RAISE(ABORT, '%4'); END")
                    .arg(event, table, when.isEmpty() ? QString() : QStringLiteral(" WHEN ") + when, message));
    } else {
        // A PostgreSQL trigger needs a function to run. OR REPLACE lets a later injection reuse
        // it, since removeFault drops only the trigger. The message is a RAISE format inside
        // quotes, so it must hold no bare % or single quote.
        db.exec(QStringLiteral("CREATE OR REPLACE FUNCTION tst_falha() RETURNS trigger LANGUAGE plpgsql AS "
                               "$$ BEGIN RAISE EXCEPTION '%1'; END $$").arg(message));
        db.exec(QStringLiteral("CREATE TRIGGER tst_falha BEFORE %1 ON %2 FOR EACH ROW%3 EXECUTE FUNCTION tst_falha()")
                    .arg(event, table, when.isEmpty() ? QString() : QStringLiteral(" WHEN (%1)").arg(when)));
    }
}

void removeFault(Database& db, const QString& table) {
    if (db.engine() == Engine::SQLite) db.exec(QStringLiteral("DROP TRIGGER tst_falha"));
    else db.exec(QStringLiteral("DROP TRIGGER tst_falha ON %1").arg(table));
}

QString rowsAsText(Database& db, const QStringList& queries) {
    QStringList out;
    for (const QString& sql : queries) {
        for (const QVariantList& row : db.query(sql).rows) {
            QStringList cells;
            for (const QVariant& v : row) cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            out << cells.join(u'|');
        }
        out << QStringLiteral("--");
    }
    return out.join(u'\n');
}
