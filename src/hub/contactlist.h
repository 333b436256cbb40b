#pragma once

#include "forms/form.h"

namespace corvanelle {

// The contacts of the selected company, with the contact buttons.
class ContactList {
public:
    // `companies` is the list that the chooser of reports takes its order from.
    ContactList(Panel& panel, const Grid& companies);

    Grid& grid() const { return *grid_; }

    // Stands on the company's first contact.
    void show(const Row& company);

    void add();

private:
    void addButtons(Panel& row);
    void markInterests();
    void resume();
    QString compRef() const { return company_[kalcomp::COMPREF]; }
    QString nameRef() const { return grid_->current()[kalcont::NAMEREF]; }

    App& app_;
    const Grid& companies_;
    Row company_;
    Grid* grid_;
    std::vector<Button*> needingCompany_;
    Button* interests_ = nullptr;
};

} // namespace corvanelle
