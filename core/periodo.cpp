#include "core/periodo.h"

QString TextoPeriodo(const QDate& dia, const QTime& hora)
{
    // MM is the month and mm the minutes in Qt's notation.
    return dia.toString(QStringLiteral("yyyy/MM/dd")) + u' ' + hora.toString(QStringLiteral("HH:mm:ss"));
}
