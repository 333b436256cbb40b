#pragma once

#include "forms/form.h"

namespace corvanelle {

// Whether the user can take back a choice in a list: by a second click on it, or by a button under the list.
enum class Choosing { Revocable, Final };

// A list of which the user may choose one line as a criterion. A final one cannot be left until that is done.
ListBox* addCriterionList(Panel& panel, const QString& label, const Choices& choices, Choosing choosing);

// The criteria "Company" and "Contact", ceased ones included. Leaving the company lists its contacts, and takes back
// a revocable choice among them. A prefix such as "From " goes before both labels.
struct CompanyBoxes {
    explicit CompanyBoxes(Panel& panel, Choosing choosing = Choosing::Revocable, const QString& labelPrefix = {});

    DropDownBox* company;
    ListBox* contact;
};

} // namespace corvanelle
