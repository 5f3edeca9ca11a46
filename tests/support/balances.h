#pragma once
// The riders' running balances and rental counts as the database keeps them, beside the sums of
// their movements and the counts of their rentals.
#include "database/database.h"
#include <QMap>
#include <QStringList>

namespace RiderBalances {

// One line for every rider whose stored balance (tb_saldo_motoqueiro, none counting as 0) is
// not the sum of his movements (credits less debits): "rider N: stored X, movements Y". Empty
// when every balance is right.
QStringList mismatches(Database& db);

// Every registered rider's stored balance in cents (0 for a rider without a row).
QMap<int, qint64> stored(Database& db);

} // namespace RiderBalances

namespace RiderRentals {

// One line for every rider whose stored count of rentals (tb_total_locacao_motoqueiro, none
// counting as 0) is not the number of his rentals: "rider N: stored X, rentals Y". Empty when
// every count is right.
QStringList mismatches(Database& db);

// Every registered rider's stored count of rentals (0 for a rider without a row).
QMap<int, qint64> stored(Database& db);

} // namespace RiderRentals
