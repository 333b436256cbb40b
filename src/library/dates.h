#pragma once

#include <QDate>
#include <QString>

// An invalid QDate is the empty date.
namespace corvanelle {

enum class DateFormat { British, American };

// dd/mm/yyyy or mm/dd/yyyy. The empty date gives an empty text.
QString dateText(QDate date, DateFormat format);

// Reads three numbers in the format's order, with anything between them. A year of one or two digits lies between
// 1960 and 2059. A text that is no date gives the empty date.
QDate parseDate(const QString& text, DateFormat format);

// Both bounds count, an empty bound is open, and an empty date is always inside.
bool betweenDates(QDate date, QDate from, QDate to);

// The first of the date's month (both), and the first of the month before.
QDate firstDay(QDate date);
QDate prevMonth(QDate date);
QDate lastMonth(QDate date);

// The Monday on or before the date, and the Monday a week before that.
QDate prevMonday(QDate date);
QDate lastMonday(QDate date);

// The date in words, as in "05 March 2024", padded or cut to 17 characters.
QString dtol(QDate date, const QString& whenEmpty = {});

// The date with a two-digit year.
QString dtocb(QDate date, DateFormat format);

// Reads a text laid out exactly as dd/mm/yyyy, whatever the format in force.
QDate btod(const QString& text);

// Between 125 and "   2:05".
QString min2Time(int minutes);
int time2Min(const QString& text);

} // namespace corvanelle
