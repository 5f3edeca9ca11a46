#pragma once
// Money: a whole number of cents. Amounts are stored, summed and shown from this type only;
// no binary floating point ever holds an amount.
#include <QString>
#include <QLocale>
#include <QMetaType>
#include <cstdint>
#include <optional>

class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCents(std::int64_t c) { Money m; m.m_cents = c; return m; }
    static constexpr Money fromUnits(std::int64_t u) { return fromCents(u * 100); }
    constexpr std::int64_t cents() const { return m_cents; }

    // An amount as operators type it, under the system's separators (pt-BR): a comma before the
    // decimals, points between groups of three digits: "12", "12,5", "-3,07", "1.234,56", ",50",
    // "R$ 10,00". Decimals past the second are dropped, never rounded ("12,349" is 12,34; "-0,019"
    // is -0,01). Anything else gives nothing: "12.5", "1,234.56", "1.23", "5,", "1,2,3", letters.
    static std::optional<Money> parse(const QString& text);

    constexpr Money operator+(Money o) const { return fromCents(m_cents + o.m_cents); }
    constexpr Money operator-(Money o) const { return fromCents(m_cents - o.m_cents); }
    constexpr Money operator-() const { return fromCents(-m_cents); }
    constexpr Money operator*(std::int64_t k) const { return fromCents(m_cents * k); }
    Money& operator+=(Money o) { m_cents += o.m_cents; return *this; }
    Money& operator-=(Money o) { m_cents -= o.m_cents; return *this; }
    constexpr auto operator<=>(const Money&) const = default;
    constexpr bool isZero() const { return m_cents == 0; }

    // The amount as boxes and grids show it, without the currency sign: pt-BR separators, two
    // decimals, thousands grouped ("8,50", "1.234,56", "-12,05", "0,00").
    QString toPlainString() const;
    // Formats with a pattern such as "R$##,##0.00", "R$ ##,##0.00" or "#,##0.00" in pt-BR separators.
    QString format(const QString& pattern) const;
    // The system's currency format: "R$ 1.234,56".
    QString toCurrency() const { return format(QStringLiteral("R$ ##,##0.00")); }

private:
    std::int64_t m_cents = 0;
};
Q_DECLARE_METATYPE(Money)

namespace moneydetail {

inline bool allDigits(const QString& t) {
    for (QChar c : t) if (c < u'0' || c > u'9') return false;
    return true;
}

// Whole reais and the decimal digits (any number; the first two count) into cents.
inline std::optional<Money> fromParts(bool neg, const QString& whole, const QString& frac) {
    if (whole.isEmpty() && frac.isEmpty()) return std::nullopt;
    if (!allDigits(whole) || !allDigits(frac)) return std::nullopt;
    QString w = whole;
    while (w.size() > 1 && w.startsWith(u'0')) w.remove(0, 1);
    if (w.size() > 15) return std::nullopt;
    const std::int64_t units = w.isEmpty() ? 0 : w.toLongLong();
    const QString f = (frac + QStringLiteral("00")).left(2);
    const std::int64_t c = units * 100 + f.toLongLong();
    return Money::fromCents(neg ? -c : c);
}

} // namespace moneydetail

inline std::optional<Money> Money::parse(const QString& raw) {
    QString t = raw.trimmed();
    bool neg = false;
    if (t.startsWith(u'-')) { neg = true; t = t.mid(1).trimmed(); }
    if (t.startsWith(QLatin1String("R$"))) t = t.mid(2).trimmed();
    if (!neg && t.startsWith(u'-')) { neg = true; t = t.mid(1); }
    if (t.isEmpty()) return std::nullopt;
    // One comma at most, followed by the decimals.
    const qsizetype comma = t.indexOf(u',');
    if (comma >= 0 && t.indexOf(u',', comma + 1) >= 0) return std::nullopt;
    QString whole = comma >= 0 ? t.left(comma) : t;
    const QString frac = comma >= 0 ? t.mid(comma + 1) : QString();
    if (comma >= 0 && frac.isEmpty()) return std::nullopt;
    if (frac.contains(u'.')) return std::nullopt;
    // Points group the whole reais in threes: "1.234", "12.345.678".
    if (whole.contains(u'.')) {
        const QStringList groups = whole.split(u'.');
        if (groups.first().isEmpty() || groups.first().size() > 3) return std::nullopt;
        for (qsizetype i = 1; i < groups.size(); ++i)
            if (groups[i].size() != 3) return std::nullopt;
        whole.remove(u'.');
    }
    return moneydetail::fromParts(neg, whole, frac);
}

inline QString Money::toPlainString() const { return format(QStringLiteral("#,##0.00")); }

inline QString Money::format(const QString& pattern) const {
    // Prefix: everything before the first '#' or '0'.
    int start = 0;
    while (start < pattern.size() && pattern[start] != u'#' && pattern[start] != u'0') ++start;
    const QString prefix = pattern.left(start);
    const QString body = pattern.mid(start);
    const bool grouping = body.contains(u',');
    const int dot = body.indexOf(u'.');
    const int decimals = dot < 0 ? 0 : int(body.size() - dot - 1);
    std::int64_t a = m_cents < 0 ? -m_cents : m_cents;
    std::int64_t units = a / 100, cents = a % 100;
    if (decimals == 0 && cents >= 50) { ++units; }
    QString digits = QString::number(units);
    if (grouping) {
        for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, u'.');
    }
    QString out = digits;
    if (decimals > 0) {
        QString c = QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
        while (c.size() < decimals) c += u'0';
        out += u',' + c.left(decimals);
    }
    return (m_cents < 0 ? QStringLiteral("-") : QString()) + prefix + out;
}
