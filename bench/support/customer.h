#pragma once
// The customer whose card and last orders the benchmarks look up. The generated orders go to
// customers drawn at random, so the customer at a fixed place holds a different number of orders
// at each size (4 at 100,000 customers, 7 at 1,000,000): the card counts them and the last-orders
// grid shows up to five, and the figures of two sizes would not compare the same work. The first
// customer from that place on holding the average number of orders is taken instead (the place
// itself when none within reach does).
#include "database/database.h"

#include <QString>

namespace BenchCustomer {

inline QString telefone(Database& db, int clientes, int pedidos, int telefoneBase) {
    const int average = pedidos / clientes > 0 ? pedidos / clientes : 1;
    const int first = clientes / 23;
    for (int i = first; i < clientes && i < first + 1000; ++i) {
        const QString fone = QString::number(telefoneBase + i * 7);
        const ResultSet rs = db.query(QStringLiteral("SELECT COUNT(*) FROM pedido WHERE telefone = :t"), {{"t", fone.toInt()}});
        if (rs.rows[0][0].toLongLong() == average) return fone;
    }
    return QString::number(telefoneBase + first * 7);
}

} // namespace BenchCustomer
