/*
 * Lists the selected contact's delegations, with a comments memo and buttons for the event, the
 * attendance and the reports. The hub calls showContact when the contact changes, and this fills
 * the grid. A change of the grid's current row leads to showDelegation, which fills the memo and
 * switches the controls on or off.
 */
#include "hub/eventspage.h"

#include "events/delegations.h"
#include "events/eventforms.h"
#include "events/events.h"
#include "library/lookups.h"

namespace corvanelle {

EventsPage::EventsPage(Panel& page, const Selection& selection)
    : app_(page.form().app()), selection_(selection), grid_(page.addGrid("Events", 4))
{
    addColumns();
    addControls(page);
    grid_->onCurrentChanged([this] { showDelegation(); });
}

void EventsPage::addColumns()
{
    // A delegation row carries the event's number but not its details, so these columns look them
    // up by that number whenever a cell is asked for.
    const auto addOfEvent = [this](const QString& heading, QString (*lookUp)(const Project&, const QString&)) {
        grid_->addColumn(heading,
                         [this, lookUp](const Row& row) { return lookUp(app_.project(), row[kaldeleg::EVENTNO]); });
    };
    addOfEvent("Description", getEventDescrip);
    addOfEvent("Location", getEventLocation);
    addOfEvent("Start", getEventStart);
    addOfEvent("End", getEventEnd);
    grid_->addColumn("Invited", kaldeleg::INVITED);
    grid_->addColumn("Confirmed", kaldeleg::CONFIRMED);
    grid_->addColumn("Declined", kaldeleg::DECLINED);
    grid_->addColumn("Cancelled", kaldeleg::CANCELLED);
    grid_->addColumn("Attended", kaldeleg::ATTENDED);
    grid_->addColumn("Noshowed", kaldeleg::NOSHOWED);
}

void EventsPage::addControls(Panel& page)
{
    comments_ = page.addMemo("Comments", QString(), 3);
    comments_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    comments_->onEdited([this] {
        // The edit goes to the delegation that is current at that moment, the one whose comments
        // the memo shows.
        app_.project().kaldeleg().update(grid_->current(), {{kaldeleg::COMMENTS, comments_->value()}});
    });

    const auto editEvent = [this] {
        showEditEvent(app_, findEvent(app_.project(), grid_->current()[kaldeleg::EVENTNO]));
        grid_->refresh();
    };
    const auto editAttendance = [this] {
        // Reads the rows again before the form opens, so that it starts from the stored state. The
        // list may turn out empty, hence the check.
        grid_->refresh();
        if (grid_->current())
            showEditAttendance(app_, grid_->current());
        grid_->refresh();
    };
    const auto report = [this] {
        app_.remembered.compRef = selection_.compRef();
        showAttendanceReport(app_, selection_.compRef(), selection_.nameRef());
    };
    Panel& buttons = page.addRow();
    // Filled once the memo and the buttons exist; showDelegation switches them as one group.
    forOrganisers_ = {comments_, buttons.addButton("Edit E&vent", editEvent)->withIcon("event"),
                      buttons.addButton("Edit A&ttendance...", editAttendance)->withIcon("edit"),
                      buttons.addPictureButton("print", "Attendance Reports", report)};
}

void EventsPage::showContact()
{
    // Without a contact the grid is given no rows, which clears the previous contact's
    // delegations.
    const Rows delegations =
        selection_.contact ? delegationsOf(app_.project(), selection_.compRef(), selection_.nameRef()) : Rows();
    grid_->setRows(delegations, delegations.last());
}

void EventsPage::showDelegation()
{
    // Read again from the table, so that the memo does not start from comments that were loaded
    // with the list and have changed since.
    const Row delegation = grid_->current() ? grid_->rows().reread(grid_->current()) : Row();
    // The right hangs on the event, so it can differ from one row to the next.
    const bool allowed = delegation && mayOrganise(app_, delegation[kaldeleg::EVENTNO]);
    for (QWidget* control : forOrganisers_)
        control->setEnabled(allowed);
    comments_->setValue(delegation[kaldeleg::COMMENTS]);
}

} // namespace corvanelle
