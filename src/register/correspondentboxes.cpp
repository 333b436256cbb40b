/*
 * Adds a company drop-down and a contact list that follows it, refilling the contacts when the
 * company box is left.
 */
#include "register/correspondentboxes.h"

namespace corvanelle {

CorrespondentBoxes addCorrespondentBoxes(Panel& panel, const CorrespondentChoice& start)
{
    const Project& project = panel.form().project();
    DropDownBox* company =
        panel.addDropDown(start.companyLabel, companyChoices(project, start.companies), start.company);
    // Runs again after this function has returned, so it copies the setting for ceased contacts
    // rather than referring to `start`.
    const auto contactsNow = [&project, company, ceased = start.contacts] {
        return contactChoices(project, company->value(), ceased);
    };
    ListBox* contact = panel.addList("Contact", contactsNow(), start.contact);

    company->setRequired();
    company->onLeft([=] { contact->setChoices(contactsNow()); });
    panel.form().onOpened([=] { (company->isEmpty() ? company->widget() : contact->widget())->setFocus(); });
    return {company, contact};
}

} // namespace corvanelle
