#include "core/periodo.h"

namespace {
const QString DayFormat = QStringLiteral("yyyy/MM/dd");
}

QString TextoPeriodo(const QDate& dia, const QTime& hora)
{
    // MM is the month and mm the minutes in Qt's notation.
    return dia.toString(DayFormat) + u' ' + hora.toString(QStringLiteral("HH:mm:ss"));
}

PeriodTexts DayShift(const QDate& first, const QDate& last)
{
    return {TextoPeriodo(first, QTime(7, 0, 0)), TextoPeriodo(last, QTime(18, 59, 59))};
}

PeriodTexts NightShift(const QDate& first, const QDate& last)
{
    return {TextoPeriodo(first.addDays(-1), QTime(19, 0, 0)), TextoPeriodo(last, QTime(6, 59, 59))};
}

QDate PeriodDay(const QString& text)
{
    return QDate::fromString(text.left(10), DayFormat);
}
