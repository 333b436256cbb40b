#include "companies/companyforms.h"
#include "events/candidates.h"
#include "events/events.h"
#include "events/innerforms.h"
#include "forms/form.h"
#include "library/lookups.h"
#include "library/texts.h"

namespace corvanelle {

void showCandidates(App& app, const Row& event, Table& candidates)
{
    using namespace kalcont;
    Project& project = app.project();
    Form form(app, "CANDIDATES", "Potential Delegates for " + eventTitle(project, event));

    Grid* grid = form.addGrid("Candidates");
    grid->addColumn("Company", COMPREF);
    grid->addColumn("Delegate", NAMEREF);
    grid->addColumn("Pick", picked).editIn(candidates);
    grid->setRows(candidates.rows(TMPCONT));

    MemoBox* who = form.addMemo("Contact", {}, 2);
    MemoBox* comments = form.addMemo("Comments", {}, 3);
    who->setReadOnly(true);
    comments->setReadOnly(true);
    grid->onCurrentChanged([&] {
        const Row contact = findContact(project, grid->current()[COMPREF], grid->current()[NAMEREF]);
        who->setValue("Name: " + fullName(contact) + "\nOf: " + getCompName(project, grid->current()[COMPREF]));
        comments->setValue(contact[COMMENTS]);
    });

    form.addButton("Delegate &Details",
                   [&] {
                       showEditContact(app, grid->current()[COMPREF], grid->current()[NAMEREF]);
                       grid->refresh();
                       grid->setFocus();
                   })
        ->withIcon("contact");
    form.addMainButton("&Add Delegates to Event",
                       [&] {
                           addPickedCandidates(project, event, candidates);
                           form.finish();
                       })
        ->setEmphasis(Button::Emphasis::Marked);
    form.addCloseButton();
    form.fillScreen(0.45, 0.6);
    form.run();
}

} // namespace corvanelle
