/*
 * Tests the calendar in which a day is picked and the dialog that picks a range of two dates with
 * its help. pick() opens the calendar alone and returns the day taken, while the last test reaches
 * the same calendar through the From and To boxes. Saturdays and Sundays are set as days off
 * throughout, which matters for a single day but not for a range.
 */
#include "forms/calendar.h"
#include "forms/seldates.h"
#include "support/forms/driver.h"

#include <QContextMenuEvent>

namespace corvanelle::test {
namespace {

using testing::Contains;

class Calendars : public Office {
protected:
    Calendars() { project().settings.inhibitDays = "SAT,SUN,"; }

    std::optional<QDate> pick(QDate start, const Script& script)
    {
        std::optional<QDate> picked;
        drive([&] { picked = pickDate(app, start); }, {"CALENDAR", script});
        return picked;
    }

    // Sent straight to the cell, so its handler has run by the time this returns.
    static void rightClick(QWidget& cell)
    {
        QContextMenuEvent click(QContextMenuEvent::Mouse, {}, {});
        QApplication::sendEvent(&cell, &click);
    }

    static QColor colourOf(const QWidget& cell) { return cell.palette().color(QPalette::ButtonText); }
};

TEST_F(Calendars, MovesKeepTheDayWhereTheMonthHasIt)
{
    const auto picked = pick({2024, 1, 31}, [](Driver& user) {
        // 31 January becomes 29 February in the leap year 2024, and a year later the 28th, the
        // last day there is.
        user.press(Qt::Key_PageDown);
        EXPECT_THAT(user.labels(), Contains("29 February 2024"));
        EXPECT_FALSE(user.isShown("30"));
        user.click("Next Year");
        user.press(Qt::Key_Return);
    });
    EXPECT_EQ(picked, QDate(2025, 2, 28));
    EXPECT_EQ(pick({}, [](Driver& user) { user.press(Qt::Key_Escape); }), std::nullopt);
}

TEST_F(Calendars, TheLastDaysOfALongMonthWrapIntoTheFirstWeek)
{
    // This month begins on a Saturday, the last column, and would need a sixth row: 30 and 31 go
    // into the free places before the 1st, above 2 and 3.
    pick({2025, 3, 12}, [](Driver& user) {
        EXPECT_EQ(user.control("30").y(), user.control("1").y());
        EXPECT_EQ(user.control("30").x(), user.control("2").x());
        EXPECT_EQ(user.control("31").x(), user.control("3").x());
    });
}

TEST_F(Calendars, ADayOffCannotBeChosenAndARightClickTogglesAHoliday)
{
    const auto picked = pick({}, [this](Driver& user) {
        // The 9th is a Saturday. A second click on the same day normally takes it, as with the 7th
        // below, but here the calendar stays open.
        user.click("9");
        user.click("9");
        EXPECT_FALSE(user.isEnabled("Ok"));

        rightClick(user.control("6"));
        EXPECT_TRUE(isHoliday(project(), {2024, 3, 6}));
        EXPECT_FALSE(user.isEnabled("Ok"));
        EXPECT_EQ(colourOf(user.control("5")), QColor(0, 128, 0));
        EXPECT_EQ(colourOf(user.control("6")), QColor(255, 0, 0));
        EXPECT_EQ(colourOf(user.control("9")), QColor(0, 0, 255));

        user.click("7");
        user.click("7");
    });
    EXPECT_EQ(picked, QDate(2024, 3, 7));
}

TEST_F(Calendars, ARangeMayBeginOnADayOffAndEndOpen)
{
    const auto pickSaturday = [](Driver& calendar) {
        // The same Saturday that a single pick refuses is accepted here, with Ok enabled.
        calendar.click("9");
        calendar.click("Ok");
    };
    // The user is back in From whenever the dialog is in front again, whichever box's calendar he used.
    const auto fillIn = [&](Driver& user) {
        user.press(Qt::Key_F7, {"CALENDAR", pickSaturday});
        QApplication::processEvents();
        EXPECT_EQ(user.focused(), "From");
        user.focus("To");
        user.press(Qt::Key_F7, {"CALENDAR", [](Driver& calendar) { calendar.press(Qt::Key_Escape); }});
        QApplication::processEvents();
        EXPECT_EQ(user.focused(), "From");
        user.focus("To");
        user.comeBack();
        EXPECT_EQ(user.focused(), "From");
        // The second Clear button belongs to To. Its empty date comes back as an invalid QDate,
        // which means a range without an end.
        user.click("Clear#2");
        user.click("Ok");
    };
    std::optional<DateRange> range;
    drive([&] { range = selDates(app, {{2024, 3, 1}, {2024, 4, 1}}); }, {"SELDATES", fillIn});

    ASSERT_TRUE(range);
    EXPECT_EQ(range->from, QDate(2024, 3, 9));
    EXPECT_EQ(range->to, QDate());
}

} // namespace
} // namespace corvanelle::test
