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

    // Parses "12", "12,5", "12.50", "-3,07", "1.234,56" (pt-BR) or "1,234.56"; at most two decimals.
    static std::optional<Money> parse(const QString& text);

    constexpr Money operator+(Money o) const { return fromCents(m_cents + o.m_cents); }
    constexpr Money operator-(Money o) const { return fromCents(m_cents - o.m_cents); }
    constexpr Money operator-() const { return fromCents(-m_cents); }
    constexpr Money operator*(std::int64_t k) const { return fromCents(m_cents * k); }
    Money& operator+=(Money o) { m_cents += o.m_cents; return *this; }
    Money& operator-=(Money o) { m_cents -= o.m_cents; return *this; }
    constexpr auto operator<=>(const Money&) const = default;
    constexpr bool isZero() const { return m_cents == 0; }

    // "1234.56" with a point, no grouping: the general format of the platform for display in boxes.
    QString toPlainString() const;
    // Formats with a pattern such as "R$##,##0.00", "R$ ##,##0.00" or "#,##0.00" in pt-BR separators.
    QString format(const QString& pattern) const;
    // The system's currency format: "R$ 1.234,56".
    QString toCurrency() const { return format(QStringLiteral("R$ ##,##0.00")); }

private:
    std::int64_t m_cents = 0;
};
Q_DECLARE_METATYPE(Money)

inline std::optional<Money> Money::parse(const QString& raw) {
    QString t = raw.trimmed();
    if (t.startsWith(QLatin1String("R$"))) t = t.mid(2).trimmed();
    bool neg = false;
    if (t.startsWith(u'-')) { neg = true; t = t.mid(1); }
    if (t.isEmpty()) return std::nullopt;
    // The last separator followed by one or two digits is the decimal one; others group thousands.
    int dec = -1;
    for (int i = t.size() - 1; i >= 0; --i) {
        if (t[i] == u',' || t[i] == u'.') { if (t.size() - 1 - i <= 2) dec = i; break; }
    }
    QString whole = dec >= 0 ? t.left(dec) : t;
    QString frac = dec >= 0 ? t.mid(dec + 1) : QString();
    whole.remove(u'.'); whole.remove(u',');
    if (whole.isEmpty() && frac.isEmpty()) return std::nullopt;
    for (QChar c : whole) if (!c.isDigit()) return std::nullopt;
    for (QChar c : frac) if (!c.isDigit()) return std::nullopt;
    if (whole.size() > 15) return std::nullopt;
    std::int64_t units = whole.isEmpty() ? 0 : whole.toLongLong();
    std::int64_t f = frac.isEmpty() ? 0 : (frac.size() == 1 ? frac.toLongLong() * 10 : frac.toLongLong());
    std::int64_t c = units * 100 + f;
    return fromCents(neg ? -c : c);
}

inline QString Money::toPlainString() const {
    std::int64_t a = m_cents < 0 ? -m_cents : m_cents;
    QString s = QString::number(a / 100);
    if (a % 100) { QString f = QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0')); if (f.endsWith(u'0')) f.chop(1); s += QLatin1Char('.') + f; }
    if (m_cents < 0) s.prepend(u'-');
    return s;
}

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
