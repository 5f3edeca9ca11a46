/*
 * Turns the text of input boxes into integers, doubles and Money, and numbers back into text. The
 * three integer conversions share one digit parser and differ in what they do when it refuses: two
 * throw, one hands back a default. Amounts are parsed by Money::parse, and TypedAmount holds the
 * result to the rule of its box. A refused text raises an exception that carries the text as typed
 * or, for a ruled amount, the caption of the box.
 */
#include "platform/conversions.h"
#include <cmath>
#include <limits>

namespace {

QString notInteger(const QString& text) { return QStringLiteral("'%1' is not a valid integer value").arg(text); }
QString notFloat(const QString& text) { return QStringLiteral("'%1' is not a valid floating point value").arg(text); }

// Leading blanks are allowed, trailing ones are not (as the platform's own conversion).
bool parseInteger(const QString& text, qint64& out) {
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i].isSpace()) ++i;
    bool neg = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) { neg = text[i] == u'-'; ++i; }
    if (i >= n) return false;
    qint64 v = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9') return false;
        const int d = c.unicode() - u'0';
        // Tested before multiplying, since signed overflow is undefined. With v =
        // 922337203685477580 the digit 7 passes and gives the 64-bit maximum, while 8 is refused.
        if (v > (std::numeric_limits<qint64>::max() - d) / 10) return false;
        v = v * 10 + d;
    }
    out = neg ? -v : v;
    return true;
}

} // namespace

qint64 StrToInt64(const QString& text) {
    qint64 v = 0;
    if (!parseInteger(text, v)) throw EConvertError(notInteger(text));
    return v;
}

int StrToInt(const QString& text) {
    qint64 v = 0;
    if (!parseInteger(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw EConvertError(notInteger(text));
    return int(v);
}

int StrToIntDef(const QString& text, int def) {
    qint64 v = 0;
    if (!parseInteger(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return def;
    return int(v);
}

double StrToFloat(const QString& text) {
    QString t = text.trimmed();
    // One separator, either kind, is the decimal one.
    if (t.count(u',') + t.count(u'.') > 1) throw EConvertError(notFloat(text));
    t.replace(u',', u'.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || t.isEmpty() || !std::isfinite(d)) throw EConvertError(notFloat(text));
    return d;
}

Money StrToMoney(const QString& text) {
    const auto m = Money::parse(text);
    if (!m) throw EConvertError(notFloat(text));
    return *m;
}

Money TypedAmount(const QString& box, const QString& text, AmountRule rule) {
    const auto m = Money::parse(text);
    // An unparsed text ends the test before *m is read. With wholeReais, 50,00 is 5000 cents and
    // passes, while 50,25 leaves 25 and fails.
    const bool ok = m && (rule.aboveZero ? *m > Money() : *m >= Money())
                    && (!rule.wholeReais || m->cents() % 100 == 0);
    if (!ok) {
        QString what = rule.aboveZero ? QStringLiteral("um valor maior que zero") : QStringLiteral("um valor de zero ou mais");
        if (rule.wholeReais) what += QStringLiteral(", em reais inteiros");
        throw Exception(QStringLiteral("%1: informe %2.").arg(box.trimmed(), what));
    }
    return *m;
}

QString IntToStr(qint64 value) { return QString::number(value); }

QString FloatToStr(double value) {
    if (value == 0) return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    // Qt writes exponents as "e+20"; the general format writes "E+20".
    s.replace(u'e', u'E');
    return s;
}

