#include "core/periodo.h"

namespace {
const QString DayFormat = QStringLiteral("yyyy/MM/dd");
}

QString TextoPeriodo(const QDate& dia, const QTime& hora)
{
    // Written digit by digit (the look-ups send two at every call); other years and invalid values
    // as Qt's formatter writes them. MM is the month and mm the minutes in Qt's notation.
    if (!dia.isValid() || !hora.isValid() || dia.year() < 1000 || dia.year() > 9999)
        return dia.toString(DayFormat) + u' ' + hora.toString(QStringLiteral("HH:mm:ss"));
    QString out(19, Qt::Uninitialized);
    QChar* p = out.data();
    auto two = [&p](int v) { *p++ = QChar(u'0' + v / 10); *p++ = QChar(u'0' + v % 10); };
    two(dia.year() / 100);
    two(dia.year() % 100);
    *p++ = u'/';
    two(dia.month());
    *p++ = u'/';
    two(dia.day());
    *p++ = u' ';
    two(hora.hour());
    *p++ = u':';
    two(hora.minute());
    *p++ = u':';
    two(hora.second());
    return out;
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
