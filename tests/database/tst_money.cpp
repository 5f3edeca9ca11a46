// Money: whole cents, parsed from what operators type and shown with the screens' patterns.
#include "database/money.h"
#include <QtTest>

// Checks Money in its three text forms with tables of examples: format() with a screen pattern,
// parse() of typed text and toPlainString(). Amounts are compared as whole cents, so no rounding
// can hide a difference. The patterns are written with English separators, while the formatted
// text has a point for thousands and a comma for decimals.
class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void format_data() {
        QTest::addColumn<qlonglong>("cents");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("grid total") << 1234567LL << "R$##,##0.00" << "R$12.345,67";
        QTest::newRow("blank after R$") << 1234567LL << "R$ ##,##0.00" << "R$ 12.345,67";
        QTest::newRow("zero") << 0LL << "R$##,##0.00" << "R$0,00";
        QTest::newRow("cents only") << 5LL << "R$##,##0.00" << "R$0,05";
        // The minus stands before the currency sign, not before the digits.
        QTest::newRow("negative") << -150050LL << "R$##,##0.00" << "-R$1.500,50";
        QTest::newRow("millions") << 123456789012LL << "#,##0.00" << "1.234.567.890,12";
        // A pattern without a comma switches the grouping off.
        QTest::newRow("no grouping") << 123456LL << "0.00" << "1234,56";
        QTest::newRow("currency") << 999LL << "R$ ##,##0.00" << "R$ 9,99";
    }
    void format() {
        QFETCH(qlonglong, cents);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(Money::fromCents(cents).format(pattern), expected);
    }

    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qlonglong>("cents");
        QTest::newRow("whole") << "12" << true << 1200LL;
        QTest::newRow("comma decimal") << "12,5" << true << 1250LL;
        QTest::newRow("point decimal") << "12.50" << true << 1250LL;
        QTest::newRow("grouped pt-BR") << "1.234,56" << true << 123456LL;
        QTest::newRow("grouped en") << "1,234.56" << true << 123456LL;
        // A single separator followed by three digits is read as grouping, so "1.234" is 1234
        // whole units, while "12.50" above has two digits after the point and is 12 units and 50
        // cents. The row "1,234" below follows the same rule with a comma.
        QTest::newRow("thousands only") << "1.234" << true << 123400LL;
        QTest::newRow("negative") << "-3,07" << true << -307LL;
        QTest::newRow("currency sign") << "R$ 10,00" << true << 1000LL;
        QTest::newRow("letters") << "12a" << false << 0LL;
        QTest::newRow("empty") << "" << false << 0LL;
        QTest::newRow("three decimals") << "1,234" << true << 123400LL;
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qlonglong, cents);
        const auto m = Money::parse(text);
        QCOMPARE(m.has_value(), ok);
        // A refused text gives an empty optional, so the amount is looked at only when one is
        // expected.
        if (ok) QCOMPARE(m->cents(), cents);
    }

    void plainString() {
        // Trailing zeros are dropped and the decimal sign is a point: 1250 cents give "12.5" and
        // 1200 give "12", but the inner zero of "-12.05" stays.
        QCOMPARE(Money::fromCents(1250).toPlainString(), QStringLiteral("12.5"));
        QCOMPARE(Money::fromCents(1200).toPlainString(), QStringLiteral("12"));
        QCOMPARE(Money::fromCents(-1205).toPlainString(), QStringLiteral("-12.05"));
    }
};

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
