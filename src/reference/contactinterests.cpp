/*
 * Shows the interests of one contact in a form whose buttons add to and delete from the interest
 * table directly, so closing it has nothing left to save.
 */
#include "reference/contactinterests.h"

#include "library/lookups.h"
#include "reference/vocabulary.h"
#include "reference/wordbox.h"

namespace corvanelle {

void showContactInterests(App& app, const QString& company, const QString& contact)
{
    Table& interests = app.project().kalcinte();
    Form form(app, "CONTACTINTERESTS", QString("Interests for %1 of %2").arg(contact, company));

    WordBox* entry = addInterestBox(form, {});
    entry->setAccessibleName("Interest");
    entry->setPicked(app.remembered.interest);

    Grid* list = form.addGrid("Interests", 10);
    list->addColumn("Interest", kalcinte::INTEREST);
    list->setRows(interests.rows(KALCINT1, company, contact));

    // Both handlers capture this function's locals by reference; the form they serve is a local
    // too and does not outlive the call.
    const auto add = [&] {
        // An empty box and an interest the contact already has are passed over silently. The test
        // for the latter uses the box's key, while its value is what gets added.
        if (entry->isEmpty() || isInterested(app.project(), company, contact, entry->key()))
            return;
        list->setCurrent(addContactInterest(app, company, contact, entry->value()));
        list->setFocus();
    };
    const auto remove = [&] {
        if (list->current())
            interests.remove(list->current());
        list->refresh();
    };
    form.addButton("&Add", add)->withIcon("add");
    form.addButton("&Delete", remove)->withIcon("delete");
    form.addCloseButton();
    form.run();
}

} // namespace corvanelle
