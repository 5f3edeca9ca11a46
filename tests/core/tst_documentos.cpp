// The document-number checks of the rider register (driver's licence and CPF) and the amount in
// words of the agreement receipt: pure routines, checked against tables of typed texts and amounts.
#include "core/amountinwords.h"
#include "core/documentchecks.h"
#include "database/money.h"
#include "platform/conversions.h"
#include "platform/exceptions.h"

#include <QtTest>

namespace {

// What a check does with a text: answers true, answers false, or raises the conversion error.
enum Outcome { Passes, Fails, Raises };

// Outcomes are compared as words because QCOMPARE prints both QString values when they differ,
// while a plain enum would fail without showing which outcome came back.
QString describe(Outcome o)
{
    return o == Passes ? QStringLiteral("true") : o == Fails ? QStringLiteral("false") : QStringLiteral("raises");
}

// Being a template, it accepts any check callable with a QString. Only EConvertError becomes
// Raises; another exception type escapes and fails the test instead of passing as an expected
// outcome.
template <class Check>
Outcome outcomeOf(Check check, const QString& text)
{
    try {
        return check(text) ? Passes : Fails;
    } catch (const EConvertError&) {
        return Raises;
    }
}

} // namespace

// Makes the enum known to Qt's meta-type system, which the QTest columns and QFETCH rely on. The
// macro specializes a global template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Outcome)

class TestDocumentos : public QObject {
    Q_OBJECT

private slots:
#ifndef ZELVORA_EARLY_BUILD
    void driverLicence_data();
    void driverLicence();
#endif
    void taxNumber_data();
    void taxNumber();
    void substituiTexto_data();
    void substituiTexto();
    void centenaExtenso_data();
    void centenaExtenso();
    void valorExtenso_data();
    void valorExtenso();
    void valorExtensoBeyondTrillions();
    void valorExtensoOfTypedAmount_data();
    void valorExtensoOfTypedAmount();
};

#ifndef ZELVORA_EARLY_BUILD
void TestDocumentos::driverLicence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("eleven");
    QTest::addColumn<Outcome>("nine");
    QTest::addColumn<Outcome>("either");

    // Eleven digits: d1..d9 weighted 2..10; remainder 0 or 1 gives 0, else 11 - remainder = d10.
    QTest::newRow("11: sum 330, digit 0") << "12345678900" << Passes << Fails << Passes;
    QTest::newRow("11: last digit unchecked") << "12345678901" << Passes << Fails << Passes;
    QTest::newRow("11: wrong tenth digit") << "12345678910" << Fails << Fails << Fails;
    QTest::newRow("11: remainder 1 gives 0") << "98765432105" << Passes << Passes << Passes;
    QTest::newRow("11: remainder 10 gives 1") << "04050607012" << Passes << Fails << Passes;
    QTest::newRow("11: remainder 9 gives 2") << "00001234520" << Passes << Fails << Passes;
    QTest::newRow("11: leading zeros restored") << "1234520" << Passes << Fails << Passes;
    QTest::newRow("11: blanks and controls around") << " \t12345678900\r\n" << Passes << Fails << Passes;
    // Every digit but the last equal: refused even where the weighted sum would match.
    QTest::newRow("11: ten ones then the matching 2") << "11111111112" << Fails << Fails << Fails;
    QTest::newRow("11: eleven equal digits") << "22222222222" << Fails << Fails << Fails;
    QTest::newRow("zero") << "0" << Fails << Fails << Fails;

    // Nine digits: d1..d8 weighted 2..9; remainder 10 gives 0, else the remainder = d9.
    QTest::newRow("9: sum 240, remainder 9") << "123456789" << Fails << Passes << Passes;
    QTest::newRow("9: remainder 10 gives 0") << "212997220" << Fails << Passes << Passes;
    QTest::newRow("9: remainder 2") << "987654322" << Fails << Passes << Passes;
    QTest::newRow("9: leading zeros restored") << "12343" << Fails << Passes << Passes;
    QTest::newRow("9: wrong last digit") << "123456788" << Fails << Fails << Fails;
    QTest::newRow("9: eight ones then the matching 0") << "111111110" << Fails << Fails << Fails;
    QTest::newRow("9: blanks around") << "  123456789  " << Fails << Passes << Passes;
    // The number is read as a number: a fraction is rounded off before the digits are taken.
    QTest::newRow("9: fraction rounded up") << "123456788.6" << Fails << Passes << Passes;
    QTest::newRow("9: fraction rounded down") << "123456789,4" << Fails << Passes << Passes;

    // The nine-digit check on an eleven-digit number: d1..d10 weighted 2..11 against d9.
    QTest::newRow("11 digits passing only the longer nine-digit check")
        << "29517315914" << Fails << Passes << Passes;

    // Not a number: the conversion error reaches the caller.
    QTest::newRow("letters") << "ABC123" << Raises << Raises << Raises;
    QTest::newRow("letter inside the digits") << "12345A78900" << Raises << Raises << Raises;
    QTest::newRow("empty") << "" << Raises << Raises << Raises;
    QTest::newRow("blanks only") << "   " << Raises << Raises << Raises;
    QTest::newRow("separated digits") << "123.456.789-00" << Raises << Raises << Raises;

    // Below zero no licence number passes.
    QTest::newRow("negative of a passing number") << "-12345678900" << Fails << Fails << Fails;
    QTest::newRow("negative nine digits") << "-123456789" << Fails << Fails << Fails;
}

