#pragma once
// Text-to-number conversions as the boxes of the screens use them: a text that is not a number
// raises EConvertError naming it; numbers are written back in the general format.
#include "database/money.h"
#include "platform/exceptions.h"
#include <QString>

// Optional blanks, an optional sign and decimal digits; anything else (or a value outside the
// 32-bit range) raises EConvertError "'abc' is not a valid integer value".
int StrToInt(const QString& text);
qint64 StrToInt64(const QString& text);
// The value of text, or def when it is not a valid integer.
int StrToIntDef(const QString& text, int def);
// A decimal number with "." or "," as the decimal separator; raises EConvertError
// "'abc' is not a valid floating point value".
double StrToFloat(const QString& text);
// An amount with at most two decimals (Money::parse); raises EConvertError like StrToFloat.
Money StrToMoney(const QString& text);

QString IntToStr(qint64 value);
// The general format: shortest form, at most 15 significant digits, "." as decimal separator,
// no thousands separator.
QString FloatToStr(double value);
// Money in a pattern such as "R$##,##0.00" (Money::format).
QString FormatMoney(const QString& pattern, Money value);
