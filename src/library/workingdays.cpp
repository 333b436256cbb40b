/*
 * Finds dates and lateness in working days. A day counts when its weekday is not named in the
 * project's inhibited text and, unless holidays are ignored, it is not in the holiday table.
 * lateDays joins the two main calculations: getDate gives the due date, and workDays counts how
 * far the issue ran past it.
 */
#include "library/workingdays.h"

#include "library/parameters.h"

#include <QLocale>

namespace corvanelle {
namespace {

bool isWorkingDay(const Project& project, QDate date, Holidays holidays)
{
    return !isInhibited(project, date) && (holidays == Holidays::Ignored || !isHoliday(project, date));
}

bool hasWorkingWeekday(const Project& project)
{
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday) {
        if (!isInhibited(project.settings.inhibitDays, static_cast<Qt::DayOfWeek>(weekday)))
            return true;
    }
    return false;
}

} // namespace

QString weekdayName(Qt::DayOfWeek weekday)
{
    return QLocale::c().dayName(weekday, QLocale::ShortFormat).toUpper();
}

bool isInhibited(const QString& inhibitDays, Qt::DayOfWeek weekday)
{
    return inhibitDays.contains(weekdayName(weekday));
}

QString inhibitDaysOf(const Project& project, const QString& fixDays)
{
    if (!fixDays.trimmed().isEmpty())
        return fixDays;
    const QString stored = getDescByRef(project, parameter::inhibitDays);
    return stored.isEmpty() ? weekendDays : stored;
}

bool isInhibited(const Project& project, QDate date)
{
    return date.isValid() && isInhibited(project.settings.inhibitDays, static_cast<Qt::DayOfWeek>(date.dayOfWeek()));
}

bool isHoliday(const Project& project, QDate date)
{
    // The validity test matters because toggleHoliday leaves rows with an empty date, which an
    // empty date would otherwise match.
    return date.isValid() && project.kalhol().find(KALHOL, date);
}

void toggleHoliday(Project& project, QDate date)
{
    Table& holidays = project.kalhol();
    // A holiday is withdrawn by emptying its date, not by deleting its row. A new holiday takes
    // such a row if there is one, and is appended only when none is free.
    holidays.locked([&] {
        if (const Row holiday = holidays.find(KALHOL, date))
            holidays.update(holiday, {{kalhol::HDATE, QDate()}});
        else if (const Row free = holidays.find(KALHOL, QDate()))
            holidays.update(free, {{kalhol::HDATE, date}});
        else
            holidays.append({{kalhol::HDATE, date}});
    });
}

QDate getDate(const Project& project, QDate date, int days, Holidays holidays)
{
    if (!date.isValid() || days <= 0)
        return date;
    if (holidays == Holidays::Ignored)
        return date.addDays(days);
    // Without this test the loop below would never end when all seven weekdays are inhibited.
    if (!hasWorkingWeekday(project))
        return {};
    // The starting date is not counted. With weekends inhibited and no holidays, Friday plus 3
    // passes over Saturday and Sunday, counts Monday and Tuesday, and ends on Wednesday.
    while (days > 0) {
        date = date.addDays(1);
        if (isWorkingDay(project, date, holidays))
            --days;
    }
    return date;
}

int workDays(const Project& project, QDate first, QDate second, Holidays holidays)
{
    if (!first.isValid() || !second.isValid())
        return 0;
    int count = 0;
    for (QDate day = std::min(first, second); day < std::max(first, second); day = day.addDays(1)) {
        if (isWorkingDay(project, day, holidays))
            ++count;
    }
    return count;
}

QString lateDays(const Project& project, const Turnaround& turnaround, QDate today, Holidays holidays)
{
    const QDate due = getDate(project, turnaround.received, turnaround.daysAllowed, holidays);
    const QDate issued = turnaround.issued.isValid() ? turnaround.issued : today;
    if (!due.isValid() || issued <= due)
        return {};
    // The due date is counted and the issue date is not: due on Friday and issued on Tuesday, over
    // a free weekend, counts Friday and Monday and gives "  2 Days".
    return QString("%1 Days").arg(workDays(project, issued, due, holidays), 3);
}

} // namespace corvanelle
