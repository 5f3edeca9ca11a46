#pragma once
// Golden files: the expected text of a rendered report, kept in the source tree under tests/golden/
// (read at run time through ZELVORA_SOURCE_DIR). The text is compared line by line, blank lines
// left out. A golden line may hold tokens in braces: a name given in the values stands for that
// exact text ("Caixa nº: {caixa}"); {now} for any moment written "dd/MM/yyyy hh:mm", {time} for any
// "hh:mm", {number} for any whole number. A mismatch is told as a line diff: "  " a line of both,
// "- " a line only the golden file has, "+ " a line only the text has.
//
//   QVERIFY_GOLDEN(text, "reports/rptCaixaDia.txt", {{"caixa", QString::number(caixa)}});
#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <vector>

namespace Golden {

inline QString path(const QString& name) { return QStringLiteral(ZELVORA_SOURCE_DIR "/tests/golden/") + name; }

inline QStringList nonBlankLines(const QString& text) {
    QStringList out;
    for (const QString& line : text.split(u'\n'))
        if (!line.trimmed().isEmpty()) out << line.trimmed();
    return out;
}

// A golden line as a pattern of the whole line; an unknown token is an error of the golden file.
inline QRegularExpression linePattern(const QString& line, const QHash<QString, QString>& values, QString* error) {
    static const QRegularExpression token(QStringLiteral(R"(\{(\w+)\})"));
    QString pattern;
    qsizetype at = 0;
    for (auto it = token.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        pattern += QRegularExpression::escape(line.mid(at, m.capturedStart() - at));
        const QString name = m.captured(1);
        if (values.contains(name)) pattern += QRegularExpression::escape(values.value(name));
        else if (name == u"now") pattern += QStringLiteral(R"(\d\d/\d\d/\d{4} \d\d:\d\d)");
        else if (name == u"time") pattern += QStringLiteral(R"(\d\d:\d\d)");
        else if (name == u"number") pattern += QStringLiteral(R"(\d+)");
        else if (error) *error = QStringLiteral("unknown token {%1} in \"%2\"").arg(name, line);
        at = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(line.mid(at));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// The differences between the golden file name and text: empty when they agree.
inline QString differences(const QString& text, const QString& name, const QHash<QString, QString>& values = {}) {
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("golden file %1 cannot be read").arg(f.fileName());
    const QStringList expected = nonBlankLines(QString::fromUtf8(f.readAll()));
    const QStringList actual = nonBlankLines(text);
    QString error;
    QList<QRegularExpression> patterns;
    for (const QString& line : expected) patterns << linePattern(line, values, &error);
    if (!error.isEmpty()) return QStringLiteral("%1: %2").arg(name, error);

    // The longest common run of matching lines, then the diff along it.
    const qsizetype n = expected.size(), m = actual.size();
    std::vector<std::vector<int>> common(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            common[size_t(i)][size_t(j)] = patterns[i].match(actual[j]).hasMatch()
                ? common[size_t(i + 1)][size_t(j + 1)] + 1
                : std::max(common[size_t(i + 1)][size_t(j)], common[size_t(i)][size_t(j + 1)]);
    if (common[0][0] == n && n == m) return {};
    QStringList diff;
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && patterns[i].match(actual[j]).hasMatch()) {
            diff << QStringLiteral("  ") + actual[j];
            ++i, ++j;
        } else if (i < n && (j == m || common[size_t(i + 1)][size_t(j)] >= common[size_t(i)][size_t(j + 1)])) {
            diff << QStringLiteral("- ") + expected[i++];
        } else {
            diff << QStringLiteral("+ ") + actual[j++];
        }
    }
    return QStringLiteral("the text differs from %1:\n%2").arg(name, diff.join(u'\n'));
}

} // namespace Golden

#define QVERIFY_GOLDEN(text, name, ...)                                                  \
    do {                                                                                 \
        const QString goldenDiff_ = Golden::differences((text), QStringLiteral(name) __VA_OPT__(,) __VA_ARGS__); \
        QVERIFY2(goldenDiff_.isEmpty(), qPrintable(goldenDiff_));                        \
    } while (false)