void TestDocumentos::driverLicence()
{
    QFETCH(QString, text);
    QFETCH(Outcome, eleven);
    QFETCH(Outcome, nine);
    QFETCH(Outcome, either);
    QCOMPARE(describe(outcomeOf(ValidaCnh11, text)), describe(eleven));
    QCOMPARE(describe(outcomeOf(ValidaCnh9, text)), describe(nine));
    QCOMPARE(describe(outcomeOf(ValidaCnh, text)), describe(either));
}
#endif

void TestDocumentos::taxNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("expected");

    QTest::newRow("valid 529.982.247-25") << "52998224725" << Passes;
    QTest::newRow("valid 111.444.777-35") << "11144477735" << Passes;
    QTest::newRow("valid 123.456.789-09") << "12345678909" << Passes;
    QTest::newRow("valid 987.654.321-00, both digits 0") << "98765432100" << Passes;
    QTest::newRow("valid 000.000.001-91") << "00000000191" << Passes;
    QTest::newRow("valid 100.000.000-19") << "10000000019" << Passes;
    // Equal digits are not refused.
    QTest::newRow("eleven ones") << "11111111111" << Passes;
    QTest::newRow("eleven zeros") << "00000000000" << Passes;
    // Characters after the eleventh are ignored.
    QTest::newRow("valid then a blank") << "52998224725 " << Passes;
    QTest::newRow("valid then anything") << "52998224725-XYZ" << Passes;

    QTest::newRow("wrong second digit") << "52998224726" << Fails;
    QTest::newRow("wrong first digit") << "52998224735" << Fails;
    QTest::newRow("digits swapped") << "52998224752" << Fails;
    QTest::newRow("check digits of another number") << "12345678900" << Fails;
    QTest::newRow("nine characters") << "529982247" << Fails;
    QTest::newRow("ten characters") << "5299822472" << Fails;
    QTest::newRow("letter among the check digits") << "529982247A5" << Fails;

    // A non-digit among the first nine, or a missing one, is the conversion error.
    QTest::newRow("dots and dash") << "529.982.247-25" << Raises;
    QTest::newRow("leading blank, not trimmed") << " 52998224725" << Raises;
    QTest::newRow("letter among the first nine") << "52998A24725" << Raises;
    QTest::newRow("eight characters") << "52998224" << Raises;
    QTest::newRow("empty") << "" << Raises;
}

