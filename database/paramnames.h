#pragma once
// Parameter names, as every layer reads them: the ":name" placeholders of a statement, and the
// bare form in which two names are compared ("@aMoto" and " AMOTO" name the same parameter).
#include <QString>
#include <QStringList>

// A statement with every ":name" outside quotes and "--" comments replaced by "?", and the names
// in the order of the "?"s (a name used twice stands twice). "::" (a cast) is kept as it is.
struct Placeholders {
    QString text;
    QStringList names;
};
Placeholders parsePlaceholders(const QString& sql);

// The parameter names of a statement: its ":name" placeholders in the order of their first
// appearance, each once (without regard to case).
QStringList parseParamNames(const QString& sql);

// A parameter name without surrounding blanks and without its leading "@".
QString bareParamName(const QString& name);

// Whether two texts are equal without regard to case, as QString::compare(Qt::CaseInsensitive)
// answers, ASCII letters compared in place (names are matched at every statement).
bool sameTextIgnoringCase(QStringView a, QStringView b);

// Whether two names name the same parameter: their bare forms are equal without regard to case.
bool sameParamName(const QString& a, const QString& b);
