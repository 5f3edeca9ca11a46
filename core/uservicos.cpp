#include "core/uservicos.h"

#include "database/errors.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

const char* const kServicesFilterName = "TServicosKeyPreview";

// Controls that derive from an edit or a combo box but never take part in the required-field check:
// the data-aware ones and the masked ones.
bool isExcludedControl(const QObject* o)
{
    return o->inherits("TDBEdit") || o->inherits("TDBComboBox") || o->inherits("TDBLookupComboBox")
           || o->inherits("TMaskEdit");
}

// The edit inside a combo box or a spin box is part of that control, never a field of its own.
bool isInnerEdit(const QObject* o)
{
    const QObject* p = o->parent();
    return p && (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p));
}

} // namespace

void TServicos::EnterporTab(QWidget* form)
{
    if (!form)
        return;
    if (auto* f = qobject_cast<TForm*>(form)) {
        f->setKeyPreview(true);
        f->setOnKeyPress(&TServicos::DOKeyPress);
        return;
    }
    if (form->findChild<KeyPreviewFilter*>(QLatin1String(kServicesFilterName), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new KeyPreviewFilter(form, [form](QWidget*, QKeyEvent* event) {
        QChar key = keyPressChar(event);
        if (key.isNull())
            return false;
        // Enter on a focused push button presses the button, as on our own screens.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && form->focusWidget() && form->focusWidget()->inherits("QPushButton"))
            return false;
        DOKeyPress(form, key);
        return key.isNull();
    });
    filter->setObjectName(QLatin1String(kServicesFilterName));
}

void TServicos::DOKeyPress(QObject* sender, QChar& key)
{
    auto* form = qobject_cast<QWidget*>(sender);
    if (!form)
        return;
    if (key == QChar(13)) {
        key = QChar();
        SelectNextControl(form);
    } else if (key == QChar(27)) {
        key = QChar();
        TeclaEsc(form);
    }
}

void TServicos::TeclaEsc(QWidget* form)
{
    if (form)
        form->close();
}

void TServicos::SelectNextControl(QWidget* form)
{
    if (!form)
        return;
    QWidget* window = form->window();
    QWidget* start = window->focusWidget();
    if (!start)
        start = window;
    QWidget* w = start;
    // The focus chain is a ring over every widget of the window.
    for (;;) {
        w = w->nextInFocusChain();
        if (!w || w == start)
            return;
        if (w->window() != window)
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy())
            continue;
        if (!w->isEnabled() || !w->isVisibleTo(window))
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

QString TServicos::missingRequiredFields(QWidget* form)
{
    QString list;
    if (!form)
        return list;
    // findChildren walks the children depth-first in their order of creation: the form's own order.
    const QList<QWidget*> controls = form->findChildren<QWidget*>();
    for (QWidget* w : controls) {
        auto* combo = qobject_cast<QComboBox*>(w);
        if (combo && tagOf(combo) == 1 && !isExcludedControl(combo) && combo->currentText().isEmpty())
            list += imeNameOf(combo) + QChar(13);
    }
    for (QWidget* w : controls) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (!edit || tagOf(edit) != 1 || isExcludedControl(edit) || isInnerEdit(edit))
            continue;
        if (!edit->inputMask().isEmpty()) // masked boxes never take part
            continue;
        if (edit->text().isEmpty())
            list += imeNameOf(edit) + QChar(13);
    }
    return list;
}

void TServicos::tag(QWidget* form)
{
    const QString list = missingRequiredFields(form);
    if (!list.isEmpty())
        throw Exception(QStringLiteral("Informe:") + QChar(13) + list);
}

// ---------------------------------------------------------------- login check

#include "core/udmbusca.h"
#include "database/password.h"

bool ConfereLogin(const QString& usuario, const QString& senha)
{
    TClientDataSet* ds = DMBUSCA->cdsVerificaUsuario;
    ds->Close();
    ds->setFiltered(false);
    ds->Params(0).setAsString(Password::upperAscii(usuario));
    const QString password = Password::upperAscii(senha);
    ds->Open();
    // Only a salted hash of the password is stored: the rows whose hash verifies stay visible.
    QSet<int> matching;
    for (ds->First(); !ds->Eof(); ds->Next())
        if (Password::verify(ds->FieldByName(QStringLiteral("senha")).AsString(), password))
            matching.insert(ds->FieldByName(QStringLiteral("id_usuario")).AsInteger());
    ds->setFilter([matching](const TClientDataSet& d) {
        return matching.contains(int(d.FieldByName(QStringLiteral("id_usuario")).AsInteger()));
    });
    ds->setFiltered(true);
    ds->First();
    return !ds->IsEmpty();
}

// ---------------------------------------------------------------- document numbers, amount in words

#include "platform/conversions.h"

#include <array>
#include <cmath>

namespace {

// Leading and trailing blanks and control characters (everything up to the blank) removed.
QString trimControls(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].unicode() <= 0x20)
        ++b;
    while (e > b && text[e - 1].unicode() <= 0x20)
        --e;
    return text.mid(b, e - b);
}

} // namespace

