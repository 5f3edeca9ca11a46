// Money: whole cents, parsed from what operators type and shown with the screens' patterns.
#include "database/money.h"
#include <QtTest>

// Qt Test runs every private slot as a test, except that a slot ending in _data only fills the
// table for the slot it is named after, which then runs once per row. The rows cover three
// conversions: cents to text by a pattern, typed text to cents, and cents to plain text and back.
// Amounts stay whole cents throughout, so the comparisons are exact.
class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void format_data() {
        QTest::addColumn<qlonglong>("cents");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // The pattern is written with a comma for grouping and a point for decimals, while the
        // result has them the other way round: 1234567 cents give 12.345,67.
        QTest::newRow("grid total") << 1234567LL << "R$##,##0.00" << "R$12.345,67";
        QTest::newRow("blank after R$") << 1234567LL << "R$ ##,##0.00" << "R$ 12.345,67";
        QTest::newRow("zero") << 0LL << "R$##,##0.00" << "R$0,00";
        QTest::newRow("cents only") << 5LL << "R$##,##0.00" << "R$0,05";
        // The minus goes before the currency sign, not between it and the digits. The parse table
        // takes this same text back to -150050.
        QTest::newRow("negative") << -150050LL << "R$##,##0.00" << "-R$1.500,50";
        // Groups of three go on repeating to the left, past the one group the pattern spells out.
        QTest::newRow("millions") << 123456789012LL << "#,##0.00" << "1.234.567.890,12";
        // Without a comma in the pattern the thousands stay together.
        QTest::newRow("no grouping") << 123456LL << "0.00" << "1234,56";
        QTest::newRow("currency") << 999LL << "R$ ##,##0.00" << "R$ 9,99";
    }
    void format() {
        QFETCH(qlonglong, cents);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(Money::fromCents(cents).format(pattern), expected);
    }

    // Amounts as operators type them, under the pt-BR separators: a comma before the decimals,
    // points between groups of three. A third decimal is dropped, never rounded.
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qlonglong>("cents");
        QTest::newRow("whole") << "12" << true << 1200LL;
        QTest::newRow("comma decimal") << "12,5" << true << 1250LL;
        QTest::newRow("two decimals") << "12,50" << true << 1250LL;
        QTest::newRow("cents only") << ",50" << true << 50LL;
        QTest::newRow("grouped pt-BR") << "1.234,56" << true << 123456LL;
        QTest::newRow("millions") << "12.345.678,90" << true << 1234567890LL;
        QTest::newRow("thousands only") << "1.234" << true << 123400LL;
        QTest::newRow("negative") << "-3,07" << true << -307LL;
        QTest::newRow("currency sign") << "R$ 10,00" << true << 1000LL;
        QTest::newRow("negative currency as shown") << "-R$1.500,50" << true << -150050LL;
        QTest::newRow("blanks around") << " 8,50 " << true << 850LL;
        QTest::newRow("three decimals: the third is dropped") << "12,349" << true << 1234LL;
        // A comma is always the decimal separator, so this is 1,23 with the 4 dropped, not one
        // thousand two hundred and thirty-four.
        QTest::newRow("1,234 is one real and 23 cents") << "1,234" << true << 123LL;
        QTest::newRow("many decimals") << "0,999999" << true << 99LL;
        // Cutting -1,9 cents toward zero leaves -1; rounding down would give -2.
        QTest::newRow("negative, dropped toward zero") << "-0,019" << true << -1LL;
        // From here on the texts must be refused. Their 0 cents only fills the column, because the
        // amount is compared only when ok is true.
        QTest::newRow("point as decimal separator") << "12.50" << false << 0LL;
        QTest::newRow("point before one digit") << "12.5" << false << 0LL;
        QTest::newRow("grouped en") << "1,234.56" << false << 0LL;
        QTest::newRow("group of two") << "1.23" << false << 0LL;
        QTest::newRow("group of four") << "1.2345" << false << 0LL;
        QTest::newRow("first group of four") << "1234.567" << false << 0LL;
        QTest::newRow("point after the comma") << "1,234.5" << false << 0LL;
        QTest::newRow("two commas") << "1,2,3" << false << 0LL;
        QTest::newRow("comma without decimals") << "5," << false << 0LL;
        QTest::newRow("sign alone") << "-" << false << 0LL;
        QTest::newRow("letters") << "12a" << false << 0LL;
        QTest::newRow("empty") << "" << false << 0LL;
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qlonglong, cents);
        const auto m = Money::parse(text);
        QCOMPARE(m.has_value(), ok);
        // A failed comparison above has already left the function, so the optional holds a value
        // whenever it is read here.
        if (ok) QCOMPARE(m->cents(), cents);
    }

    // What boxes and grids show: pt-BR, two decimals, thousands grouped; read back to the same cents.
    void plainString_data() {
        QTest::addColumn<qlonglong>("cents");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cents") << 1250LL << "12,50";
        QTest::newRow("whole") << 1200LL << "12,00";
        QTest::newRow("negative") << -1205LL << "-12,05";
        QTest::newRow("zero") << 0LL << "0,00";
        // The whole part is zero here, so the sign has to come from the full amount and not from
        // the reais.
        QTest::newRow("one cent below zero") << -1LL << "-0,01";
        QTest::newRow("thousands") << 123456LL << "1.234,56";
        QTest::newRow("millions") << 123456789LL << "1.234.567,89";
    }
    void plainString() {
        QFETCH(qlonglong, cents);
        QFETCH(QString, expected);
        QCOMPARE(Money::fromCents(cents).toPlainString(), expected);
        // The fallback is an amount that no row uses, so text that parse refuses fails the
        // comparison instead of passing by chance.
        QCOMPARE(Money::parse(expected).value_or(Money::fromCents(-999999)).cents(), cents);
    }
};

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