void TestDocumentos::taxNumber()
{
    QFETCH(QString, text);
    QFETCH(Outcome, expected);
    QCOMPARE(describe(outcomeOf(ValidaCpf, text)), describe(expected));
}

void TestDocumentos::substituiTexto_data()
{
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Each pair of blanks becomes one blank and the result is searched again until no pair is
    // left, so a run of any length shrinks to one.
    QTest::newRow("run of blanks ends as one") << "  " << " " << "A      B  C D" << "A B C D";
    QTest::newRow("blank before comma") << " ," << "," << "UM MIL , CENTO" << "UM MIL, CENTO";
    QTest::newRow("every occurrence") << "<%Cliente%>" << "JOAO" << "<%Cliente%> e <%Cliente%>."
                                      << "JOAO e JOAO.";
    // A replacement that forms a new occurrence with the text before it is replaced in turn.
    QTest::newRow("new occurrence with the left neighbour") << "ab" << "a" << "aabb" << "aa";
    // Replacing the inner "ab" turns "aabb" into "abb", and the new "ab" at its start then gives
    // "bb".
    QTest::newRow("new occurrence with the right neighbour") << "ab" << "b" << "aabb" << "bb";
    QTest::newRow("removed") << "x" << "" << "axbxcx" << "abc";
    QTest::newRow("absent") << "zz" << "y" << "abc" << "abc";
    QTest::newRow("empty text") << "a" << "b" << "" << "";
    QTest::newRow("empty searched text changes nothing") << "" << "b" << "abc" << "abc";
    // A replacement holding the searched text would be found again forever: each original
    // occurrence is replaced once instead.
    QTest::newRow("replacement contains the searched text") << "a" << "aa" << "banana" << "baanaanaa";
}

void TestDocumentos::substituiTexto()
{
    QFETCH(QString, searched);
    QFETCH(QString, replacement);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SubstituiTexto(searched, replacement, text), expected);
}

void TestDocumentos::centenaExtenso_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");

    QTest::newRow("1") << 1 << "UM";
    // QTest decodes these literals as UTF-8, so the file must stay in that encoding for the
    // accented words to match.
    QTest::newRow("3") << 3 << "TRÊS";
    QTest::newRow("9") << 9 << "NOVE";
    QTest::newRow("10") << 10 << "DEZ";
    QTest::newRow("14") << 14 << "QUATORZE";
    QTest::newRow("19") << 19 << "DEZENOVE";
    QTest::newRow("20") << 20 << "VINTE";
    QTest::newRow("21") << 21 << "VINTE E UM";
    QTest::newRow("50") << 50 << "CINQÜENTA";
    QTest::newRow("99") << 99 << "NOVENTA E NOVE";
    // The group routine gives CENTO even for a bare 100; the CEM of a round hundred shows up only
    // in the ValorExtenso rows.
    QTest::newRow("100") << 100 << "CENTO";
    QTest::newRow("101") << 101 << "CENTO E UM";
    QTest::newRow("110") << 110 << "CENTO E DEZ";
    QTest::newRow("115") << 115 << "CENTO E QUINZE";
    QTest::newRow("200") << 200 << "DUZENTOS";
    QTest::newRow("343") << 343 << "TREZENTOS E QUARENTA E TRÊS";
    QTest::newRow("999") << 999 << "NOVECENTOS E NOVENTA E NOVE";
    // A zero group yields no words at all.
    QTest::newRow("0") << 0 << "";
}

void TestDocumentos::centenaExtenso()
{
    QFETCH(int, number);
    QFETCH(QString, expected);
    QCOMPARE(CentenaExtenso(number), expected);
}

