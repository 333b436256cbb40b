/*
 * Adds or edits an event with one dialog. A Twin holds the wording in which the two uses differ,
 * while an empty event_ is what makes save() add instead of edit. The checks are left to addEvent
 * and editEvent, and the dialog closes only when they return a row.
 */
#include "events/eventforms.h"
#include "events/events.h"
#include "events/innerforms.h"
#include "forms/form.h"
#include "forms/look.h"
#include "reference/choices.h"

namespace corvanelle {
namespace {

struct Twin {
    const char* form;
    const char* caption;
    const char* saveButton;
};

constexpr Twin adding{"ADDEVENT", "Add Event", "&Save New Event"};
constexpr Twin editing{"EDITEVENT", "Edit Event", "&Save Changes"};

class EventDialog : public Form {
public:
    // Adds an event when `event` is empty.
    EventDialog(App& app, const Twin& twin, const Row& event);

    const Row& saved() const { return saved_; }

private:
    void addMoment(const QString& label, const DateField& date, const TextField& time);
    void save();

    // Set before the constructor's body runs, which addMoment needs, as it reads the date and time
    // from here.
    Row event_;
    // Stays empty until a save succeeds, so closing the dialog without saving returns an empty
    // row.
    Row saved_;
    TextBox* description_;
    DropDownBox* organiser_;
};

EventDialog::EventDialog(App& app, const Twin& twin, const Row& event)
    : Form(app, twin.form, twin.caption), event_(event)
{
    description_ = addText("&Description", event, kalevent::DESCRIP);
    // A new event proposes the current user as its organiser.
    const QString organiser = event ? event[kalevent::NAMEREF] : app.user.code;
    organiser_ = bind(addDropDown("&Organiser", eventUserChoices(project()), organiser), kalevent::NAMEREF);
    organiser_->setRequired(EntryBox::Refusal::Silent);
    addMoment("S&tarting", kalevent::STARTDATE, kalevent::STARTTIME);
    addMoment("&Ending", kalevent::ENDDATE, kalevent::ENDTIME);
    addText("&Location", event, kalevent::LOCATION);
    addMemo("&Comments / Notes", event, kalevent::COMMENTS, 5)->addSpellingButton("Checking Spelling in 'Comments'");
    addMainButton(twin.saveButton, [this] { save(); });
    addCloseButton();
}

// Puts a date and a time in one row. As they share its label, each gets an accessible name of its
// own. A new event starts at 00:00.
void EventDialog::addMoment(const QString& label, const DateField& date, const TextField& time)
{
    Panel& row = addRow(label);
    DateBox* dateBox = row.addDate({}, event_, date);
    const QString name = look::plainCaption(label);
    dateBox->setAccessibleName(name + " date");
    dateBox->addCalendar();
    bind(row.addTime({}, event_ ? event_[time] : "00:00"), time)->setAccessibleName(name + " time");
    row.addStretch();
}

void EventDialog::save()
{
    // A click on Save leaves the box without the test of leaving it.
    if (organiser_->refusesEmpty())
        return;
    // Editing passes only the changes, but a new row has no stored values to fall back on and
    // needs them all.
    saved_ = event_ ? editEvent(app(), event_, description_->value(), changes())
                    : addEvent(app(), description_->value(), values());
    // After a refusal the user has already seen a box giving the reason, so only the focus moves,
    // to the description.
    if (saved_)
        finish();
    else
        description_->setFocus();
}

// The row is returned by value, since saved() refers to a member of a dialog that ends with this
// call.
Row run(App& app, const Twin& twin, const Row& event)
{
    EventDialog dialog(app, twin, event);
    dialog.run();
    return dialog.saved();
}

} // namespace

Row showAddEvent(App& app)
{
    return run(app, adding, {});
}

Row showEditEvent(App& app, const Row& event)
{
    // An empty row must not reach the dialog, which would take it for a new event under the
    // captions for editing.
    return event ? run(app, editing, event) : Row();
}

} // namespace corvanelle
