/*
 * Lists the events and opens the forms that work on them. When the current row changes,
 * showCurrent sets the comments, the enabled buttons and the stars that tell of existing delegates
 * or organisers. The buttons made by addEventButton read the current event again, act on it and
 * then refresh the grid, so the list follows what the opened forms have changed.
 */
#include "events/delegations.h"
#include "events/eventforms.h"
#include "events/events.h"
#include "events/innerforms.h"
#include "forms/form.h"
#include "library/lookups.h"

namespace corvanelle {
namespace {

// The star and the bold type show that there is something behind the button before it is opened.
void markIfAny(Button* button, const QString& caption, const Rows& rows)
{
    if (rows.empty())
        button->setCaption(caption);
    else
        button->setCaption(caption + '*', Button::Emphasis::Bold);
}

class EventLst : public Form {
public:
    explicit EventLst(App& app);

private:
    void addColumns();
    void showCurrent();
    void openDelegates(const Row& event);

    // A button for the current event, after which the list is read again.
    Button* addEventButton(const QString& caption, std::function<void(const Row&)> action);

    Grid* grid_ = addGrid("Events");
    MemoBox* comments_ = addMemo("Comments", {}, 3);
    Button* edit_;
    Button* delete_;
    Button* delegates_;
    Button* organisers_;
};

EventLst::EventLst(App& app) : Form(app, "EVENTLST", "Events")
{
    addColumns();
    grid_->setRows(project().kalevent().rows(KALEVEN1));
    grid_->onCurrentChanged([this] { showCurrent(); });
    comments_->setReadOnly(true);

    // Not made with addEventButton, because adding needs no current event and must also work in an
    // empty list. A cancelled dialog returns an empty row, which leaves the current row as it was.
    addButton("&Add Event", [this, &app] {
        if (const Row added = showAddEvent(app))
            grid_->setCurrent(added);
        grid_->refresh();
        grid_->setFocus();
    })->withIcon("add");
    edit_ = addEventButton("&Edit Event", [&app](const Row& event) { showEditEvent(app, event); })->withIcon("edit");
    delete_ =
        addEventButton("De&lete Event", [&app](const Row& event) { deleteEvent(app, event); })->withIcon("delete");
    delegates_ = addEventButton("&Delegates", [this](const Row& event) { openDelegates(event); })->withIcon("contact");
    organisers_ =
        addEventButton("&Organisers", [&app](const Row& event) { showOrganisers(app, event); })->withIcon("users");
    // markIfAny adds a star while the user moves through the list. Room for the longer captions is
    // kept from the start, so the buttons need not change their width.
    delegates_->reserveRoomFor("&Delegates*");
    organisers_->reserveRoomFor("&Organisers*");
    addCloseButton();
    fillScreen(0.65, 0.55);
}

void EventLst::addColumns()
{
    grid_->addColumn("Event Description", kalevent::DESCRIP);
    grid_->addColumn("Organiser", kalevent::NAMEREF);
    // Start and End are not single columns: they are looked up by event number for the row being
    // shown.
    grid_->addColumn("Start", [this](const Row& event) { return getEventStart(project(), event[kalevent::EVENTNO]); });
    grid_->addColumn("End", [this](const Row& event) { return getEventEnd(project(), event[kalevent::EVENTNO]); });
    grid_->addColumn("Location", kalevent::LOCATION);
    grid_->addColumn("Finished", kalevent::FINISHED).editIn(project().kalevent());
}

Button* EventLst::addEventButton(const QString& caption, std::function<void(const Row&)> action)
{
    return addButton(caption, [this, action = std::move(action)] {
        // Another workstation may have changed or deleted the event since it was shown.
        if (const Row event = grid_->rows().reread(grid_->current()))
            action(event);
        // Done even when the event was no longer there and no action ran, so that a deleted row
        // leaves the list.
        grid_->refresh();
        grid_->setFocus();
    });
}

void EventLst::showCurrent()
{
    const Row event = grid_->current();
    // The test for an empty row comes first, so mayOrganise is asked only about a real event.
    const bool allowed = event && mayOrganise(app(), event[kalevent::EVENTNO]);
    for (Button* button : {edit_, delegates_, organisers_})
        button->setEnabled(allowed);
    delete_->setEnabled(static_cast<bool>(event));
    comments_->setValue(event[kalevent::COMMENTS]);
    markIfAny(delegates_, "&Delegates", delegationsOf(project(), event));
    markIfAny(organisers_, "&Organisers", coOrganisersOf(project(), event));
}

// An event without delegates opens the wizard first. The list of delegates follows in either case,
// even if the wizard was closed without adding anyone.
void EventLst::openDelegates(const Row& event)
{
    if (delegationsOf(project(), event).empty())
        showDelegateWiz(app(), event);
    showDelegates(app(), event);
}

} // namespace

void showEventLst(App& app)
{
    EventLst(app).run();
}

} // namespace corvanelle
