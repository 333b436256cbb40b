/*
 * Opens the delegate list, the attendance form and the reports on rows written directly to the
 * table, then compares what was shown with what is stored. Three tests write from a second desk
 * while a window is open, and there the window must not undo what the other desk did. Scripts run
 * inside the window, so checks after it see the table as the closed window left it.
 */
#include "eventoffice.h"
#include "events/eventforms.h"
#include "events/eventreports.h"
#include "events/innerforms.h"
#include "support/forms/preview.h"

namespace corvanelle::test {
namespace {

using namespace kaldeleg;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Delegates : public EventOffice {
protected:
    const QDate day{2024, 4, 2};

    void inList(const Script& script)
    {
        drive([&] { showDelegates(app, event); }, {"DELEGATES", script});
    }

    Row editAttendance(const Row& delegation, const Script& script)
    {
        // The result is a row that tests false when the form is left without a successful Save.
        Row saved;
        drive([&] { saved = showEditAttendance(app, delegation); }, {"EDITATTENDANCE", script});
        return saved;
    }
};

TEST_F(Delegates, EditsGoStraightToTheDelegationThatWasEdited)
{
    // ANN starts as a no-show, so that ticking Attended has something to clear.
    const Row ann = invite("ACME", "ANN", {{CONFIRMED, day}, {NOSHOWED, true}});
    const Row cy = invite("BOLT", "CY", {{INVITED, day}});
    inList([&](Driver& list) {
        EXPECT_EQ(list.caption(), "Delegates for Dinner Dance on 07/06/2024 at Town Hall");
        EXPECT_EQ(list.text("Name"), "Ann Contact of ACME Ltd");
        // Read day first, this is 3 April, one day after the fixture's date.
        list.grid().edit("Declined", "03/04/2024");
        list.grid().click("Attended");
        EXPECT_EQ(list.grid().current("Noshowed"), "");
        list.type("Comments", "Vegetarian");
        // Leaving the row has to store the remark with ANN; the box then shows CY's, which is
        // empty.
        list.grid().select("Delegate", "CY");
        EXPECT_EQ(list.text("Comments"), "");
        // Clearing the cell removes the date: the stored field becomes null, not some default day.
        list.grid().edit("Invited", "");
        // The fixture flags those it invites, so this click clears CY's flag.
        list.grid().click("Print");
    });

    const Row storedAnn = storedDelegation(project(), ann);
    EXPECT_EQ(storedAnn[CONFIRMED], day);
    EXPECT_EQ(storedAnn[DECLINED], day.addDays(1));
    EXPECT_EQ(storedAnn[COMMENTS], "Vegetarian");
    EXPECT_TRUE(storedAnn[ATTENDED] && !storedAnn[NOSHOWED] && storedAnn[FLAG]);
    const Row storedCy = storedDelegation(project(), cy);
    EXPECT_TRUE(storedCy[INVITED].isNull() && !storedCy[FLAG] && storedCy[COMMENTS].isEmpty());
}

TEST_F(Delegates, PassingThroughABoxDoesNotUndoAnotherOrganisersEntry)
{
    const Row ann = invite("ACME", "ANN");
    inList([&](Driver& list) {
        // The cell is entered but nothing is typed. The other desk then sets the date, and writing
        // the old blank back on leaving would lose it. The Comments box below is put through the
        // same.
        list.grid().click("Invited");
        secondDesk().project().kaldeleg().update(ann, {{INVITED, day}});
        list.focus("Comments");
        secondDesk().project().kaldeleg().update(ann, {{COMMENTS, "Theirs"}});
        list.press(Qt::Key_Tab);
    });
    EXPECT_EQ(storedDelegation(project(), ann)[INVITED], day);
    EXPECT_EQ(storedDelegation(project(), ann)[COMMENTS], "Theirs");
}

TEST_F(Delegates, DeletingTheLastOneLeavesOnlyAdding)
{
    invite("ACME", "ANN");
    invite("ACME", "BOB");
    inList([&](Driver& list) {
        list.click("Delegate Details", {"EDITCONTACT"});
        list.click("Delete Delegate");
        // The next row becomes current, so the second delete takes BOB.
        EXPECT_EQ(list.grid().current("Delegate"), "BOB");
        EXPECT_TRUE(list.isBold("Create & Print Documents") && !list.isBold("Add Delegate(s)"));
        list.click("Delete Delegate");
        // With nobody left, the bold caption passes from printing to adding, and the controls that
        // need a delegate are disabled.
        EXPECT_TRUE(!list.isBold("Create & Print Documents") && list.isBold("Add Delegate(s)"));
        for (const char* name : {"Delete Delegate", "Delegate Details", "Create & Print Documents", "Comments"})
            EXPECT_FALSE(list.isEnabled(name)) << name;
    });
    EXPECT_THAT(delegates(), IsEmpty());
}

TEST_F(Delegates, AttendanceIsWrittenOnlyBySave)
{
    const Row ann = invite("ACME", "ANN", {{INVITED, day}, {ATTENDED, true}});
    // No Showed is clicked but not saved, and the next form still finds Attended ticked.
    EXPECT_FALSE(editAttendance(ann, [](Driver& form) { form.click("No Showed"); }));

    const Row saved = editAttendance(ann, [&](Driver& form) {
        EXPECT_EQ(form.text("Starting"), "07/06/2024 - 19:30");
        EXPECT_TRUE(form.isTicked("Attended"));
        form.click("No Showed");
        EXPECT_FALSE(form.isTicked("Attended"));
        form.type("Invited", "");
        form.type("Cancelled", "02/04/2024");
        // Written while the form is open. Save must not put back the empty remark that the row had
        // when the form was opened.
        secondDesk().project().kaldeleg().update(ann, {{COMMENTS, "Theirs"}});
        form.click("Save");
    });
    EXPECT_TRUE(saved[NOSHOWED] && !saved[ATTENDED] && saved[FLAG] && saved[INVITED].isNull());
    EXPECT_EQ(saved[CANCELLED], day);
    EXPECT_EQ(saved[COMMENTS], "Theirs");
}

TEST_F(Delegates, SavingTheAttendanceOfARemovedDelegateSaysSo)
{
    const Row ann = invite("ACME", "ANN");
    EXPECT_FALSE(editAttendance(ann, [&](Driver& form) {
        // The row vanishes between opening and Save. The save must report it, return a row that
        // tests false and not enter ANN anew.
        secondDesk().project().kaldeleg().remove(ann);
        form.click("Attended");
        form.click("Save");
    }));
    EXPECT_THAT(dialogs.last().text.toStdString(), HasSubstr("Nothing was saved"));
    EXPECT_THAT(delegates(), IsEmpty());
}

TEST_F(Delegates, EachReportShowsItsOwnDelegations)
{
    // Each delegate gets one mark, in the order of the report variants: 1 is invited, 4 cancelled,
    // 6 a no-show. Delegate 0 has just the print flag and appears in the full list alone.
    const std::vector<Assignment> marks{{FLAG, true},     {INVITED, day},   {CONFIRMED, day}, {DECLINED, day},
                                        {CANCELLED, day}, {ATTENDED, true}, {NOSHOWED, true}};
    for (int index = 0; index < 7; ++index)
        invite("ACME", QString::number(index), {marks[index]});

    // Both families must divide the seven alike: everyone in the first variant, then one delegate
    // in each of the other six.
    for (const ReportFamily* family : {&delegateReports, &attendanceReports}) {
        QStringList shown;
        for (const ReportVariant& variant : family->variants) {
            shown << QString();
            for (const Row& row : reportOn(project(), delegationsOf(project(), event), {}, variant).rows)
                shown.last() += row[NAMEREF];
        }
        EXPECT_THAT(shown, ElementsAre("0123456", "1", "2", "3", "4", "5", "6"));
    }
}

TEST_F(Delegates, ReportsCoverTheirWholeKeyWhateverRowIsCurrent)
{
    invite("ACME", "ANN", {{INVITED, day}, {ATTENDED, true}, {COMMENTS, "Vegetarian"}});
    invite("ACME", "BOB", {{INVITED, day}, {DECLINED, day.addDays(3)}});
    invite("BOLT", "CY");
    const QString golf = addEvent(app, "Golf", {})[kalevent::EVENTNO];
    // The number passed here replaces that of the fixture's event, so ANN belongs to two events
    // with different marks.
    invite("ACME", "ANN", {{EVENTNO, golf}, {NOSHOWED, true}});

    inList([](Driver& list) {
        // CY is current, yet the report has to cover all three delegates of the dinner, and the
        // golf row must stay out of the count.
        list.grid().select("Delegate", "CY");
        list.click("Delegate Reports",
                   {"DELEGATEREPORT", [](Driver& options) {
                        EXPECT_EQ(options.focused(), "Full List of Delegates");
                        EXPECT_THAT(previewOf(options, "Full List of Delegates").text(),
                                    AllOf(HasSubstr("All Delegates"), HasSubstr("Dinner Dance on 07/06/2024"),
                                          HasSubstr("Ann Contact"), HasSubstr("Vegetarian"), HasSubstr("3 delegates")));
                    }});
    });
    drive([&] { showAttendanceReport(app, "ACME", "ANN"); },
          {"ATTENDANCEREPORT", [](Driver& options) {
               // The events attended take in the dinner but not the golf, where ANN is marked as a
               // no-show. The full list counts both.
               EXPECT_THAT(previewOf(options, "Events Attended").text(),
                           AllOf(HasSubstr("Attendees"), HasSubstr("Ann Contact of ACME Ltd"), HasSubstr("Town Hall"),
                                 Not(HasSubstr("Golf"))));
               EXPECT_THAT(previewOf(options, "Full List of Events").text(), HasSubstr("2 events"));
           }});
}

} // namespace
} // namespace corvanelle::test
