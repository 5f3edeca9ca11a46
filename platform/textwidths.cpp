#include "platform/textwidths.h"
#include <QAbstractItemView>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QGlyphRun>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The characters estimated: printable ASCII and the printable half of Latin-1 but the soft hyphen
// (drawn or not by where it falls).
constexpr int kSlots = 95 + 96;
// The tables hold widths in 64ths of a pixel, the unit text shaping works in (so that a sum of them
// is exact); a step not shaped yet, or of a pair drawn as one glyph, holds a mark instead.
constexpr qint16 kNotShaped = std::numeric_limits<qint16>::min();
constexpr qint16 kOneGlyph = std::numeric_limits<qint16>::max();
// A width in 64ths of a pixel, or a mark when it does not fit the tables.
qint64 units64(qreal pixels) { return qRound64(pixels * 64); }
qint16 units(qreal pixels) {
    const qint64 u = qRound64(pixels * 64);
    return u > kNotShaped && u < kOneGlyph ? qint16(u) : kOneGlyph;
}
// Texts shaped whole are kept up to this many per font (then forgotten all at once).
constexpr qsizetype kKeptTexts = 20000;

// What the delegate's text layout gives a text: its width on one line (the last glyph's overhang
// counted) and its glyphs.
struct Laid { qreal width; qsizetype glyphs; };
Laid layOut(const QString& text, const QFont& font, bool countGlyphs) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e7);
    layout.endLayout();
    qsizetype glyphs = 0;
    if (countGlyphs)
        for (const QGlyphRun& run : layout.glyphRuns()) glyphs += run.glyphIndexes().size();
    return {line.naturalTextWidth(), glyphs};
}

}

int TextWidths::slot(char16_t c) {
    if (c >= 0x20 && c <= 0x7E) return c - 0x20;
    if (c >= 0xA0 && c <= 0xFF && c != 0xAD) return 95 + (c - 0xA0);
    return -1;
}

TextWidths& TextWidths::forFont(const QFont& font) {
    static QHash<QFont, std::shared_ptr<TextWidths>> measures;
    auto it = measures.find(font);
    if (it == measures.end()) it = measures.insert(font, std::shared_ptr<TextWidths>(new TextWidths(font)));
    return **it;
}

TextWidths::TextWidths(const QFont& font)
    : m_font(font), m_metrics(font),
      m_estimates(font.letterSpacing() == 0 && font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase),
      m_advances(kSlots, 0), m_ends(kSlots, 0), m_steps(size_t(kSlots) * kSlots, kNotShaped),
      m_pairEnds(size_t(kSlots) * kSlots, 0) {
    m_slotOf.fill(-1);
    if (!m_estimates) return;
    for (int c = 0x20; c <= 0xFF; ++c) {
        const int s = slot(char16_t(c));
        if (s < 0 || !m_metrics.inFont(QChar(c))) continue;
        const QString one{QChar(c)};
        const qreal advance = m_metrics.horizontalAdvance(one);
        const qint16 a = units(advance), end = units(layOut(one, m_font, false).width - advance);
        if (a == kOneGlyph || end == kOneGlyph) continue;
        m_advances[size_t(s)] = a;
        m_ends[size_t(s)] = end;
        m_slotOf[size_t(c)] = qint16(s);
    }
}

qreal TextWidths::shape(QStringView text) {
    const QString key = text.toString();
    auto it = m_shapedTexts.constFind(key);
    if (it != m_shapedTexts.cend()) return *it;
    if (m_shapedTexts.size() >= kKeptTexts) m_shapedTexts.clear();
    ++m_shaped;
    const qreal advance = layOut(key, m_font, false).width;
    m_shapedTexts.insert(key, advance);
    return advance;
}

// A pair of characters shaped together: the second's advance after the first (kerned), and the
// overhang of the second when it ends a text; a pair shaped as one glyph (a ligature, which may take
// in further characters too) is not estimated.
void TextWidths::shapePair(int a, int b) {
    auto character = [](int s) { return QChar(s < 95 ? 0x20 + s : 0xA0 + (s - 95)); };
    const QChar chars[2] = {character(a), character(b)};
    const QString pair(chars, 2);
    const size_t at = size_t(a) * kSlots + size_t(b);
    const qreal advance = m_metrics.horizontalAdvance(pair);
    const Laid laid = layOut(pair, m_font, true);
    const qint16 end = units(laid.width - advance);
    m_steps[at] = laid.glyphs == 2 && end != kOneGlyph ? units(advance - m_advances[size_t(a)] / 64.0) : kOneGlyph;
    m_pairEnds[at] = end;
}

bool TextWidths::estimate(QStringView text, qint64* out) {
    const qsizetype n = text.size();
    if (!m_estimates || n == 0) return false;
    const char16_t* c = text.utf16();
    auto slotOf = [this](char16_t u) { return u < 0x100 ? int(m_slotOf[u]) : -1; };
    int previous = slotOf(c[0]);
    if (previous < 0) return false;
    if (n == 1) {
        *out = m_advances[size_t(previous)] + m_ends[size_t(previous)];
        return true;
    }
    qint64 sum = m_advances[size_t(previous)];
    size_t at = 0;
    for (qsizetype i = 1; i < n; ++i) {
        const int s = slotOf(c[i]);
        if (s < 0) return false;
        at = size_t(previous) * kSlots + size_t(s);
        if (m_steps[at] == kNotShaped) shapePair(previous, s);
        const qint16 step = m_steps[at];
        if (step == kOneGlyph) return false;
        sum += step;
        previous = s;
    }
    *out = sum + m_pairEnds[at];
    return true;
}

