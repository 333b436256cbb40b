#pragma once

#include "forms/form.h"
#include "reference/choices.h"

namespace corvanelle {

// A drop-down of companies, and the list of the contacts of the company that was in it when it was last left.
struct CorrespondentBoxes {
    DropDownBox* company;
    ListBox* contact;
};

struct CorrespondentChoice {
    QString company;
    QString contact;
    QString companyLabel = "Company";
    Ceased companies = Ceased::LeftOut;
    Ceased contacts = Ceased::LeftOut;
};

// The form opens with the focus on the contacts, or on the company when it starts without one.
CorrespondentBoxes addCorrespondentBoxes(Panel& panel, const CorrespondentChoice& start);

} // namespace corvanelle
