#pragma once

#include "library/project.h"

namespace corvanelle {

enum class Holidays { Honoured, Ignored };

// The weekdays that are never working days are named in one text, as in "SAT,SUN,".
QString weekdayName(Qt::DayOfWeek weekday);
bool isInhibited(const QString& inhibitDays, Qt::DayOfWeek weekday);

// The text in force: the one from the command line, else the project's own, else the weekend.
QString inhibitDaysOf(const Project& project, const QString& fixDays);

// Whether the date falls on one of the project's inhibited weekdays.
bool isInhibited(const Project& project, QDate date);

bool isHoliday(const Project& project, QDate date);

// Makes the date a holiday, or a holiday an ordinary day.
void toggleHoliday(Project& project, QDate date);

// The date that many counted days later. While holidays are ignored every day counts, otherwise only working days;
// the date is empty when a week has none.
QDate getDate(const Project& project, QDate date, int days, Holidays holidays = Holidays::Honoured);

// The working days from the earlier date up to, but not counting, the later. Inhibited weekdays never count.
int workDays(const Project& project, QDate first, QDate second, Holidays holidays = Holidays::Honoured);

struct Turnaround {
    int daysAllowed = 0;
    QDate received;
    QDate issued; // empty while it is outstanding
};

// By how many working days the issue missed its due date, as in "  3 Days". Empty when it did not.
QString lateDays(const Project& project, const Turnaround& turnaround, QDate today,
                 Holidays holidays = Holidays::Honoured);

} // namespace corvanelle
