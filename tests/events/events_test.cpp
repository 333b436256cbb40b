/*
 * Checks the rules for events in two ways: by calling functions such as addEvent, editEvent,
 * deleteEvent and mayOrganise directly, and by driving the event list and the dialogs that open
 * from it. The tests start from the fixture's one event, "Dinner Dance", number 1, organised by
 * JS, and then look at the tables and at the recorded messages. Taking the messages empties the
 * record, so a later check sees only what came since. The last test runs eight processes on the
 * same data to show that numbers and people stay unique.
 */
#include "eventoffice.h"
#include "events/eventforms.h"
#include "events/innerforms.h"
#include "library/lookups.h"
#include "support/secondprocess.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Events : public EventOffice {
protected:
    const QString alreadyExists = "Error: Sorry - Event Already exists";

    // The script works on the form named EVENTLST that showEventLst() opens; dialogs opened from
    // the list get scripts nested within this one.
    void inList(const Script& script)
    {
        drive([&] { showEventLst(app); }, {"EVENTLST", script});
    }
};

TEST_F(Events, OrganiserRule)
{
    const QString first = event[kalevent::EVENTNO];
    const QString second = addEvent(app, "Golf", {{kalevent::NAMEREF, "AB"}})[kalevent::EVENTNO];
    const QString missing = "       9";
    addCoOrganiser(project(), event, "CO");
    // Written straight into the table, because addCoOrganiser() takes an event's row and number 9
    // has none.
    project().kalorgan().append({{kalorgan::EVENTNO, missing}, {kalorgan::NAMEREF, "CO"}});

    // J and C are the beginnings of JS and CO, so a code has to match whole. The rows with the
    // missing number show that the rule needs no event: ADMIN passes there too, CO passes by the
    // co-organiser row alone, and JS has neither.
    const std::vector<std::tuple<QString, QString, bool>> cases{
        {"ADMIN", first, true}, {"JS", first, true},   {"CO", first, true},      {"AB", first, false},
        {"J", first, false},    {"C", first, false},   {"AB", second, true},     {"JS", second, false},
        {"CO", second, false},  {"CO", missing, true}, {"ADMIN", missing, true}, {"JS", missing, false}};
    for (const auto& [user, eventNo, allowed] : cases) {
        logIn(user);
        EXPECT_EQ(mayOrganise(app, eventNo), allowed) << user.toStdString() << eventNo.toStdString();
    }
}

TEST_F(Events, OnlyTheNumberOfTheNewestEventIsGivenAgain)
{
    std::vector<Row> added;
    // D is left out because it begins "Dinner Dance" and would be refused. The nine others get the
    // numbers 2 to 10, after the fixture's 1.
    for (const char letter : std::string("ABCEFGHIJ"))
        added.push_back(addEvent(app, QString(QChar(letter)), {}));
    EXPECT_EQ(event[kalevent::EVENTNO], "       1");
    // This is C with number 4, and the last one added is J with number 10. The next number is one
    // above the highest left, so K gets 10 again and L gets 11, while the gap at 4 stays.
    project().kalevent().remove(added[2]);
    project().kalevent().remove(added.back());
    EXPECT_EQ(addEvent(app, "K", {})[kalevent::EVENTNO], "      10");
    EXPECT_EQ(addEvent(app, "L", {})[kalevent::EVENTNO], "      11");
}

TEST_F(Events, ANewDescriptionMayNotBeginAnotherAndAChangedOneMayNotEqualOne)
{
    // "Dinner" is refused because an existing description begins with it, and the full text is
    // refused as equal. Case counts, so "dinner dance" passes.
    EXPECT_FALSE(addEvent(app, "Dinner", {}));
    EXPECT_FALSE(addEvent(app, "Dinner Dance", {}));
    EXPECT_TRUE(addEvent(app, "dinner dance", {}));
    // Accepted although "Dinner Dance" begins it: the check works in one direction only, from the
    // new text to the longer ones that exist.
    const Row other = addEvent(app, "Dinner Dance 2", {});
    EXPECT_FALSE(editEvent(app, other, "Dinner Dance", {}));
    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre(alreadyExists, alreadyExists, alreadyExists));

    EXPECT_TRUE(editEvent(app, other, "Dinner Dance 2", {}));
    // The same word was refused for a new event above; an edit is compared for equality only, and
    // not with the event's own description.
    EXPECT_EQ(editEvent(app, other, "Dinner", {})[kalevent::DESCRIP], "Dinner");
    project().kalevent().remove(other);
    // The row in hand outlives its removal from the table, as in a list that is out of date, so
    // the edit must look for the event again before it writes.
    EXPECT_FALSE(editEvent(app, other, "Lunch", {}));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Sorry - This Event has been deleted by another user."));
}

