/*
 * Hashes passwords with libsodium and checks them against a stored hash; both paths call
 * ensureInit() first.
 */
#include "database/password.h"
#include "database/errors.h"
#include <sodium.h>

namespace Password {

static void ensureInit() {
    // sodium_init() answers 0 the first time, 1 when already initialised and -1 on failure; the
    // static runs it once.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw Exception(QStringLiteral("Falha ao iniciar a biblioteca de criptografia."));
}

QString hash(const QString& password, Cost cost) {
    ensureInit();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const unsigned long long ops = cost == Cost::Minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = cost == Cost::Minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, pw.constData(), pw.size(), ops, mem) != 0)
        throw Exception(QStringLiteral("Memória insuficiente para gerar o hash da senha."));
    return QString::fromLatin1(out);
}

bool verify(const QString& storedHash, const QString& password) {
    ensureInit();
    const QByteArray h = storedHash.toLatin1();
    // crypto_pwhash_STRBYTES counts the terminating null, so a text of that length or more cannot
    // be a hash made here.
    if (h.isEmpty() || h.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray pw = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), pw.size()) == 0;
}

QString upperAscii(const QString& s) {
    QString out = s;
    // "ação1" becomes "AçãO1": a (97) less 32 is A (65), while accented letters and digits stay.
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return out;
}

}
