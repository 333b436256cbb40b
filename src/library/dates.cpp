/*
 * Turns dates and times into texts and back, and finds the starts of weeks and months. The
 * functions keep no state, and DateFormat decides only whether the day or the month comes first.
 */
#include "library/dates.h"

#include "library/texts.h"

#include <QLocale>
#include <QRegularExpression>

namespace corvanelle {
namespace {

constexpr int firstTwoDigitYear = 1960;
constexpr int minutesPerHour = 60;

QString dayAndMonth(DateFormat format)
{
    return format == DateFormat::American ? "MM/dd/" : "dd/MM/";
}

int fullYear(QStringView digits)
{
    const int year = digits.toInt();
    // Counts digits, not the value: "0024" is the year 24, while "24" goes on to become 2024.
    if (digits.size() > 2)
        return year;
    // 60 gives 1960, 59 gives 2059 and 5 gives 2005.
    return year + (year >= firstTwoDigitYear % 100 ? 1900 : 2000);
}

} // namespace

QString dateText(QDate date, DateFormat format)
{
    return date.toString(dayAndMonth(format) + "yyyy");
}

QDate parseDate(const QString& text, DateFormat format)
{
    static const QRegularExpression layout(R"(^\s*(\d{1,2})\D+(\d{1,2})\D+(\d{1,4})\s*$)");
    const QRegularExpressionMatch parts = layout.match(text);
    if (!parts.hasMatch())
        return {};
    const int first = parts.capturedView(1).toInt();
    const int second = parts.capturedView(2).toInt();
    const int year = fullYear(parts.capturedView(3));
    // "03/04/2024" is 4 March in American order and 3 April in British. QDate itself turns an
    // impossible day such as 31/02 into the empty date.
    return format == DateFormat::American ? QDate(year, first, second) : QDate(year, second, first);
}

bool betweenDates(QDate date, QDate from, QDate to)
{
    return !date.isValid() || ((!from.isValid() || from <= date) && (!to.isValid() || date <= to));
}

QDate firstDay(QDate date)
{
    return {date.year(), date.month(), 1};
}

QDate prevMonth(QDate date)
{
    return firstDay(date);
}

QDate lastMonth(QDate date)
{
    return prevMonth(date).addMonths(-1);
}

QDate prevMonday(QDate date)
{
    // Monday is 1 and Sunday 7, so a Sunday goes back six days and a Monday stays.
    return date.addDays(Qt::Monday - date.dayOfWeek());
}

QDate lastMonday(QDate date)
{
    // From Wednesday 6 March 2024 to Monday 4 March, back one day to Sunday 3 March, and so to
    // Monday 26 February.
    return prevMonday(prevMonday(date).addDays(-1));
}

QString dtol(QDate date, const QString& whenEmpty)
{
    // The length of "30 September 2024", with the longest English month name.
    constexpr int longestDate = 17;
    return padded(date.isValid() ? QLocale::c().toString(date, "dd MMMM yyyy") : whenEmpty, longestDate);
}

QString dtocb(QDate date, DateFormat format)
{
    return date.toString(dayAndMonth(format) + "yy");
}

QDate btod(const QString& text)
{
    return {val(text.right(4)), val(text.mid(3, 2)), val(text.left(2))};
}

QString min2Time(int minutes)
{
    return QString("%1:%2").arg(minutes / minutesPerHour, 4).arg(minutes % minutesPerHour, 2, 10, QChar('0'));
}

int time2Min(const QString& text)
{
    const qsizetype colon = text.indexOf(':');
    // Without a colon the whole text counts as minutes: indexOf gives -1, so mid(0) below takes
    // all of "45".
    const int hours = colon < 0 ? 0 : val(text.left(colon));
    return hours * minutesPerHour + val(text.mid(colon + 1));
}

} // namespace corvanelle
