/*
 * Shows a work table of contacts in a form where the user picks delegates for an event. The picks
 * are written to the caller's table as they are made, and addPicked hands that table to
 * addPickedCandidates and ends the form. Details of the current contact are read from the project,
 * so they can be newer than the copy in the grid.
 */
#include "companies/companyforms.h"
#include "events/candidates.h"
#include "events/events.h"
#include "events/innerforms.h"
#include "forms/form.h"
#include "library/lookups.h"
#include "library/texts.h"

namespace corvanelle {
namespace {

class Candidates : public Form {
public:
    // `candidates` is the work table, in which the user picks.
    Candidates(App& app, const Row& event, Table& candidates);

private:
    void showCurrent();
    void editCurrent();
    void addPicked();

    Row event_;
    Table& candidates_;
    Grid* grid_;
    MemoBox* who_;
    MemoBox* comments_;
};

Candidates::Candidates(App& app, const Row& event, Table& candidates)
    : Form(app, "CANDIDATES", "Potential Delegates for " + eventTitle(app.project(), event)),
      event_(event),
      candidates_(candidates)
{
    grid_ = addGrid("Candidates");
    grid_->addColumn("Company", kalcont::COMPREF);
    grid_->addColumn("Delegate", kalcont::NAMEREF);
    grid_->addColumn("Pick", picked).editIn(candidates_);
    grid_->setRows(candidates_.rows(TMPCONT));

    who_ = addMemo("Contact", {}, 2);
    comments_ = addMemo("Comments", {}, 3);
    who_->setReadOnly(true);
    comments_->setReadOnly(true);
    // Connected after the two memos exist, because showCurrent writes to them.
    grid_->onCurrentChanged([this] { showCurrent(); });

    addButton("Delegate &Details", [this] { editCurrent(); })->withIcon("contact");
    addMainButton("&Add Delegates to Event", [this] { addPicked(); })->setEmphasis(Button::Emphasis::Marked);
    addCloseButton();
    fillScreen(0.45, 0.6);
}

void Candidates::showCurrent()
{
    const QString company = grid_->current()[kalcont::COMPREF];
    const Row contact = findContact(project(), company, grid_->current()[kalcont::NAMEREF]);
    who_->setValue("Name: " + fullName(contact) + "\nOf: " + getCompName(project(), company));
    comments_->setValue(contact[kalcont::COMMENTS]);
}

void Candidates::editCurrent()
{
    showEditContact(app(), grid_->current()[kalcont::COMPREF], grid_->current()[kalcont::NAMEREF]);
    grid_->refresh();
    grid_->setFocus();
}

// The close button does not come through here, so the picks then stay in the table and this form
// adds no delegate.
void Candidates::addPicked()
{
    addPickedCandidates(project(), event_, candidates_);
    finish();
}

} // namespace

// The form holds a reference to `candidates`, which must live until run returns.
void showCandidates(App& app, const Row& event, Table& candidates)
{
    Candidates(app, event, candidates).run();
}

} // namespace corvanelle
