/*
 * Lists the companies in a grid and keeps it in step with the find boxes and the buttons. A code
 * typed in Find Company leads to show, which orders the grid by reference, while a name orders it
 * by name. Adding, editing and deleting all end in resume, which stands on the saved company or
 * else refreshes the grid.
 */
#include "hub/companylist.h"

#include "companies/companyforms.h"
#include "companies/companyrules.h"
#include "forms/look.h"
#include "library/colours.h"
#include "library/lookups.h"

namespace corvanelle {

CompanyList::CompanyList(Panel& panel, Action added) : app_(panel.form().app()), added_(std::move(added))
{
    // The handlers set here use grid_ only when they run, so the row can be built before the grid.
    addFind(panel.addRow());

    grid_ = panel.addGrid("Companies", 5);
    grid_->addColumn("Code", kalcomp::COMPREF);
    grid_->addColumn("Name", kalcomp::NAME);
    grid_->setRowColour(compStatRow);
    show(findCompany(app_.project(), app_.remembered.compRef));

    Panel& buttons = panel.addRow();
    buttons.addButton("&Add Company", [this] { add(); })->withIcon("add");
    buttons.addButton("&Edit Company", [this] { edit(); })->withIcon("edit");
    buttons.addButton("&Delete Company", [this] { remove(); })->withIcon("delete");
}

void CompanyList::addFind(Panel& row)
{
    look::setBold(row.addLabel("Find Company"));

    TextBox* code = row.addCode("&Code", {}, kalcomp::COMPREF.width);
    code->setFocus();
    code->onChanged([this, code] {
        // While nothing matches, the grid stays where it was.
        if (const Row found = findCompanyByCode(app_.project(), code->value()))
            show(found);
    });

    TextBox* name = row.addText("Na&me", {}, kalcomp::NAME.width);
    name->onChanged([this, name] {
        if (const Row found = findCompanyByName(app_.project(), name->value()))
            grid_->setRows(app_.project().kalcomp().rows(KALCOMP2), found);
    });
}

void CompanyList::show(const Row& company)
{
    grid_->setRows(app_.project().kalcomp().rows(KALCOMP1), company);
}

void CompanyList::add()
{
    const Row company = showAddCompany(app_);
    // Comes before added_, which counts on the new company being the current one.
    resume(company);
    if (company)
        added_();
}

void CompanyList::edit()
{
    // The form gets the row as it is stored now, not as it was when the grid read it.
    resume(showEditCompany(app_, grid_->rows().reread(grid_->current())));
}

void CompanyList::remove()
{
    deleteCompany(app_, grid_->current());
    // No row is left to stand on, so the grid is merely refreshed.
    resume({});
}

void CompanyList::resume(const Row& saved)
{
    if (saved)
        show(saved);
    else
        grid_->refresh();
    grid_->setFocus();
}

} // namespace corvanelle
