/*
 * Drives the events page of the hub for AB, who runs the Golf event but has at first no say over
 * the Dinner Dance. Both invitations go to ANN at ACME, and onPage opens the companies form, turns
 * to the page and hands the driver to the test's script. Checks inside a script read the screen,
 * while those after onPage read the stored rows once the form has closed.
 */
#include "events/eventoffice.h"
#include "hub/hub.h"
#include "support/forms/preview.h"

namespace corvanelle::test {
namespace {

using namespace kaldeleg;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Ann is a delegate of JS's Dinner Dance and of AB's Golf; AB is at the hub.
class EventsPage : public EventOffice {
protected:
    EventsPage()
    {
        // This invitation names no EVENTNO, unlike Golf below; the tests reach its event through
        // the inherited member event.
        dinner = invite("ACME", "ANN", {{COMMENTS, "Vegetarian"}});
        golf =
            invite("ACME", "ANN", {{EVENTNO, addEvent(app, "Golf", {{kalevent::NAMEREF, "AB"}})[kalevent::EVENTNO]}});
        logIn("AB");
    }

    void onPage(const Script& script)
    {
        drive([&] { showCompanies(app); }, {"COMPANIES", [&](Driver& hub) {
                                                hub.click("Events & Attendances");
                                                script(hub);
                                            }});
    }

    // The comments box and the three buttons go together.
    static bool mayOrganise(const Driver& hub)
    {
        // "Edit Event" sets the standard for the other three controls. One that disagrees fails by
        // name, but the value returned is still that of "Edit Event".
        const bool allowed = hub.isEnabled("Edit Event");
        for (const char* control : {"Comments", "Edit Attendance...", "Attendance Reports"})
            EXPECT_EQ(hub.isEnabled(control), allowed) << control;
        return allowed;
    }

    Row dinner;
    Row golf;
};

TEST_F(EventsPage, TheButtonsFollowTheOrganiserRule)
{
    onPage([&](Driver& hub) {
        GridDriver events = hub.grid("Events");
        EXPECT_THAT(events.column("Description"), ElementsAre("Dinner Dance", "Golf"));
        EXPECT_EQ(events.current("Description"), "Golf");
        EXPECT_TRUE(mayOrganise(hub));

        events.select("Description", "Dinner Dance");
        EXPECT_EQ(hub.text("Comments"), "Vegetarian");
        EXPECT_FALSE(mayOrganise(hub));
        // The right is granted while the page is open, so the script leaves the row and comes back
        // before it looks at the buttons again.
        addCoOrganiser(project(), event, "AB");
        events.select("Description", "Golf");
        events.select("Description", "Dinner Dance");
        EXPECT_TRUE(mayOrganise(hub));

        // With BOB there is no current event, so the buttons must go off although the row shown
        // just before allowed them.
        hub.grid("Contacts").select("Code", "BOB");
        EXPECT_THAT(hub.grid("Events").column("Description"), IsEmpty());
        EXPECT_FALSE(mayOrganise(hub));
    });
}

TEST_F(EventsPage, CommentsGoToTheDelegationThatWasEditedAndOnlyWhenChanged)
{
    onPage([&](Driver& hub) {
        // Golf is current here. Moving to Dinner Dance must store the text on the row being left,
        // not on the one arrived at.
        hub.type("Comments", "Brings a guest");
        hub.grid("Events").select("Description", "Dinner Dance");
        addCoOrganiser(project(), event, "AB");
        hub.grid("Events").select("Description", "Golf");
        hub.grid("Events").select("Description", "Dinner Dance");
        // The box gets the focus but no typing. Had leaving the row written it back regardless,
        // "Vegetarian" would replace the "Theirs" that the second desk has just stored.
        hub.focus("Comments");
        secondDesk().project().kaldeleg().update(dinner, {{COMMENTS, "Theirs"}});
        hub.grid("Events").select("Description", "Golf");
    });
    EXPECT_EQ(storedDelegation(project(), golf)[COMMENTS], "Brings a guest");
    EXPECT_EQ(storedDelegation(project(), dinner)[COMMENTS], "Theirs");
}

TEST_F(EventsPage, TheButtonsEditTheCurrentDelegationAndItsEvent)
{
    onPage([&](Driver& hub) {
        hub.click("Edit Attendance...", {"EDITATTENDANCE", [](Driver& form) {
                                             EXPECT_EQ(form.text("Description"), "Golf");
                                             form.click("Attended");
                                             form.click("Save");
                                         }});
        EXPECT_EQ(hub.grid("Events").current("Attended"), "x");

        hub.click("Edit Event", {"EDITEVENT", [](Driver& dialog) {
                                     EXPECT_EQ(dialog.text("Description"), "Golf");
                                     dialog.type("Location", "Links");
                                     dialog.click("Save Changes");
                                 }});
        EXPECT_EQ(hub.grid("Events").current("Location"), "Links");
        EXPECT_EQ(hub.grid("Events").current("Description"), "Golf");

        // Golf is the current row, yet the full list is expected to count both of Ann's events and
        // to carry the location saved a moment ago.
        hub.click("Attendance Reports", {"ATTENDANCEREPORT", [](Driver& options) {
                                             EXPECT_THAT(previewOf(options, "Full List of Events").text(),
                                                         testing::AllOf(HasSubstr("Ann Contact of ACME Ltd"),
                                                                        HasSubstr("Links"), HasSubstr("2 events")));
                                         }});
    });
    EXPECT_TRUE(storedDelegation(project(), golf)[ATTENDED]);
    // The hub opens on the company remembered here, so work on this page has to leave ACME in it.
    EXPECT_EQ(app.remembered.compRef, "ACME");
}

} // namespace
} // namespace corvanelle::test
