/*
 * Edits the dates, marks and comments of one delegation and returns the saved row. The row is
 * looked up by key twice: on opening, to show its latest state, and on saving, because it may have
 * been removed meanwhile.
 */
#include "events/delegations.h"
#include "events/eventforms.h"
#include "forms/form.h"
#include "library/lookups.h"

namespace corvanelle {
namespace {

void addEventLines(Form& form, const QString& eventNo)
{
    const Project& project = form.project();
    const int length = kalevent::DESCRIP.width;
    form.addDisplay("Description", getEventDescrip(project, eventNo), length);
    form.addDisplay("Location", getEventLocation(project, eventNo), length);
    form.addDisplay("Starting", getEventStart(project, eventNo), length);
    form.addDisplay("Ending", getEventEnd(project, eventNo), length);
}

// Works one way only, so it is called once for each direction. Clearing the other box sets off its
// handler with a false value, which does nothing, so the two do not call each other endlessly.
// Both may be left clear. The pointers are captured by value because the handler outlives this
// call.
void exclude(TickBox* one, TickBox* other)
{
    one->onChanged([=] {
        if (one->value())
            other->setValue(false);
    });
}

} // namespace

Row showEditAttendance(App& app, const Row& delegation)
{
    Project& project = app.project();
    const Row stored = storedDelegation(project, delegation);
    // If the stored row has already gone, the form still opens on the row passed in, and saving
    // then ends in the warning.
    const Row shown = stored ? stored : delegation;

    Form form(app, "EDITATTENDANCE", "Edit Attendance");
    form.addHeading("Edit Attendance");
    addEventLines(form, shown[kaldeleg::EVENTNO]);
    DateBox* invited = form.addDate("&Invited", shown, kaldeleg::INVITED);
    invited->addCalendar();
    invited->setFocus();
    form.addDate("Con&firmed", shown, kaldeleg::CONFIRMED)->addCalendar();
    form.addDate("&Declined", shown, kaldeleg::DECLINED)->addCalendar();
    form.addDate("Cance&lled", shown, kaldeleg::CANCELLED)->addCalendar();
    Panel& marks = form.addRow(" ");
    TickBox* attended = marks.addTick("&Attended", shown[kaldeleg::ATTENDED]);
    TickBox* noShowed = marks.addTick("&No Showed", shown[kaldeleg::NOSHOWED]);
    marks.addStretch();
    exclude(attended, noShowed);
    exclude(noShowed, attended);
    form.addMemo("&Comments", shown, kaldeleg::COMMENTS);

    Row saved;
    form.addMainButton("&Save", [&] {
        // The tick boxes were given a value but no field, unlike the dates and comments, so their
        // state is added by hand below. Moving the tick from Attended to No Showed writes false
        // and true together.
        Values values = form.changes();
        // The marks are saved as a pair, so that another workstation's tick cannot leave both set.
        if (attended->value() != shown[kaldeleg::ATTENDED] || noShowed->value() != shown[kaldeleg::NOSHOWED])
            values.insert(values.end(),
                          {{kaldeleg::ATTENDED, attended->value()}, {kaldeleg::NOSHOWED, noShowed->value()}});
        // saved stays empty both when the row is gone and when the update yields nothing. Either
        // way the warning follows and the form closes.
        if (const Row current = storedDelegation(project, delegation))
            saved = project.kaldeleg().update(current, values);
        if (!saved)
            app.dialogs.warn("This Delegate has been removed from the Event by another user.\nNothing was saved.",
                             "Problem");
        form.finish();
    });
    form.addCloseButton();
    form.run();
    return saved;
}

} // namespace corvanelle
