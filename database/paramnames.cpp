/*
 * Turns named SQL placeholders into positional ones in a single left-to-right pass, and compares
 * parameter names. The duplicate-free name list is filtered from that same pass, so both agree on
 * what counts as a placeholder. Name matching works on views into the caller's strings, and no
 * state is kept between calls.
 */
#include "database/paramnames.h"

Placeholders parsePlaceholders(const QString& sql) {
    Placeholders out;
    out.text.reserve(sql.size());
    const int n = int(sql.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            const int start = i;
            ++i;
            while (i < n) {
                if (sql[i] == c) {
                    // A doubled quote stays inside the literal: 'a'':b' is one text and yields no
                    // name.
                    if (i + 1 < n && sql[i + 1] == c) { i += 2; continue; }
                    break;
                }
                ++i;
            }
            out.text += sql.mid(start, i - start + 1);
            continue;
        }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {   // a comment up to the line's end
            const int end = int(sql.indexOf(u'\n', i));
            const int stop = end < 0 ? n : end;
            out.text += sql.mid(i, stop - i);
            // The loop's ++i then lands on the newline, which is copied as ordinary text.
            i = stop - 1;
            continue;
        }
        // Both colons are consumed together; otherwise the second one in x::int would start a
        // placeholder named int.
        if (c == u':' && i + 1 < n && sql[i + 1] == u':') { out.text += QStringLiteral("::"); ++i; continue; }
        if (c == u':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_')) ++j;
            out.names << sql.mid(i + 1, j - i - 1);
            out.text += u'?';
            i = j - 1;
            continue;
        }
        out.text += c;
    }
    return out;
}

QStringList parseParamNames(const QString& sql) {
    QStringList names;
    for (const QString& name : parsePlaceholders(sql).names)
        if (!names.contains(name, Qt::CaseInsensitive)) names << name;
    return names;
}

QString bareParamName(const QString& name) {
    const QString n = name.trimmed();
    return n.startsWith(u'@') ? n.mid(1) : n;
}

namespace {
// The view borrows the characters of name, so it must not outlive that string.
QStringView bareView(const QString& name) {
    const QStringView n = QStringView(name).trimmed();
    return n.startsWith(u'@') ? n.mid(1) : n;
}
}

bool sameTextIgnoringCase(QStringView x, QStringView y) {
    if (x.size() != y.size()) return false;
    for (qsizetype i = 0; i < x.size(); ++i) {
        char16_t c = x[i].unicode(), d = y[i].unicode();
        if (c == d) continue;
        // Beyond ASCII the +32 folding does not hold, so Qt compares the whole texts.
        if (c >= 0x80 || d >= 0x80) return x.compare(y, Qt::CaseInsensitive) == 0;
        if (c >= u'A' && c <= u'Z') c += 32;
        if (d >= u'A' && d <= u'Z') d += 32;
        if (c != d) return false;
    }
    return true;
}

// Compared in place, ASCII letters directly: the names are matched at every parameter of every call.
bool sameParamName(const QString& a, const QString& b) {
    return sameTextIgnoringCase(bareView(a), bareView(b));
}