// Amounts are whole cents, so no row depends on decimal rounding. The qint64 casts are needed
// because a row value must have exactly the type of its column.
void TestDocumentos::valorExtenso_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("expected"); // without the final blank

    // Cents only.
    QTest::newRow("0.01") << qint64(1) << "UM CENTAVO";
    QTest::newRow("0.02") << qint64(2) << "DOIS CENTAVOS";
    QTest::newRow("0.10") << qint64(10) << "DEZ CENTAVOS";
    QTest::newRow("0.50") << qint64(50) << "CINQÜENTA CENTAVOS";
    QTest::newRow("0.53") << qint64(53) << "CINQÜENTA E TRÊS CENTAVOS";
    // Units, teens, tens.
    QTest::newRow("1.00") << qint64(100) << "UM REAL";
    QTest::newRow("1.01") << qint64(101) << "UM REAL E UM CENTAVO";
    QTest::newRow("2.00") << qint64(200) << "DOIS REAIS";
    QTest::newRow("11.00") << qint64(1100) << "ONZE REAIS";
    QTest::newRow("15.75") << qint64(1575) << "QUINZE REAIS E SETENTA E CINCO CENTAVOS";
    QTest::newRow("21.00") << qint64(2100) << "VINTE E UM REAIS";
    QTest::newRow("30.01") << qint64(3001) << "TRINTA REAIS E UM CENTAVO";
    // Hundreds: CEM alone, CENTO before more.
    QTest::newRow("100.00") << qint64(10000) << "CEM REAIS";
    QTest::newRow("101.00") << qint64(10100) << "CENTO E UM REAIS";
    QTest::newRow("110.00") << qint64(11000) << "CENTO E DEZ REAIS";
    QTest::newRow("200.00") << qint64(20000) << "DUZENTOS REAIS";
    QTest::newRow("999.99") << qint64(99999)
                            << "NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS";
    // Thousands: "E" before a round hundred or up to a hundred, a comma otherwise.
    QTest::newRow("1000.00") << qint64(100000) << "UM MIL REAIS";
    QTest::newRow("1000.01") << qint64(100001) << "UM MIL REAIS E UM CENTAVO";
    QTest::newRow("1099.00") << qint64(109900) << "UM MIL E NOVENTA E NOVE REAIS";
    QTest::newRow("1100.00") << qint64(110000) << "UM MIL E CEM REAIS";
    QTest::newRow("1100.50") << qint64(110050) << "UM MIL E CEM REAIS E CINQÜENTA CENTAVOS";
    // The last group is 101, neither a round hundred nor up to 100, so it takes a comma, while the
    // 100 of 1100.00 takes "E".
    QTest::newRow("1101.00") << qint64(110100) << "UM MIL, CENTO E UM REAIS";
    QTest::newRow("1200.00") << qint64(120000) << "UM MIL E DUZENTOS REAIS";
    QTest::newRow("1234.56") << qint64(123456)
                             << "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQÜENTA E SEIS CENTAVOS";
    QTest::newRow("2000.50") << qint64(200050) << "DOIS MIL REAIS E CINQÜENTA CENTAVOS";
    QTest::newRow("100000.00") << qint64(10000000) << "CEM MIL REAIS";
    // Millions and above: "DE REAIS" after a lone round group.
    QTest::newRow("1000000.00") << qint64(100000000) << "UM MILHÃO DE REAIS";
    QTest::newRow("1000000.50") << qint64(100000050) << "UM MILHÃO DE REAIS E CINQÜENTA CENTAVOS";
    QTest::newRow("2000000.00") << qint64(200000000) << "DOIS MILHÕES DE REAIS";
    // "DE" drops out once a lower group is filled; cents alone, as in 1000000.50, leave it in
    // place.
    QTest::newRow("1000001.00") << qint64(100000100) << "UM MILHÃO E UM REAIS";
    QTest::newRow("1000100.00") << qint64(100010000) << "UM MILHÃO E CEM REAIS";
    QTest::newRow("1001000.00") << qint64(100100000) << "UM MILHÃO E UM MIL REAIS";
    // The groups are 1, 1 and 1: "E" goes only before the last filled group, and a comma separates
    // the earlier ones.
    QTest::newRow("1001001.00") << qint64(100100100) << "UM MILHÃO, UM MIL E UM REAIS";
    QTest::newRow("1001100.00") << qint64(100110000) << "UM MILHÃO, UM MIL E CEM REAIS";
    QTest::newRow("1250000.00") << qint64(125000000) << "UM MILHÃO, DUZENTOS E CINQÜENTA MIL REAIS";
    // The rule looks at the group's own value, not its rank: 500 thousand is a round hundred and
    // takes "E", while the 250 thousand above takes a comma.
    QTest::newRow("1500000.00") << qint64(150000000) << "UM MILHÃO E QUINHENTOS MIL REAIS";
    QTest::newRow("2101000.00") << qint64(210100000) << "DOIS MILHÕES, CENTO E UM MIL REAIS";
    QTest::newRow("1000000000.00") << qint64(100000000000) << "UM BILHÃO DE REAIS";
    QTest::newRow("1001000000.00") << qint64(100100000000) << "UM BILHÃO E UM MILHÃO REAIS";
    QTest::newRow("1000000000000.00") << qint64(100000000000000) << "UM TRILHÃO DE REAIS";
    // The largest amount that can be written, with all five groups and the cents filled. It is
    // beyond the range where a double holds every whole number, so it also shows up any loss of
    // precision.
    QTest::newRow("999999999999999.99")
        << qint64(99999999999999999)
        << "NOVECENTOS E NOVENTA E NOVE TRILHÕES, NOVECENTOS E NOVENTA E NOVE BILHÕES, "
           "NOVECENTOS E NOVENTA E NOVE MILHÕES, NOVECENTOS E NOVENTA E NOVE MIL, "
           "NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS";
    // Below one centavo: nothing.
    QTest::newRow("0") << qint64(0) << "";
    QTest::newRow("-0.01") << qint64(-1) << "";
    // Negative amounts give an empty text whatever their size, and no exception.
    QTest::newRow("-1234.56") << qint64(-123456) << "";
}

