#pragma once
// The document-number checks: driver's-licence (CNH) and CPF numbers. Pure routines without
// state; a text that cannot be read as a number raises EConvertError, which they never catch: the
// caller's error box shows it.
#include <QString>

#ifndef ZELVORA_EARLY_BUILD
// Driver's-licence number checks. The text, cleared of leading and trailing blanks and control
// characters, is read as a number (any fraction rounded off) and written with at least eleven
// (nine) digits, leading zeros added. A number whose digits but the last are all the same fails.
// Eleven digits: d1..d9 weighted 2..10, sum mod 11 gives 0 for 0 or 1, else 11 - r; it must
// equal d10 (d11 is not checked). Nine digits: d1..d8 weighted 2..9, sum mod 11 gives 0 for 10,
// else r; it must equal d9. A number below zero is no licence number: false.
bool ValidaCnh11(const QString& cnh);
bool ValidaCnh9(const QString& cnh);
// ValidaCnh11, or ValidaCnh9 when that answers false.
bool ValidaCnh(const QString& cnh);
#endif

// The two CPF check digits of characters 1 to 9 must be characters 10 and 11. The text is taken
// as typed (no trimming, no separators removed): a non-digit among the first nine characters, or
// fewer than nine characters, raises EConvertError; nine or ten characters answer false;
// characters after the eleventh are ignored.
bool ValidaCpf(const QString& cpf);