#ifndef ZELVORA_EARLY_BUILD
namespace {

// The licence text read as a number and written with at least width digits (leading zeros); an
// empty result for a number below zero. A plain run of digits is taken digit by digit, so long
// numbers keep every digit; anything else goes through the floating-point conversion and is rounded.
QString licenceDigits(const QString& cnh, int width)
{
    const QString t = trimControls(cnh);
    bool plain = !t.isEmpty();
    for (QChar c : t)
        if (c < u'0' || c > u'9') {
            plain = false;
            break;
        }
    QString digits;
    if (plain) {
        qsizetype z = 0;
        while (z < t.size() - 1 && t[z] == u'0')
            ++z;
        digits = t.mid(z);
    } else {
        const double value = StrToFloat(t);
        if (value < 0)
            return QString();
        double whole = std::round(value);
        if (whole == 0)
            whole = 0; // no "-0"
        digits = QString::number(whole, 'f', 0);
    }
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), u'0'));
    return digits;
}

int digitAt(const QString& s, qsizetype i) { return s[i].unicode() - u'0'; }

// True when every digit but the last is the first one.
bool leadingDigitsEqual(const QString& s)
{
    for (qsizetype i = 1; i < s.size() - 1; ++i)
        if (s[i] != s[0])
            return false;
    return true;
}

} // namespace

bool ValidaCnh11(const QString& cnh)
{
    const QString s = licenceDigits(cnh, 11);
    if (s.isEmpty() || leadingDigitsEqual(s))
        return false;
    const qsizetype n = s.size();
    qint64 sum = 0;
    for (qsizetype i = 1; i <= n - 2; ++i)
        sum += qint64(digitAt(s, i - 1)) * (i + 1);
    const int r = int(sum % 11);
    const int expected = r <= 1 ? 0 : 11 - r;
    return expected == digitAt(s, 9);
}

bool ValidaCnh9(const QString& cnh)
{
    const QString s = licenceDigits(cnh, 9);
    if (s.isEmpty() || leadingDigitsEqual(s))
        return false;
    const qsizetype n = s.size();
    qint64 sum = 0;
    for (qsizetype i = 1; i <= n - 1; ++i)
        sum += qint64(digitAt(s, i - 1)) * (i + 1);
    const int r = int(sum % 11);
    const int expected = r == 10 ? 0 : r;
    return expected == digitAt(s, 8);
}

bool ValidaCnh(const QString& cnh)
{
    return ValidaCnh11(cnh) || ValidaCnh9(cnh);
}
#endif

bool ValidaCpf(const QString& cpf)
{
    int d[9];
    for (int i = 0; i < 9; ++i)
        d[i] = StrToInt(i < cpf.size() ? QString(cpf[i]) : QString());
    int s1 = 0, s2 = 0;
    for (int i = 0; i < 9; ++i) {
        s1 += (10 - i) * d[i];
        s2 += (11 - i) * d[i];
    }
    int c1 = 11 - s1 % 11;
    if (c1 >= 10)
        c1 = 0;
    s2 += 2 * c1;
    int c2 = 11 - s2 % 11;
    if (c2 >= 10)
        c2 = 0;
    return cpf.mid(9, 2) == QString::number(c1) + QString::number(c2);
}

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
        if (it->value <= rest && rest < 2 * it->value) {
            words += QString::fromUtf16(it->word) + QStringLiteral(" E ");
            rest -= it->value;
        }
    }
    words.chop(3);
    return words;
}

QString ValorExtenso(Money valor)
{
    const qint64 cents = valor.cents();
    if (cents < 1)
        return QString();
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
    if (w[4].isEmpty() && reais > 0) { // "UM MIL REAIS": the unit name without a number of its own
        w[4] = blank;
        present[4] = true;
        many[4] = true;
    }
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
        if (w[k] == QLatin1String("CENTO"))
            w[k] = QStringLiteral("CEM");
        if (!w[k].isEmpty()) {
            out += w[k] + blank + (many[k] ? plural[k] : singular[k]) + blank;
            if (k < 5 && !w[next].isEmpty() && w[next] != blank) {
                const bool joinWithE = (count == 2 || k == 3) && (g[next] <= 100 || g[next] % 100 == 0);
                out += joinWithE ? QStringLiteral("E ") : QStringLiteral(", ");
            }
        }
        if (count == 1 && reais > 0 && k <= 2)
            out += QStringLiteral(" DE ");
        if (k == 4 && !w[5].isEmpty() && reais > 0) {
            out.chop(2);
            out += QStringLiteral(" E ");
        }
    }
    out = SubstituiTexto(QStringLiteral("  "), blank, out);
    out = SubstituiTexto(QStringLiteral(" ,"), QStringLiteral(","), out);
    return out;
}
