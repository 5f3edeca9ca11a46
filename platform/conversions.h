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
// An amount typed under the system's separators (Money::parse: "1.234,56"; a third decimal is
// dropped); raises EConvertError "'abc' is not a valid floating point value" otherwise. Every box
// where an amount is typed is read through this.
Money StrToMoney(const QString& text);

// What a box that takes an amount accepts beyond a number.
struct AmountRule {
    bool aboveZero = true;    // false: 0 is taken too; below 0 never
    bool wholeReais = true;   // no cents
};

// The amount typed in the box captioned box, read by StrToMoney and held to rule: an empty box, a
// text that is no amount, an amount below zero (or of zero when the rule wants more) and cents in a
// box of whole reais are refused with one message that names the box
// ("Valor do vale: informe um valor maior que zero, em reais inteiros."), raised as Exception.
Money TypedAmount(const QString& box, const QString& text, AmountRule rule = {});

QString IntToStr(qint64 value);
// The general format: shortest form, at most 15 significant digits, "." as decimal separator,
// no thousands separator.
QString FloatToStr(double value);
