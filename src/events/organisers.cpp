/*
 * Shows one event's co-organisers in a grid, with a drop-down for adding another and a button for
 * deleting the current one. Adding goes through addCoOrganiser, which turns down a user who is
 * listed already, while deleting removes the grid's current row from its table directly.
 */
#include "events/events.h"
#include "events/innerforms.h"
#include "forms/form.h"
#include "reference/choices.h"

namespace corvanelle {
namespace {

class Organisers : public Form {
public:
    Organisers(App& app, const Row& event);

private:
    void add();
    void remove();

    Row event_;
    DropDownBox* organiser_;
    Grid* grid_;
};

Organisers::Organisers(App& app, const Row& event)
    : Form(app, "ORGANISERS", "Organisers for " + eventTitle(app.project(), event)), event_(event)
{
    organiser_ = addDropDown("&Organiser", userChoices(project()), {});
    organiser_->setRequired(EntryBox::Refusal::Silent);

    grid_ = addGrid("Organisers", 8);
    grid_->addColumn("Organiser", kalorgan::NAMEREF);
    grid_->setRows(coOrganisersOf(project(), event_));

    addButton("&Add", [this] { add(); })->withIcon("add");
    addButton("&Delete", [this] { remove(); })->withIcon("delete");
    addCloseButton();
    fillScreen(0.45, 0.35); // room for the caption
}

void Organisers::add()
{
    // The buttons work even while this required box is empty, so the empty case has to be caught
    // here.
    if (organiser_->isEmpty())
        return;
    // An empty row means that nothing was added, and the grid's current row and the focus then
    // stay as they are.
    if (const Row added = addCoOrganiser(project(), event_, organiser_->value())) {
        grid_->setCurrent(added);
        grid_->setFocus();
    }
}

void Organisers::remove()
{
    if (grid_->current())
        project().kalorgan().remove(grid_->current());
    grid_->refresh();
    grid_->setFocus();
}

} // namespace

void showOrganisers(App& app, const Row& event)
{
    Organisers(app, event).run();
}

} // namespace corvanelle
