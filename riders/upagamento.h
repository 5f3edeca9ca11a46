#pragma once
// The payment a rider makes when taking or returning a radio: a whole number of reais, at most
// two digits.
#include "database/money.h"
#include <QString>

// The amount typed in the payment box; refuses (Exception) anything but one or two digits.
Money PagamentoDiaria(const QString& texto);
