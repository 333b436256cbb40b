#pragma once

#include "forms/form.h"

namespace corvanelle {

// How a list holds its choice. A revocable or insisting choice is taken back by a second click on it or by a button
// under the list; a final one is not. An insisting or final list cannot be left with nothing chosen while it lists
// anything, but for Esc, which closes the form.
enum class Choosing { Revocable, Insisting, Final };

// A list of which the user may choose one line as a criterion.
ListBox* addCriterionList(Panel& panel, const QString& label, const Choices& choices, Choosing choosing);

// The criteria "Company" and "Contact", ceased ones included. Leaving the company lists its contacts, and takes back
// a choice among them that is not final. A prefix such as "From " goes before both labels.
struct CompanyBoxes {
    explicit CompanyBoxes(Panel& panel, Choosing choosing = Choosing::Revocable, const QString& labelPrefix = {});

    DropDownBox* company;
    ListBox* contact;
};

} // namespace corvanelle