void TestDocumentos::valorExtenso()
{
    QFETCH(qint64, cents);
    QFETCH(QString, expected);
    const QString words = ValorExtenso(Money::fromCents(cents));
    // ValorExtenso ends its words with one blank, which the table leaves out and this line adds
    // back; an empty result has no blank.
    QCOMPARE(words, expected.isEmpty() ? QString() : expected + u' ');
}

// Seventeen digits of cents hold at most 999 trillion reais; one more refuses instead of writing
// a wrong number of trillions.
void TestDocumentos::valorExtensoBeyondTrillions()
{
    // The first amount past the limit: 10^17 cents are eighteen digits, one cent more than the
    // largest row of the table.
    QVERIFY_THROWS_EXCEPTION(Exception, ValorExtenso(Money::fromCents(100000000000000000LL)));
    QVERIFY_THROWS_EXCEPTION(Exception, ValorExtenso(Money::fromCents(123456789000000000LL)));
}

// The amount as the operator types it in a value box (pt-BR separators): a third decimal is
// dropped, never rounded up, and a comma is never taken for a thousands separator.
void TestDocumentos::valorExtensoOfTypedAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("12,349") << "12,349" << "DOZE REAIS E TRINTA E QUATRO CENTAVOS";
    QTest::newRow("1.234,56") << "1.234,56" << "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQÜENTA E SEIS CENTAVOS";
    QTest::newRow("0,53") << "0,53" << "CINQÜENTA E TRÊS CENTAVOS";
    QTest::newRow("1,011") << "1,011" << "UM REAL E UM CENTAVO";
}

void TestDocumentos::valorExtensoOfTypedAmount()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(ValorExtenso(StrToMoney(typed)), expected + u' ');
}

// Generates a main with a QCoreApplication, so the tests run without a display. The moc output is
// included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDocumentos)
#include "tst_documentos.moc"
