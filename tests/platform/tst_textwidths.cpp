// The widest of a column's texts, found from estimates that lay few texts out whole: it must be the
// widest as a text layout lays each out (what a grid's delegate draws), in fonts that kern, that
// draw ligatures and whose glyphs overhang, and whatever the characters.
#include "platform/textwidths.h"
#include <QRandomGenerator>
#include <QTextLayout>
#include <QtTest>

namespace {
// The width of text drawn on one line, as a grid's delegate lays it out.
qreal laidOutWidth(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e7);
    layout.endLayout();
    return line.naturalTextWidth();
}
}

class TestTextWidths : public QObject {
    Q_OBJECT
private slots:
    void widestAsLaidOut_data() {
        QTest::addColumn<QFont>("font");
        const QFont base = QApplication::font();
        QFont italic = base;
        italic.setItalic(true);
        QFont bold = base;
        bold.setBold(true);
        QFont serif(QStringLiteral("Serif"), 11);
        QFont spaced = base;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        QTest::newRow("the application's font") << base;
        QTest::newRow("italic") << italic;
        QTest::newRow("bold") << bold;
        QTest::newRow("serif") << serif;
        QTest::newRow("letter spacing") << spaced;
    }
    // Groups of texts of every kind: capitals and small letters, kerned pairs ("AV", "To"), runs of
    // "f" before "f", "i" and "l" (ligatures), digits and punctuation, accented letters, blanks at
    // the end, and characters beyond Latin-1, which are left to the caller; every group's widest
    // is its widest as laid out.
    void widestAsLaidOut() {
        QFETCH(QFont, font);
        TextWidths& measure = TextWidths::forFont(font);
        const QString pieces[] = {"AV", "To", "Wa", "ffi", "ffl", "ff", "fi", "iii", "WWW", "0", "1", "7", "/", ":", ",",
                                  " ", "ÇÃO", "É", "ß", "ÿ", "r.", "L'", "«Æ", "C-", "f)", "ŁÓ", "東", "\u00AD"};
        // And texts of nearly one width made of the letters of the ligatures alone.
        const QString letters[] = {"f", "i", "l", "t"};
        QRandomGenerator random(20261229);
        for (int group = 0; group < 600; ++group) {
            std::vector<QString> texts;
            const bool ligatures = group % 2;
            const int count = 1 + int(random.bounded(ligatures ? 30 : 12));
            for (int t = 0; t < count; ++t) {
                QString text;
                const int parts = ligatures ? 8 : int(random.bounded(7));
                for (int p = 0; p < parts; ++p)
                    text += ligatures ? letters[random.bounded(int(std::size(letters)))] : pieces[random.bounded(int(std::size(pieces)))];
                if (random.bounded(5) == 0) text += QStringLiteral("  ");
                texts.push_back(text);
            }
            std::vector<qsizetype> others;
            const std::vector<QStringView> views(texts.begin(), texts.end());
            const TextWidths::Widest widest = measure.widest(views, &others);
            qreal expected = 0;
            for (const QString& text : texts) expected = std::max(expected, laidOutWidth(text, font));
            qreal found = widest.index < 0 ? 0 : laidOutWidth(texts[size_t(widest.index)], font);
            if (widest.index >= 0) QVERIFY2(widest.advance == found, qPrintable(texts[size_t(widest.index)] + QString::number(widest.advance) + " " + QString::number(found)));
            for (qsizetype i : others) {
                QVERIFY(!texts[size_t(i)].isEmpty());
                found = std::max(found, laidOutWidth(texts[size_t(i)], font));
            }
            QVERIFY2(found == expected, qPrintable(QStringList(texts.begin(), texts.end()).join(u'|')));
        }
    }

    // Whether a font draws its digits alike says whether texts that differ only in their digits
    // are laid out to one width, besides signs, separators and blanks: in a font of digits of one
    // advance, the numbers and dates of one shape are; in a font of digits unlike (a font of
    // symbols) they are not, nor are they estimated in a font of letter spacing.
    void digitsAlikeAsLaidOut_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("besides");
        QTest::addColumn<bool>("alike");
        QFont spaced(QStringLiteral("DejaVu Sans"), 10);
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        QTest::newRow("one advance, money") << QFont(QStringLiteral("DejaVu Sans"), 10) << QStringLiteral("-.,R$ ") << true;
        QTest::newRow("one advance, date-times") << QFont(QStringLiteral("DejaVu Sans"), 10) << QStringLiteral("/: ") << true;
        QTest::newRow("one advance, bold serif") << QFont(QStringLiteral("DejaVu Serif"), 12, QFont::Bold) << QStringLiteral("-.,/: ") << true;
        QTest::newRow("digits unlike") << QFont(QStringLiteral("D050000L"), 10) << QStringLiteral("-") << false;
        QTest::newRow("letter spacing") << spaced << QStringLiteral("-") << false;
    }
    void digitsAlikeAsLaidOut() {
        QFETCH(QFont, font);
        QFETCH(QString, besides);
        QFETCH(bool, alike);
        // A font that is missing would be replaced by another, whose digits may be drawn otherwise
        // (the family may come with its foundry: "D050000L [urw]").
        QVERIFY2(QFontInfo(font).family().startsWith(font.family()), qPrintable(font.family() + QStringLiteral(" is not installed")));
        QCOMPARE(TextWidths::forFont(font).digitsAlike(besides), alike);
        // Texts of random shapes of digits and those characters, each with its digits drawn anew.
        QRandomGenerator random(20261230);
        bool unlike = false;
        for (int shape = 0; shape < 200; ++shape) {
            QString pattern;
            const int length = 1 + int(random.bounded(12));
            for (int i = 0; i < length; ++i)
                pattern += random.bounded(3) == 0 ? besides[random.bounded(int(besides.size()))] : QChar(u'#');
            qreal first = -1;
            for (int variant = 0; variant < 6; ++variant) {
                QString text = pattern;
                for (QChar& c : text)
                    if (c == u'#') c = QChar(u'0' + random.bounded(10));
                const qreal width = laidOutWidth(text, font);
                if (first < 0) first = width;
                else if (width != first) unlike = true;
                if (alike) QVERIFY2(width == first, qPrintable(pattern + " " + text));
            }
        }
        // (A font whose digits are not found alike does draw some of them unlike.)
        if (!alike && font.letterSpacing() == 0) QVERIFY(unlike);
    }
};

QTEST_MAIN(TestTextWidths)
#include "tst_textwidths.moc"