TEST_F(Events, AnEventIsDeletedOnlyWhileNobodyBelongsToIt)
{
    const Row delegation = invite("ACME", "ANN");
    const Row organiser = addCoOrganiser(project(), event, "AB");
    // A delegate and a co-organiser both stand in the way, but only the delegate is reported:
    // delegates are checked first, and the first hit ends the check.
    EXPECT_FALSE(deleteEvent(app, event));
    project().kaldeleg().remove(delegation);
    EXPECT_FALSE(deleteEvent(app, event));
    project().kalorgan().remove(organiser);
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("Unable to delete - Delegate Exist", "Unable to delete - Organisers Exist"));

    dialogs.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(deleteEvent(app, event));
    // Adds a co-organiser while the question is on the screen, when the first checks have already
    // passed. The answer is Yes, so the event survives only if the checks are made again after it.
    dialogs.whileShown = [&](const Message&) { addCoOrganiser(project(), event, "AB"); };
    EXPECT_FALSE(deleteEvent(app, event));
    EXPECT_FALSE(project().kalevent().rows().empty());
}

TEST_F(Events, AreAddedEditedFinishedAndDeletedInTheList)
{
    logIn("AB");
    inList([&](Driver& list) {
        EXPECT_EQ(list.focused(), "Events");
        EXPECT_EQ(list.text("Comments"), "Black tie");
        // AB does not organise the fixture's event, so these buttons are off; the Finished mark
        // can still be set by a click in the grid.
        EXPECT_FALSE(list.isEnabled("Edit Event") || list.isEnabled("Delegates") || list.isEnabled("Organisers"));
        list.grid().click("Finished");

        list.click("Add Event",
                   {"ADDEVENT", [&](Driver& dialog) {
                        EXPECT_THAT(dialog.choices("Organiser"), testing::IsSupersetOf({"AB", "JS"}));
                        dialog.click("Save New Event");
                        EXPECT_THAT(dialogs.takeBoxes(),
                                    ElementsAre("Error: Sorry - You must complete the Event Description."));
                        EXPECT_EQ(dialog.focused(), "Description");
                        dialog.type("Description", "Golf");
                        dialog.press(Qt::ALT | Qt::Key_E);
                        EXPECT_EQ(dialog.focused(), "Ending date");
                        dialog.type("Ending date", "09/07/2024");
                        dialog.click("Save New Event");
                    }});
        EXPECT_EQ(list.grid().current("Organiser"), "AB");
        // Only an ending date was typed, so the start shows its dash and midnight with no date
        // before them.
        EXPECT_EQ(list.grid().current("Start").trimmed(), "- 00:00");
        EXPECT_THAT(list.grid().column("Finished"), ElementsAre("x", ""));

        list.click("Edit Event", {"EDITEVENT", [&](Driver& dialog) {
                                      // Another desk changes the location while the dialog is
                                      // open. That "Links" is still there after the save shows
                                      // that the dialog writes only what its user changed, not the
                                      // whole row as it was read.
                                      Table& events = secondDesk().project().kalevent();
                                      events.update(events.rows().last(), {{kalevent::LOCATION, "Links"}});
                                      dialog.type("Ending time", "1745");
                                      // Hands the event from AB to another code, which is why Edit
                                      // Event is off once the dialog has closed.
                                      dialog.type("Organiser", "nobody");
                                      dialog.click("Save Changes");
                                  }});
        EXPECT_EQ(list.grid().current("End"), "09/07/2024 - 17:45");
        EXPECT_EQ(list.grid().current("Location"), "Links");
        EXPECT_EQ(list.grid().current("Organiser"), "NOBODY");
        EXPECT_FALSE(list.isEnabled("Edit Event"));

        dialogs.answers = {Answer::Yes};
        list.click("Delete Event");
        EXPECT_EQ(list.grid().current("Event Description"), "Dinner Dance");
    });
}

TEST_F(Events, AnEventIsNeverSavedWithoutAnOrganiserEvenWhenNobodyIsListed)
{
    // With the flag off for every user, the dialog has no organiser to offer.
    for (const Row& user : project().kalusr().rows())
        project().kalusr().update(user, {{kalusr::ALLOWEVEN, false}});
    inList([&](Driver& list) {
        list.click("Add Event", {"ADDEVENT", [&](Driver& dialog) {
                                     EXPECT_THAT(dialog.choices("Organiser"), IsEmpty());
                                     dialog.type("Description", "Golf");
                                     // An emptied box keeps the focus on Tab and stops the save,
                                     // but a code can still be typed where none is listed, so the
                                     // user has a way out.
                                     dialog.type("Organiser", "");
                                     dialog.press(Qt::Key_Tab);
                                     EXPECT_EQ(dialog.focused(), "Organiser");
                                     dialog.click("Save New Event");
                                     EXPECT_EQ(dialog.focused(), "Organiser");
                                     EXPECT_TRUE(dialog.isOpen());
                                     dialog.type("Organiser", "js");
                                     dialog.click("Save New Event");
                                 }});
    });
    EXPECT_THAT(column(project().kalevent().rows(KALEVEN1), kalevent::NAMEREF), ElementsAre("JS", "JS"));
    EXPECT_THAT(dialogs.notices, IsEmpty());
}

