#include "core/documentchecks.h"

#include "platform/conversions.h"

#include <cmath>

#ifndef ZELVORA_EARLY_BUILD
namespace {

// Leading and trailing blanks and control characters (everything up to the blank) removed.
QString trimControls(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].unicode() <= 0x20)
        ++b;
    while (e > b && text[e - 1].unicode() <= 0x20)
        --e;
    return text.mid(b, e - b);
}

// The licence text read as a number and written with at least width digits (leading zeros); an
// empty result for a number below zero. A plain run of digits is taken digit by digit, so long
// numbers keep every digit; anything else goes through the floating-point conversion and is rounded.
QString licenceDigits(const QString& cnh, int width)
{
    const QString t = trimControls(cnh);
    bool plain = !t.isEmpty();
    for (QChar c : t)
        if (c < u'0' || c > u'9') {
            plain = false;
            break;
        }
    QString digits;
    if (plain) {
        qsizetype z = 0;
        while (z < t.size() - 1 && t[z] == u'0')
            ++z;
        digits = t.mid(z);
    } else {
        const double value = StrToFloat(t);
        if (value < 0)
            return QString();
        double whole = std::round(value);
        if (whole == 0)
            whole = 0; // no "-0"
        digits = QString::number(whole, 'f', 0);
    }
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), u'0'));
    return digits;
}

int digitAt(const QString& s, qsizetype i) { return s[i].unicode() - u'0'; }

// True when every digit but the last is the first one.
bool leadingDigitsEqual(const QString& s)
{
    for (qsizetype i = 1; i < s.size() - 1; ++i)
        if (s[i] != s[0])
            return false;
    return true;
}

} // namespace

bool ValidaCnh11(const QString& cnh)
{
    const QString s = licenceDigits(cnh, 11);
    if (s.isEmpty() || leadingDigitsEqual(s))
        return false;
    const qsizetype n = s.size();
    qint64 sum = 0;
    for (qsizetype i = 1; i <= n - 2; ++i)
        sum += qint64(digitAt(s, i - 1)) * (i + 1);
    const int r = int(sum % 11);
    const int expected = r <= 1 ? 0 : 11 - r;
    return expected == digitAt(s, 9);
}

bool ValidaCnh9(const QString& cnh)
{
    const QString s = licenceDigits(cnh, 9);
    if (s.isEmpty() || leadingDigitsEqual(s))
        return false;
    const qsizetype n = s.size();
    qint64 sum = 0;
    for (qsizetype i = 1; i <= n - 1; ++i)
        sum += qint64(digitAt(s, i - 1)) * (i + 1);
    const int r = int(sum % 11);
    const int expected = r == 10 ? 0 : r;
    return expected == digitAt(s, 8);
}

bool ValidaCnh(const QString& cnh)
{
    return ValidaCnh11(cnh) || ValidaCnh9(cnh);
}
#endif

bool ValidaCpf(const QString& cpf)
{
    int d[9];
    for (int i = 0; i < 9; ++i)
        d[i] = StrToInt(i < cpf.size() ? QString(cpf[i]) : QString());
    int s1 = 0, s2 = 0;
    for (int i = 0; i < 9; ++i) {
        s1 += (10 - i) * d[i];
        s2 += (11 - i) * d[i];
    }
    int c1 = 11 - s1 % 11;
    if (c1 >= 10)
        c1 = 0;
    s2 += 2 * c1;
    int c2 = 11 - s2 % 11;
    if (c2 >= 10)
        c2 = 0;
    return cpf.mid(9, 2) == QString::number(c1) + QString::number(c2);
}
