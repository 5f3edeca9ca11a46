#pragma once
// The widths of the texts of a grid column as the view's item delegate lays them out, found without
// laying out every text. A text of Latin-1 characters the font holds is first estimated from the
// advances of its characters, of each pair of them (the kerning of the second after the first) and
// the overhang of its last glyph, each shaped once per font; only the texts whose estimate can still
// reach the widest one are laid out whole. Shaping adjusts a glyph for the glyph before it only, so
// the estimate of such a text is its width; a text holding a pair the font draws as one glyph (a
// ligature such as "fi", which may take a third character in) is not estimated. Any other text
// (another script, which may be drawn in another font; a character the font lacks; a control
// character or a line break; a font of letter or word spacing or of changed capitals) is left to the
// caller. Each text laid out is kept per font.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class QAbstractItemView;

class TextWidths {
public:
    // The one measure of a font (kept for the program's life, as fonts are few).
    static TextWidths& forFont(const QFont& font);

    // The index of the widest of texts (-1 when none is) and its width on one line as a text
    // layout gives it (the last glyph's overhang included). Only the texts it can
    // estimate are taken: the others (empty ones aside) are added to others, for the caller to
    // lay out.
    struct Widest { qsizetype index = -1; qreal advance = 0; };
    Widest widest(const std::vector<QStringView>& texts, std::vector<qsizetype>* others);
    // What the view's item delegate adds to a text's advance (its margins), found once per style.
    int delegateMargins(QAbstractItemView* view);
    // Whether the ten digits are drawn alike in this font: one advance, one overhang at the end, and
    // one kerning against each other and against each of these characters, whichever side; then
    // two texts that differ only in which digits they hold are estimated alike (exactly: the same
    // sum), so that of the numbers and dates of one shape a single one need be measured. False
    // where such texts could not be estimated at all. Found once per font and character.
    bool digitsAlike(QStringView besides);
    // How many texts were laid out whole since the font's measure was made.
    qsizetype shaped() const { return m_shaped; }

private:
    explicit TextWidths(const QFont& font);
    // The estimate of a text from its characters and pairs; false when it cannot be estimated.
    bool estimate(QStringView text, qint64* out);   // in 64ths of a pixel
    void shapePair(int a, int b);
    qreal shape(QStringView text);
    static int slot(char16_t c);   // the character's place in the tables, -1 outside them

    QFont m_font;
    QFontMetricsF m_metrics;
    bool m_estimates;                    // whether this font's texts may be estimated at all
    std::array<qint16, 256> m_slotOf;    // per Latin-1 character held by the font; -1: none
    // In 64ths of a pixel:
    std::vector<qint16> m_advances;      // per slot
    std::vector<qint16> m_ends;          // per slot: its overhang when it ends a text
    std::vector<qint16> m_steps;         // per pair of slots: the second's advance after the first
                                         // (or a mark: not shaped yet, drawn as one glyph)
    std::vector<qint16> m_pairEnds;      // per pair of slots: the overhang of the second ending a text
    QHash<QString, qreal> m_shapedTexts; // the advances of the texts shaped whole
    QHash<const void*, int> m_margins;   // per style
    std::vector<qint64> m_estimatesKept; // (widest's, kept for its next call)
    std::vector<qsizetype> m_aboveKept;
    qsizetype m_shaped = 0;
    // Per Latin-1 character: whether the digits are alike beside it (0 not known yet, 1 yes, 2 no);
    // at a digit, whether they are alike among themselves.
    std::array<qint8, 256> m_digitsAlike{};
};
