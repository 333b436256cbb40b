/*
 * Lists the contacts of one company and carries out the contact buttons. show sets the company,
 * whose reference then keys the rows, the lookups and the forms. The buttons read company and
 * current contact when clicked, not when they are made, and those that may change the list end in
 * resume, which refreshes the grid and gives it the focus.
 */
#include "hub/contactlist.h"

#include "companies/companyforms.h"
#include "companies/contactrules.h"
#include "library/colours.h"
#include "library/lookups.h"
#include "library/texts.h"
#include "reference/contactinterests.h"

namespace corvanelle {

ContactList::ContactList(Panel& panel, const Grid& companies)
    : app_(panel.form().app()), companies_(companies), grid_(panel.addGrid("Contacts", 5))
{
    grid_->addColumn("Code", kalcont::NAMEREF);
    grid_->addColumn("Full Name", [](const Row& contact) { return fullName(contact); });
    grid_->addColumn("Position", kalcont::POSITION);
    grid_->addColumn("Telephone", kalcont::TELNO);
    grid_->addColumn("Mobile", kalcont::MOBILE);
    grid_->addColumn("Fax No", kalcont::FAXNO);
    grid_->addColumn("E-mail", kalcont::EMAIL);
    grid_->addColumn("Web Address", kalcont::WEB);
    grid_->setRowColour(contStatRow);
    addButtons(panel.addRow());
}

void ContactList::addButtons(Panel& row)
{
    const auto edit = [this] {
        showEditContact(app_, compRef(), nameRef());
        resume();
    };
    const auto remove = [this] {
        deleteContact(app_, grid_->current());
        resume();
    };
    // Kept so that show can disable these three while there is no company.
    needingCompany_ = {row.addButton("Add Contact", [this] { add(); })->withIcon("add"),
                       row.addButton("Edit", edit)->withIcon("edit"),
                       row.addButton("Delete", remove)->withIcon("delete")};

    // For other users interests_ stays null. markInterests is connected only in here, so it never
    // meets the null pointer.
    if (app_.user.superUser || app_.user.allowEvents) {
        interests_ = row.addButton("Interests...", [this] {
            if (grid_->current())
                showContactInterests(app_, compRef(), nameRef());
            resume();
        });
        // Room for the star is kept from the start, so that the button does not change its width
        // as the user moves between contacts.
        interests_->withIcon("tick")->reserveRoomFor("Interests...*");
        grid_->onCurrentChanged([this] { markInterests(); });
    }

    row.addStretch();
    row.addButton("Labels / Reports",
                  [this] { showContactReports(app_, companies_.rows(), company_, grid_->current()); })
        ->withIcon("report");
}

void ContactList::show(const Row& company)
{
    company_ = company;
    for (Button* button : needingCompany_)
        button->setEnabled(!compRef().isEmpty());
    // Without a company the grid is emptied, instead of looking up contacts under an empty
    // reference.
    grid_->setRows(company ? app_.project().kalcont().rows(KALCONT1, compRef()) : Rows());
}

void ContactList::add()
{
    // Read again, for the comments may have been edited since the company was selected.
    const Row company = findCompany(app_.project(), compRef());
    // Someone may have deleted the company while it stood on the screen.
    if (!company) {
        app_.dialogs.warn("Sorry - Company Has Vanished!", "Error");
        return;
    }
    // Without a new contact the grid stays on the one it had.
    if (const Row contact = showAddContact(app_, company))
        grid_->setCurrent(contact);
    resume();
}

void ContactList::markInterests()
{
    // Interests are filed under company and contact together. The star and bold type show that
    // there is at least one without opening the form.
    if (grid_->current() && app_.project().kalcinte().find(KALCINT1, compRef(), nameRef()))
        interests_->setCaption("Interests...*", Button::Emphasis::Bold);
    else
        interests_->setCaption("Interests...");
}

void ContactList::resume()
{
    grid_->refresh();
    grid_->setFocus();
}

} // namespace corvanelle
