#pragma once

#include "forms/form.h"

namespace corvanelle {

// All companies, by reference or by name, with Find Company and the company buttons.
class CompanyList {
public:
    // Starts on the company that was last acted on. `added` runs when a new company has become the current one.
    CompanyList(Panel& panel, Action added);

    Grid& grid() const { return *grid_; }

    // Stands on the company, in the order of the references.
    void show(const Row& company);

private:
    void addFind(Panel& row);
    void add();
    void edit();
    void remove();
    void resume(const Row& saved);

    App& app_;
    Action added_;
    Grid* grid_ = nullptr;
};

} // namespace corvanelle
