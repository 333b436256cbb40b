#include "events/events.h"
#include "events/innerforms.h"
#include "forms/form.h"
#include "reference/choices.h"

namespace corvanelle {

void showOrganisers(App& app, const Row& event)
{
    Project& project = app.project();
    Form form(app, "ORGANISERS", "Organisers for " + eventTitle(project, event));
    DropDownBox* organiser = form.addDropDown("&Organiser", userChoices(project), {});
    organiser->setRequired();

    Grid* grid = form.addGrid("Organisers", 8);
    grid->addColumn("Organiser", kalorgan::NAMEREF);
    grid->setRows(coOrganisersOf(project, event));

    form.addButton("&Add",
                   [&] {
                       if (organiser->isEmpty())
                           return;
                       if (const Row added = addCoOrganiser(project, event, organiser->value())) {
                           grid->setCurrent(added);
                           grid->setFocus();
                       }
                   })
        ->withIcon("add");
    form.addButton("&Delete",
                   [&] {
                       if (grid->current())
                           project.kalorgan().remove(grid->current());
                       grid->refresh();
                       grid->setFocus();
                   })
        ->withIcon("delete");
    form.addCloseButton();
    form.fillScreen(0.45, 0.35); // room for the caption
    form.run();
}

} // namespace corvanelle
