/*
 * Checks the stored rider totals against the rows they are worked out from, and reads the same
 * totals into maps. Two private helpers serve both namespaces: the public functions supply only a
 * query, whose column order the helpers rely on, and the word used in the report. The queries
 * start from tb_motoqueiro, so totals kept under a number without a row there are not looked at.
 */
#include "balances.h"

namespace {

// Each row: rider, the figure stored, the figure worked out from the rows it is kept from.
QStringList mismatchesOf(Database& db, const QString& sql, const QString& what) {
    QStringList out;
    // Both figures are compared as whole numbers. For rider 7 with 250 stored, a credit of 500 and
    // a debit of 200, the line is "rider 7: stored 250, movements 300".
    for (const QVariantList& r : db.query(sql).rows)
        if (r[1].toLongLong() != r[2].toLongLong())
            out << QStringLiteral("rider %1: stored %2, %3 %4").arg(r[0].toString(), r[1].toString(), what, r[2].toString());
    return out;
}

// Each row: rider, the figure stored.
QMap<int, qint64> storedOf(Database& db, const QString& sql) {
    QMap<int, qint64> out;
    for (const QVariantList& r : db.query(sql).rows) out.insert(r[0].toInt(), r[1].toLongLong());
    return out;
}

} // namespace

namespace RiderBalances {

QStringList mismatches(Database& db) {
    // A movement whose fl_credito is anything but 1, null included, is subtracted. SUM over no
    // rows is null, which the outer COALESCE turns into 0.
    return mismatchesOf(db, QStringLiteral(
        "SELECT m.nr_matricula, "
        "       CAST(COALESCE((SELECT s.vl_saldo FROM tb_saldo_motoqueiro s WHERE s.nr_matricula = m.nr_matricula), 0) AS BIGINT), "
        "       CAST(COALESCE((SELECT SUM(CASE WHEN v.fl_credito = 1 THEN v.vl_movimento ELSE -v.vl_movimento END) "
        "                        FROM tb_movimento_motoqueiro v WHERE v.nr_matricula = m.nr_matricula), 0) AS BIGINT) "
        "FROM tb_motoqueiro m ORDER BY m.nr_matricula"), QStringLiteral("movements"));
}

QMap<int, qint64> stored(Database& db) {
    return storedOf(db, QStringLiteral(
        "SELECT m.nr_matricula, CAST(COALESCE(s.vl_saldo, 0) AS BIGINT) FROM tb_motoqueiro m "
        "LEFT JOIN tb_saldo_motoqueiro s ON s.nr_matricula = m.nr_matricula"));
}

} // namespace RiderBalances

namespace RiderRentals {

QStringList mismatches(Database& db) {
    // COUNT already answers 0 for a rider without rentals, so only the stored side needs COALESCE.
    return mismatchesOf(db, QStringLiteral(
        "SELECT m.nr_matricula, "
        "       CAST(COALESCE((SELECT t.qt_locacao FROM tb_total_locacao_motoqueiro t WHERE t.nr_matricula = m.nr_matricula), 0) AS BIGINT), "
        "       (SELECT COUNT(*) FROM tb_locacao_radio l WHERE l.nr_matricula = m.nr_matricula) "
        "FROM tb_motoqueiro m ORDER BY m.nr_matricula"), QStringLiteral("rentals"));
}

QMap<int, qint64> stored(Database& db) {
    return storedOf(db, QStringLiteral(
        "SELECT m.nr_matricula, CAST(COALESCE(t.qt_locacao, 0) AS BIGINT) FROM tb_motoqueiro m "
        "LEFT JOIN tb_total_locacao_motoqueiro t ON t.nr_matricula = m.nr_matricula"));
}

} // namespace RiderRentals
