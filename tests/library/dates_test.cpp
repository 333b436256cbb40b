/*
 * Checks the reading and writing of dates and times, ranges, double clicks and the counting of
 * working days. Conversions need no office, whereas the working-day tests use a project for its
 * settings and its table of holidays. The dates below belong to one week, Monday 4 to Sunday 10
 * March 2024, so each count can be followed on the fingers.
 */
#include "library/dates.h"
#include "library/interaction.h"
#include "library/parameters.h"
#include "library/workingdays.h"
#include "support/office/office.h"

namespace corvanelle::test {
namespace {

const QDate monday(2024, 3, 4);
const QDate wednesday(2024, 3, 6);
const QDate friday(2024, 3, 8);
const QDate sunday(2024, 3, 10);

TEST(Dates, TextFollowsTheFormatAndTwoDigitYearsTurnAt1960)
{
    EXPECT_EQ(dateText(friday, DateFormat::British), "08/03/2024");
    EXPECT_EQ(dateText(friday, DateFormat::American), "03/08/2024");
    EXPECT_EQ(dateText({}, DateFormat::British), "");
    EXPECT_EQ(dtocb(friday, DateFormat::American), "03/08/24");
    EXPECT_EQ(parseDate("03/08/2024", DateFormat::American), friday);

    // Spaces around the text and dots between the parts are accepted. Year 59 becomes 2059 and 60
    // becomes 1960. Impossible days, a month 28, a blank mask and a five-digit year all give an
    // empty date.
    const std::vector<std::pair<QString, QDate>> cases{
        {" 8.3.24 ", friday}, {"01/01/59", {2059, 1, 1}}, {"01/01/60", {1960, 1, 1}}, {"29/02/00", {2000, 2, 29}},
        {"31/02/2024", {}},   {"03/28/2024", {}},         {"  /  /    ", {}},         {"08/03/20245", {}}};
    for (const auto& [text, date] : cases)
        EXPECT_EQ(parseDate(text, DateFormat::British), date) << text.toStdString();
}

TEST(Dates, ConversionsThatIgnoreTheFormat)
{
    // The text is always 17 characters, the length of "30 September 2024": shorter dates are
    // padded and a longer substitute for an empty date is cut.
    EXPECT_EQ(dtol(friday), "08 March 2024    ");
    EXPECT_EQ(dtol({2024, 9, 30}), "30 September 2024");
    EXPECT_EQ(dtol({}, "No date was ever recorded"), "No date was ever ");
    EXPECT_EQ(btod("08/03/2024"), friday);
    EXPECT_EQ(btod("31/02/2024"), QDate());
    EXPECT_EQ(min2Time(125), "   2:05");
    EXPECT_EQ(time2Min("   2:05"), 125);
    // Without a colon the number is taken as minutes; with nothing before the colon the hours are
    // zero, and what follows the minutes is ignored.
    EXPECT_EQ(time2Min("45"), 45);
    EXPECT_EQ(time2Min(":30 pm"), 30);
}

TEST(Dates, MonthsAndMondays)
{
    EXPECT_EQ(lastMonth({2024, 1, 1}), QDate(2023, 12, 1));
    // The answer is the first of the month before, so 31 March does not run into a missing 31
    // February.
    EXPECT_EQ(lastMonth({2024, 3, 31}), QDate(2024, 2, 1));
    EXPECT_EQ(prevMonday(sunday), monday);
    EXPECT_EQ(lastMonday(monday), monday.addDays(-7));
    // For Sunday 10 March prevMonday gives the 4th, in the same week, while lastMonday goes on to
    // 26 February.
    EXPECT_EQ(lastMonday(sunday), monday.addDays(-7));
}

TEST(Dates, ARangeIncludesItsBoundsAndEveryEmptyDate)
{
    EXPECT_TRUE(betweenDates(monday, monday, monday));
    EXPECT_TRUE(betweenDates(monday, {}, {}));
    // An empty date passes even when the bounds are the wrong way round; an empty bound leaves
    // that side open.
    EXPECT_TRUE(betweenDates({}, friday, monday));
    EXPECT_FALSE(betweenDates(monday, wednesday, {}));
    EXPECT_FALSE(betweenDates(friday, {}, wednesday));
}

TEST(Dates, ADoubleClickTakesUnderHalfASecondOfOneDay)
{
    FixedClock clock;
    DblClick dblClick(clock);
    const auto clickAt = [&](QTime time) {
        clock.time.setTime(time);
        return dblClick();
    };
    EXPECT_FALSE(clickAt({23, 59, 59, 0}));
    EXPECT_TRUE(clickAt({23, 59, 59, 400}));
    // Exactly 500 ms after the click before is already too long.
    EXPECT_FALSE(clickAt({23, 59, 59, 900}));
    // Only the time is set, so the clock's date stays put and midnight reads as earlier than the
    // last click.
    EXPECT_FALSE(clickAt({0, 0, 0, 0}));
}

using WorkingDays = Office;

TEST_F(WorkingDays, TheCommandLineWinsOverTheProjectAndThatOverTheWeekend)
{
    EXPECT_EQ(inhibitDaysOf(project(), ""), "SAT,SUN,");
    setDescByRef(project(), parameter::inhibitDays, "NONE");
    EXPECT_EQ(inhibitDaysOf(project(), ""), "NONE");
    EXPECT_EQ(inhibitDaysOf(project(), "FRI"), "FRI");

    // The last day needs no comma after it, but small letters do not match.
    EXPECT_TRUE(isInhibited("SAT,SUN", Qt::Sunday));
    EXPECT_FALSE(isInhibited("sat,sun,", Qt::Sunday));
}

TEST_F(WorkingDays, WeekendsAndHolidaysDoNotCount)
{
    EXPECT_EQ(getDate(project(), friday, 1), sunday.addDays(1));
    EXPECT_EQ(getDate(project(), sunday, 0), sunday);
    EXPECT_EQ(workDays(project(), friday, monday), 4);
    EXPECT_EQ(lateDays(project(), {2, monday, wednesday}, sunday), "");
    // Two working days from Monday make it due on Wednesday; Thursday, Friday and the next Monday
    // are the three days late.
    EXPECT_EQ(lateDays(project(), {2, monday, {}}, sunday.addDays(1)), "  3 Days");

    // The holiday is entered at another desk and must count here at once. Three days from Monday
    // are then Tuesday, Thursday and Friday.
    toggleHoliday(secondDesk().project(), wednesday);
    EXPECT_EQ(getDate(project(), monday, 3), friday);
    EXPECT_EQ(workDays(project(), monday, friday), 3);

    EXPECT_EQ(getDate(project(), friday, 2, Holidays::Ignored), sunday);
    EXPECT_EQ(workDays(project(), monday, sunday, Holidays::Ignored), 5);
}

TEST_F(WorkingDays, AWeekWithoutOneHasNoDueDate)
{
    // With all seven days barred, the search for a working day must give up with an empty date.
    project().settings.inhibitDays = "SUNMONTUEWEDTHUFRISAT";
    EXPECT_EQ(getDate(project(), monday, 1), QDate());
}

TEST_F(WorkingDays, ARemovedHolidayLeavesItsRowToTheNext)
{
    toggleHoliday(project(), monday);
    toggleHoliday(project(), monday);
    EXPECT_FALSE(isHoliday(project(), monday));
    // The row freed by the second toggle must not answer for an empty date.
    EXPECT_FALSE(isHoliday(project(), {}));

    toggleHoliday(project(), friday);
    EXPECT_TRUE(isHoliday(project(), friday));
    EXPECT_EQ(project().kalhol().rowCount(), 1);
}

} // namespace
} // namespace corvanelle::test
