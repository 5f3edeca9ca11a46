/*
 * Spells an amount of money in Portuguese. ValorExtenso cuts the centavos total into groups of
 * digits, has CentenaExtenso word each group that is not zero, and adds unit names and joiners
 * from the largest group down. It pads with blanks freely while building, and SubstituiTexto
 * tidies them at the end, so the text is only well formed after those last two calls.
 */
#include "core/amountinwords.h"

#include "database/errors.h"

#include <array>

QString SubstituiTexto(const QString& procurado, const QString& substituto, const QString& texto)
{
    if (procurado.isEmpty())
        return texto;
    QString result = texto;
    if (substituto.contains(procurado)) // searching again would find the replacement forever
        return result.replace(procurado, substituto);
    // Before the occurrence just replaced there is none, so a new one can only begin at most
    // procurado's length minus one before it: searching from there finds what a search from the
    // start would find.
    qsizetype from = 0;
    // With "  " -> " ", three blanks at position 0 become two, the search resumes at 0, and the
    // next pass leaves one.
    for (qsizetype pos; (pos = result.indexOf(procurado, from)) >= 0;) {
        result.replace(pos, procurado.size(), substituto);
        from = qMax<qsizetype>(0, pos - procurado.size() + 1);
    }
    return result;
}

QString CentenaExtenso(int numero)
{
    struct Entry {
        int value;
        const char16_t* word;
    };
    // Must stay in ascending order: the loop below walks it backwards to take the largest value
    // first.
    static const std::array<Entry, 36> table{{
        {1, u"UM"}, {2, u"DOIS"}, {3, u"TRÊS"}, {4, u"QUATRO"}, {5, u"CINCO"}, {6, u"SEIS"},
        {7, u"SETE"}, {8, u"OITO"}, {9, u"NOVE"},
        {10, u"DEZ"}, {11, u"ONZE"}, {12, u"DOZE"}, {13, u"TREZE"}, {14, u"QUATORZE"},
        {15, u"QUINZE"}, {16, u"DEZESSEIS"}, {17, u"DEZESSETE"}, {18, u"DEZOITO"}, {19, u"DEZENOVE"},
        {20, u"VINTE"}, {30, u"TRINTA"}, {40, u"QUARENTA"}, {50, u"CINQÜENTA"}, {60, u"SESSENTA"},
        {70, u"SETENTA"}, {80, u"OITENTA"}, {90, u"NOVENTA"},
        {100, u"CENTO"}, {200, u"DUZENTOS"}, {300, u"TREZENTOS"}, {400, u"QUATROCENTOS"},
        {500, u"QUINHENTOS"}, {600, u"SEISCENTOS"}, {700, u"SETECENTOS"}, {800, u"OITOCENTOS"},
        {900, u"NOVECENTOS"},
    }};
    QString words;
    int rest = numero;
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        // 121 takes CENTO (rest 21), VINTE (rest 1) and UM; each value taken leaves a rest smaller
        // than itself, so no word repeats.
        if (it->value <= rest && rest < 2 * it->value) {
            words += QString::fromUtf16(it->word) + QStringLiteral(" E ");
            rest -= it->value;
        }
    }
    // Drops the last " E "; on an empty text, as for 0, chop does nothing.
    words.chop(3);
    return words;
}

QString ValorExtenso(Money valor)
{
    const qint64 cents = valor.cents();
    if (cents < 1)
        return QString();
    // From this value on, the number needs eighteen digits and would no longer fit the groups cut
    // below.
    if (cents >= 100000000000000000LL)
        throw Exception(QStringLiteral("Valor grande demais para ser escrito por extenso: %1")
                            .arg(valor.toCurrency()));
    const qint64 reais = cents / 100;

    static const QString singular[6] = {
        QStringLiteral("TRILHÃO"), QStringLiteral("BILHÃO"), QStringLiteral("MILHÃO"),
        QStringLiteral("MIL"), QStringLiteral("REAL"), QStringLiteral("CENTAVO")};
    static const QString plural[6] = {
        QStringLiteral("TRILHÕES"), QStringLiteral("BILHÕES"), QStringLiteral("MILHÕES"),
        QStringLiteral("MIL"), QStringLiteral("REAIS"), QStringLiteral("CENTAVOS")};

    // Seventeen digits: five groups of three, then the two of the centavos.
    const QString digits = QStringLiteral("%1").arg(cents, 17, 10, QLatin1Char('0'));
    int g[6];
    QString w[6];
    bool present[6], many[6];
    int count = 0; // present groups among the first five
    for (int k = 0; k < 6; ++k) {
        g[k] = digits.mid(k * 3, k < 5 ? 3 : 2).toInt();
        present[k] = g[k] != 0;
        many[k] = g[k] > 1;
        if (present[k]) {
            w[k] = CentenaExtenso(g[k]);
            if (k < 5)
                ++count;
        }
    }
    const QString blank = QStringLiteral(" ");
    // count is not raised for this placeholder, so 1000000 still counts as one group and gets its
    // " DE " below.
    if (w[4].isEmpty() && reais > 0) { // "UM MIL REAIS": the unit name without a number of its own
        w[4] = blank;
        present[4] = true;
        many[4] = true;
    }
    // The unit name follows the whole amount, not its last group: 1001 ends in REAIS although g[4]
    // is 1.
    if (reais > 1)
        many[4] = true;

    QString out;
    for (int k = 0; k < 6; ++k) {
        if (k < 5 && !present[k])
            continue;
        int next = 5;
        for (int j = k + 1; j < 5; ++j)
            if (present[j]) {
                next = j;
                break;
            }
        // Only a bare hundred changes; 101 keeps "CENTO E UM".
        if (w[k] == QLatin1String("CENTO"))
            w[k] = QStringLiteral("CEM");
        if (!w[k].isEmpty()) {
            out += w[k] + blank + (many[k] ? plural[k] : singular[k]) + blank;
            if (k < 5 && !w[next].isEmpty() && w[next] != blank) {
                // 1100 gives "UM MIL E CEM REAIS", while 1250 takes the comma: "UM MIL, DUZENTOS E
                // CINQÜENTA REAIS".
                const bool joinWithE = (count == 2 || k == 3) && (g[next] <= 100 || g[next] % 100 == 0);
                out += joinWithE ? QStringLiteral("E ") : QStringLiteral(", ");
            }
        }
        if (count == 1 && reais > 0 && k <= 2)
            out += QStringLiteral(" DE ");
        if (k == 4 && !w[5].isEmpty() && reais > 0) {
            // Both joiners are two characters long, so this removes whichever was just added and
            // centavos always follow an E.
            out.chop(2);
            out += QStringLiteral(" E ");
        }
    }
    // Blanks are collapsed first, so at most one is left before a comma for the next call to
    // remove.
    out = SubstituiTexto(QStringLiteral("  "), blank, out);
    out = SubstituiTexto(QStringLiteral(" ,"), QStringLiteral(","), out);
    return out;
}
