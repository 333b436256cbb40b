/*
 * Drives a five-line grid on a form through keys, scroll bar, refreshes and cell edits, and
 * compares what it shows with the table beneath. Each test fills the table, then hands use() a
 * script that runs while the form is open. The script acts through the driver, or changes the
 * table directly as a second writer would. fill() comes before use(), which gives the grid its
 * rows before it runs the form.
 */
#include "support/forms/driver.h"

#include <QScrollBar>
#include <QTest>

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

// Four digits make the codes sort as text in the order of their numbers: 7 gives C0007 and 12
// gives C0012. This holds up to 9999.
QString code(int number)
{
    return QString("C%1").arg(number, 4, 10, QChar('0'));
}

// Five lines of the delegations of one event, between those of two others.
class Grids : public Office {
protected:
    // Appends from the highest number down, so the ascending order the tests expect must come from
    // the index KALDELE1 and not from the order of entry. Events 1 and 3 get the same codes as
    // event 2.
    void fill(int count)
    {
        table.locked([&] {
            for (const QString event : {"1", "2", "3"}) {
                for (int number = count; number > 0; --number)
                    table.append({{kaldeleg::EVENTNO, event}, {kaldeleg::COMPREF, code(number)}});
            }
        });
    }

    // Looks the row up afresh by its key, so after a test has changed a code the row must be asked
    // for by the new one.
    Row stored(int number) const { return table.find(KALDELE1, QString("2"), code(number)); }

    void use(const Script& script)
    {
        grid->addColumn("Company", kaldeleg::COMPREF);
        grid->addColumn("Name", kaldeleg::NAMEREF).editIn(table).capitals();
        grid->addColumn("Invited", kaldeleg::INVITED).editIn(table);
        grid->addColumn("Print", kaldeleg::FLAG).editIn(table);
        grid->setRows(table.rows(KALDELE1, QString("2")));
        form.addCloseButton();
        drive([this] { form.run(); }, {"SAMPLE", script});
    }

    Table& table = project().kaldeleg();
    Form form{app, "SAMPLE", "Sample"};
    // Made by `form`, which must therefore stay declared before it.
    Grid* grid = form.addGrid("Delegates", 5);
};

TEST_F(Grids, KeysMoveWithinTheListAndScrollNoFurtherThanNeeded)
{
    fill(12);
    use([](Driver& user) {
        // Current row and top row after each key, starting from 1 and 1. A page is four rows, one
        // less than the grid shows: PageDown takes 2 and 1 to 6 and 5. At the end both are held
        // back: 9 and 5 become 12 and 8, since rows 8 to 12 fill the five lines.
        const struct {
            Qt::Key key;
            int current;
            int top;
        } steps[] = {
            {Qt::Key_Up, 1, 1},   {Qt::Key_Down, 2, 1},      {Qt::Key_PageDown, 6, 5}, {Qt::Key_Up, 5, 5},
            {Qt::Key_Up, 4, 4},   {Qt::Key_End, 12, 8},      {Qt::Key_Down, 12, 8},    {Qt::Key_PageUp, 8, 4},
            {Qt::Key_Down, 9, 5}, {Qt::Key_PageDown, 12, 8}, {Qt::Key_Home, 1, 1},
        };
        for (const auto& step : steps) {
            user.press(step.key);
            EXPECT_EQ(user.grid().current("Company"), code(step.current));
            EXPECT_EQ(user.grid().column("Company").front(), code(step.top));
            EXPECT_EQ(user.grid().column("Company").size(), 5);
        }
    });
}

TEST_F(Grids, TheScrollBarReachesEveryPartOfALongListAndLeavesTheCurrentRow)
{
    fill(3000);
    use([this](Driver& user) {
        QScrollBar* bar = grid->verticalScrollBar();
        const auto top = [&] { return user.grid().column("Company").front().mid(1).toInt(); };
        // Holds, moves and releases the slider, so the grid sees the signals of a drag and not
        // just a changed value.
        const auto drag = [&](int position) {
            bar->setSliderDown(true);
            bar->setSliderPosition(position);
            bar->setSliderDown(false);
        };

        // One row and then one page of five: 1 + 1 + 5 = 7.
        bar->triggerAction(QScrollBar::SliderSingleStepAdd);
        bar->triggerAction(QScrollBar::SliderPageStepAdd);
        EXPECT_EQ(top(), 7);

        drag(bar->maximum() / 2);
        const int middle = top();
        EXPECT_NEAR(middle, 1500, 500);
        bar->triggerAction(QScrollBar::SliderSingleStepSub);
        EXPECT_EQ(top(), middle - 1);

        drag(bar->maximum());
        // The last five rows of 3000 begin at 3000 - 5 + 1 = 2996.
        EXPECT_EQ(top(), 2996);
        EXPECT_EQ(bar->value(), bar->maximum());
        drag(0);
        EXPECT_EQ(top(), 1);
        EXPECT_EQ(grid->current()[kaldeleg::COMPREF], code(1));
    });
}

TEST_F(Grids, ARefreshFollowsTheCurrentRowOrTakesTheOneBefore)
{
    fill(12);
    use([this](Driver& user) {
        user.grid().select("Company", code(3));
        // The new code sorts behind C0012, so the refresh can find the row neither at its old
        // place nor under its old code.
        table.update(stored(3), {{kaldeleg::COMPREF, code(99)}});
        grid->refresh();
        EXPECT_EQ(user.grid().current("Company"), code(99));

        table.remove(stored(99));
        grid->refresh();
        EXPECT_EQ(user.grid().current("Company"), code(12));

        // The first row has none before it, so the one after it becomes current.
        grid->setCurrent(stored(1));
        table.remove(stored(1));
        grid->refresh();
        EXPECT_EQ(user.grid().current("Company"), code(2));
        EXPECT_EQ(user.grid().colour(0, "Company"), colour::currentRow);
        EXPECT_EQ(user.grid().colour(0, "Name"), colour::cyan);
    });
}

TEST_F(Grids, ACellIsWrittenToItsOwnRowAndOnlyWhenChanged)
{
    fill(3);
    use([this](Driver& user) {
        user.typeOn("jones");
        user.press(Qt::Key_Down);
        user.typeOn("dropped");
        user.press(Qt::Key_Escape);
        EXPECT_TRUE(user.isOpen());

        user.grid().click("Invited");
        // Changes the stored date while the cell for it is open. The user typed nothing there, so
        // leaving the row must not write the old blank back.
        table.update(stored(2), {{kaldeleg::INVITED, QDate(2024, 1, 2)}});
        user.grid().select("Company", code(3));

        // Taken as day and month, 3102 names no date, and the grid keeps the user on row 3.
        user.grid().edit("Invited", "3102");
        user.press(Qt::Key_Up);
        EXPECT_EQ(user.grid().current("Company"), code(3));
        user.press(Qt::Key_F7, {"CALENDAR", [](Driver& calendar) { calendar.click("Ok"); }});
        user.grid().click("Print");

        // The typed name is still in its cell when Close is clicked, so closing has to write it.
        user.grid().click("Name");
        user.typeOn("last");
        user.click("Close");
    });

    EXPECT_THAT(column(table.rows(KALDELE1, QString("2")), kaldeleg::NAMEREF), ElementsAre("JONES", "", "LAST"));
    EXPECT_EQ(stored(2)[kaldeleg::INVITED], QDate(2024, 1, 2));
    EXPECT_EQ(stored(3)[kaldeleg::INVITED], clock.today());
    EXPECT_TRUE(stored(3)[kaldeleg::FLAG]);
}

} // namespace
} // namespace corvanelle::test