TextWidths::Widest TextWidths::widest(const std::vector<QStringView>& texts, std::vector<qsizetype>* others) {
    // Every text estimated; then those whose estimate is above the widest shaped so far are shaped,
    // widest estimate first, until none is left above it.
    Widest out;
    std::vector<qint64>& estimates = m_estimatesKept;
    estimates.assign(texts.size(), -1);
    qsizetype top = -1;
    for (size_t i = 0; i < texts.size(); ++i) {
        // (The texts lie apart in memory: the characters of one a few ahead are fetched meanwhile.)
        if (i + 8 < texts.size() && !texts[i + 8].isEmpty()) __builtin_prefetch(texts[i + 8].utf16());
        if (texts[i].isEmpty()) continue;
        if (!estimate(texts[i], &estimates[i])) {
            if (others) others->push_back(qsizetype(i));
        } else if (top < 0 || estimates[i] > estimates[size_t(top)]) {
            top = qsizetype(i);
        }
    }
    if (top < 0) return out;
    out = {top, shape(texts[size_t(top)])};
    std::vector<qsizetype>& above = m_aboveKept;
    above.clear();
    for (size_t i = 0; i < texts.size(); ++i)
        if (estimates[i] > units64(out.advance)) above.push_back(qsizetype(i));
    std::sort(above.begin(), above.end(), [&](qsizetype a, qsizetype b) { return estimates[size_t(a)] > estimates[size_t(b)]; });
    for (qsizetype i : above) {
        if (estimates[size_t(i)] <= units64(out.advance)) break;
        const qreal a = shape(texts[size_t(i)]);
        if (a > out.advance) out = {i, a};
    }
    return out;
}

bool TextWidths::digitsAlike(QStringView besides) {
    if (!m_estimates) return false;
    auto step = [this](int a, int b) {
        const size_t at = size_t(a) * kSlots + size_t(b);
        if (m_steps[at] == kNotShaped) shapePair(a, b);
        return m_steps[at];
    };
    auto slotOf = [this](char16_t u) { return u < 0x100 ? int(m_slotOf[u]) : -1; };
    // Whether every digit kerns alike after other and before it, and ends a text alike after it.
    auto alikeBeside = [&](char16_t other) {
        const int o = slotOf(other);
        if (o < 0) return false;
        int d0 = slotOf(u'0');
        const qint16 after = step(o, d0), before = step(d0, o), endAfter = m_pairEnds[size_t(o) * kSlots + size_t(d0)],
                     endBefore = m_pairEnds[size_t(d0) * kSlots + size_t(o)];
        if (after == kOneGlyph || before == kOneGlyph) return false;
        for (char16_t c = u'1'; c <= u'9'; ++c) {
            const int d = slotOf(c);
            if (step(o, d) != after || step(d, o) != before || m_pairEnds[size_t(o) * kSlots + size_t(d)] != endAfter ||
                m_pairEnds[size_t(d) * kSlots + size_t(o)] != endBefore)
                return false;
        }
        return true;
    };
    auto known = [&](char16_t c, auto&& find) {
        qint8& k = m_digitsAlike[c];
        if (k == 0) k = find() ? 1 : 2;
        return k == 1;
    };
    // Among themselves: each in the font, of one advance and end, and every pair of them alike.
    const bool digits = known(u'0', [&] {
        for (char16_t c = u'0'; c <= u'9'; ++c) {
            const int d = slotOf(c);
            if (d < 0 || m_advances[size_t(d)] != m_advances[size_t(slotOf(u'0'))] || m_ends[size_t(d)] != m_ends[size_t(slotOf(u'0'))])
                return false;
        }
        for (char16_t c = u'0'; c <= u'9'; ++c)
            if (!alikeBeside(c)) return false;
        return true;
    });
    if (!digits) return false;
    for (QChar c : besides) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') continue;
        if (u >= 0x100 || !known(u, [&] { return alikeBeside(u); })) return false;
    }
    return true;
}

int TextWidths::delegateMargins(QAbstractItemView* view) {
    // A text the delegate lays out beside its advance: the rest is its margins.
    QAbstractItemDelegate* delegate = view->itemDelegate();
    const void* key = view->style();
    auto it = m_margins.constFind(key);
    if (it != m_margins.cend() && delegate && delegate->metaObject() == &QStyledItemDelegate::staticMetaObject) return *it;
    const QString probe = QStringLiteral("0");
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), probe);
    QStyleOptionViewItem option;
    option.widget = view;
    option.font = m_font;
    option.fontMetrics = QFontMetrics(m_font);
    option.decorationSize = view->iconSize();
    const int hint = delegate ? delegate->sizeHint(option, model.index(0, 0)).width() : 0;
    const int margins = std::max(0, hint - int(std::ceil(layOut(probe, m_font, false).width)));
    if (delegate && delegate->metaObject() == &QStyledItemDelegate::staticMetaObject) m_margins.insert(key, margins);
    return margins;
}
