/*
 * Puts lists of search criteria on a panel, either a single one or a company box with a contact
 * list that depends on it. Both kinds go through addList, which turns the Choosing value into the
 * list's behaviour and, unless the choice is final, adds the button that clears it.
 */
#include "reference/companyboxes.h"

#include "reference/choices.h"

namespace corvanelle {
namespace {

ListBox* addList(Panel& panel, const QString& label, const QString& any, const Choices& choices, Choosing choosing)
{
    ListBox* list = panel.addList(label, choices, {});
    if (choosing != Choosing::Revocable)
        list->setRequired();
    if (choosing == Choosing::Final)
        return list;
    list->setSecondClickClears();
    Panel& below = panel.addRow(" ");
    // The button takes no focus, so clicking it does not pull the focus out of the box the user is
    // in.
    below.addButton(any, [list] { list->setValue({}); })->setFocusPolicy(Qt::NoFocus);
    below.addStretch();
    return list;
}

} // namespace

ListBox* addCriterionList(Panel& panel, const QString& label, const Choices& choices, Choosing choosing)
{
    return addList(panel, label, "Any " + label, choices, choosing);
}

CompanyBoxes::CompanyBoxes(Panel& panel, Choosing choosing, const QString& labelPrefix)
    : company(panel.addDropDown(labelPrefix + "Company", companyChoices(panel.form().project()), {})),
      contact(addList(panel, labelPrefix + "Contact", "Any Contact", {}, choosing))
{
    // The handler keeps a copy of the two pointers, so it does not depend on how long the caller's
    // CompanyBoxes lives. An empty company empties the contact list.
    company->onLeft([boxes = *this, &project = panel.form().project(), choosing] {
        const QString code = boxes.company->value();
        boxes.contact->setChoices(code.isEmpty() ? Choices() : contactChoices(project, code));
        if (choosing != Choosing::Final)
            boxes.contact->setValue({});
    });
}

} // namespace corvanelle
