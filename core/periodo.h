#pragma once
// The period texts the screens send to the period queries: a day and a time of day written as
// "yyyy/MM/dd HH:mm:ss" (year, month, day; the program's date separator "/" and time separator
// ":"), the form the named procedures read back into date-times.
#include <QDate>
#include <QString>
#include <QTime>

// The text of a moment: dia at hora ("2026/01/05 07:00:00").
QString TextoPeriodo(const QDate& dia, const QTime& hora);

// The first instant of a day, "yyyy/MM/dd 00:00:00": where a period starts.
inline QString InicioDoDia(const QDate& dia) { return TextoPeriodo(dia, QTime(0, 0, 0)); }

// The last second of a day, "yyyy/MM/dd 23:59:59": where a period ends.
inline QString FimDoDia(const QDate& dia) { return TextoPeriodo(dia, QTime(23, 59, 59)); }
