#pragma once
// The period texts the screens send to the period queries: a day and a time of day written as
// "yyyy/MM/dd HH:mm:ss" (year, month, day; the program's date separator "/" and time separator
// ":"), the form the named procedures read back into date-times.
#include <QDate>
#include <QPair>
#include <QString>
#include <QTime>

// The text of a moment: dia at hora ("2026/01/05 07:00:00").
QString TextoPeriodo(const QDate& dia, const QTime& hora);

// The first instant of a day, "yyyy/MM/dd 00:00:00": where a period starts.
inline QString InicioDoDia(const QDate& dia) { return TextoPeriodo(dia, QTime(0, 0, 0)); }

// The last second of a day, "yyyy/MM/dd 23:59:59": where a period ends.
inline QString FimDoDia(const QDate& dia) { return TextoPeriodo(dia, QTime(23, 59, 59)); }

// The first and the last moment of a period, as period texts.
using PeriodTexts = QPair<QString, QString>;

// The day shifts from first to last: "07:00:00" of the first day to "18:59:59" of the last.
PeriodTexts DayShift(const QDate& first, const QDate& last);

// The night shifts from first to last: a night is named by the morning on which it ends, so the
// window runs from "19:00:00" of the day before the first day to "06:59:59" of the last.
PeriodTexts NightShift(const QDate& first, const QDate& last);

// The day of a period text (its first ten characters, "yyyy/MM/dd"); an invalid date when the
// text does not begin with one.
QDate PeriodDay(const QString& text);
