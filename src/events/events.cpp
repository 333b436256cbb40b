/*
 * Keeps the rules for events: who may manage one, how it is numbered, that descriptions do not
 * repeat and when it may be deleted. addEvent and editEvent refuse a blank description first, then
 * test for a duplicate and write under one lock. They report a refusal only after the lock has
 * ended, so that an open box does not keep other workstations waiting. An empty row tells the
 * caller that nothing was saved.
 */
#include "events/events.h"

#include "events/delegations.h"
#include "library/lookups.h"
#include "library/texts.h"

namespace corvanelle {
namespace {

const QString alreadyExists = "Sorry - Event Already exists";

void refuse(App& app, const QString& reason)
{
    app.dialogs.warn(reason, "Error");
}

// A description of spaces alone counts as blank. The trimming is for this test only, and the text
// is stored as typed.
bool isComplete(App& app, const QString& description)
{
    const bool complete = !description.trimmed().isEmpty();
    if (!complete)
        refuse(app, "Sorry - You must complete the Event Description.");
    return complete;
}

// Expects KALEVEN1 to run in number order, so that its last row has the highest number. The
// padding on the left keeps it so, since as plain text "10" would sort before "9". Call it under
// the lock that also covers the append, or two workstations could be given the same number.
QString nextEventNo(const Table& events)
{
    const int last = val(events.rows(KALEVEN1).last()[kalevent::EVENTNO]);
    return QString::number(last + 1).rightJustified(kalevent::EVENTNO.width);
}

bool refusesDeletion(App& app, const Row& event)
{
    if (!delegationsOf(app.project(), event).empty())
        app.dialogs.warn("Unable to delete - Delegate Exist", "Problem");
    else if (!coOrganisersOf(app.project(), event).empty())
        app.dialogs.warn("Unable to delete - Organisers Exist", "Problem");
    else
        return false;
    return true;
}

} // namespace

bool mayOrganise(const App& app, const QString& eventNo)
{
    // Goes from the cheapest test to the dearest: a super user needs no lookup, and the
    // co-organisers are searched only when the event names someone else.
    return app.user.superUser || findEvent(app.project(), eventNo)[kalevent::NAMEREF] == app.user.code ||
           isOrganiser(app.project(), eventNo, app.user.code);
}

QString eventTitle(const Project& project, const Row& event)
{
    return event[kalevent::DESCRIP] + " on " + dateText(event[kalevent::STARTDATE], project.settings.dateFormat) +
           " at " + event[kalevent::LOCATION];
}

Row addEvent(App& app, const QString& description, Values details)
{
    if (!isComplete(app, description))
        return {};
    Table& events = app.project().kalevent();
    const Row added = events.locked([&] {
        details.emplace_back(kalevent::EVENTNO, nextEventNo(events));
        details.emplace_back(kalevent::DESCRIP, description);
        return events.appendUnlessFound(KALEVEN2, {Leading{description}}, details);
    });
    if (!added)
        refuse(app, alreadyExists);
    return added;
}

Row editEvent(App& app, const Row& event, const QString& description, Values details)
{
    if (!isComplete(app, description))
        return {};
    Table& events = app.project().kalevent();
    // There are three results: nullopt for a description already in use, an empty row when the
    // event has been deleted, and otherwise the saved row.
    const auto changed = events.locked([&]() -> std::optional<Row> {
        // Compares with the row as stored now, not as it was when the dialog opened. An unchanged
        // description skips the search, which would find this very event.
        if (description != events.row(event.number())[kalevent::DESCRIP] && events.find(KALEVEN2, description))
            return std::nullopt;
        details.emplace_back(kalevent::DESCRIP, description);
        return events.update(event, details);
    });
    if (!changed)
        refuse(app, alreadyExists);
    else if (!*changed)
        refuse(app, "Sorry - This Event has been deleted by another user.");
    return changed.value_or(Row());
}

bool deleteEvent(App& app, const Row& event)
{
    // Tested again after the question: people added meanwhile would pass to the next event of this number.
    if (refusesDeletion(app, event) || !app.dialogs.ask("Delete Event", "Delete") || refusesDeletion(app, event))
        return false;
    app.project().kalevent().remove(event);
    return true;
}

Rows coOrganisersOf(const Project& project, const Row& event)
{
    return project.kalorgan().rows(KALORGA1, event[kalevent::EVENTNO]);
}

Row addCoOrganiser(Project& project, const Row& event, const QString& user)
{
    // The pair of event and user is the key, so a user who is a co-organiser already is not added
    // twice.
    const QString eventNo = event[kalevent::EVENTNO];
    return project.kalorgan().appendUnlessFound(KALORGA1, {eventNo, user},
                                                {{kalorgan::EVENTNO, eventNo}, {kalorgan::NAMEREF, user}});
}

} // namespace corvanelle