TEST_F(Events, AnEmptyListOffersOnlyToAdd)
{
    project().kalevent().remove(event);
    inList([](Driver& list) {
        EXPECT_TRUE(list.isEnabled("Add Event"));
        for (const char* button : {"Edit Event", "Delete Event", "Delegates", "Organisers"})
            EXPECT_FALSE(list.isEnabled(button)) << button;
    });
}

TEST_F(Events, CoOrganisersAreListedOnceAndMarkTheButton)
{
    inList([&](Driver& list) {
        list.click("Organisers", {"ORGANISERS", [](Driver& form) {
                                      EXPECT_EQ(form.caption(),
                                                "Organisers for Dinner Dance on 07/06/2024 at Town Hall");
                                      form.click("Add");
                                      form.click("Delete");
                                      form.type("Organiser", "");
                                      form.press(Qt::Key_Tab);
                                      EXPECT_EQ(form.focused(), "Organiser");
                                      // The list grows to JS, then AB and JS; the second JS adds
                                      // nothing, and ZED comes last as the current row. Delete
                                      // then takes ZED away and leaves JS current.
                                      for (const char* code : {"js", "AB", "JS", "ZED"}) {
                                          form.type("Organiser", code);
                                          form.click("Add");
                                      }
                                      form.click("Delete");
                                      EXPECT_THAT(form.grid().column("Organiser"), ElementsAre("AB", "JS"));
                                      EXPECT_EQ(form.grid().current("Organiser"), "JS");
                                  }});
        // The caption gains the asterisk and bold type once the event has co-organisers; Delegates
        // stays plain because nobody was invited.
        EXPECT_TRUE(list.isBold("Organisers*"));
        EXPECT_FALSE(list.isBold("Delegates"));
    });
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    EXPECT_THAT(dialogs.notices, IsEmpty());
}

TEST_F(Events, WorkstationsAddingAtOnceGetEachNumberAndEachPersonOnce)
{
    constexpr int workstations = 8;
    QStringList people;
    for (int index = 0; index < 40; ++index)
        people << addContact("ACME", QString("P%1").arg(index, 2, 10, QChar('0')))[kalcont::NAMEREF];
    // Left before the processes start and entered again only after the last has ended; each
    // process enters the project for itself.
    app.leaveProject();

    // Each workstation goes through the people from a place of its own.
    const auto atOnce = [&](const std::function<void(const QString& person)>& add, int stride) {
        std::list<SecondProcess> running;
        for (int station = 0; station < workstations; ++station) {
            running.emplace_back([&] {
                enter(dataLocation);
                // Every station handles all 40 people. With a stride of 5, station 3 starts at (0
                // + 3 * 5) % 40 = 15; with 0 they all start at P00 and compete for the same
                // person.
                for (int index = 0; index < people.size(); ++index)
                    add(people[(index + station * stride) % people.size()]);
            });
        }
        for (SecondProcess& workstation : running)
            EXPECT_EQ(workstation.wait(), 0);
    };
    // Makes 8 * 40 attempts, of which 40 may succeed. The two-digit codes keep the descriptions
    // equally long, so none merely begins another.
    atOnce([&](const QString& person) { addEvent(app, "Event " + person, {}); }, 5);
    atOnce([&](const QString& person) { addCoOrganiser(project(), event, person); }, 0);
    atOnce(
        [&](const QString& person) {
            const Row contact = findContact(project(), "ACME", person);
            addDelegates(project(), event, std::span(&contact, 1));
        },
        0);

    enter(dataLocation);
    QStringList numbers;
    // Expects 1 to 41, the fixture's event and 40 more: a number given twice or skipped would
    // break the sequence.
    for (int number = 1; number <= people.size() + 1; ++number)
        numbers << QString::number(number).rightJustified(kalevent::EVENTNO.width);
    EXPECT_EQ(column(project().kalevent().rows(KALEVEN1), kalevent::EVENTNO), numbers);
    EXPECT_EQ(column(project().kalevent().rows(KALEVEN2), kalevent::DESCRIP).removeDuplicates(), 0);
    EXPECT_EQ(column(coOrganisersOf(project(), event), kalorgan::NAMEREF), people);
    EXPECT_EQ(delegates(), people);
}

} // namespace
} // namespace corvanelle::test
