#pragma once

#include "library/app.h"

namespace corvanelle {

// What a new contact starts with.
struct ContactProposal {
    QString reference;
    Row details; // holds the address and the numbers
    QString comments;
};

// The first contact takes the company's details, comments and main contact. For any other the user is asked whether
// to take the details.
ContactProposal proposeContact(App& app, const Row& company);

// Empty when the reference of one of the company's contacts begins with this one.
[[nodiscard]] Row addContact(Project& project, const QString& company, const QString& reference, Values details);

// Asks first, and refuses a contact with correspondence or events. The contact's interests go with it.
// True when it is gone.
bool deleteContact(App& app, const Row& contact);

} // namespace corvanelle
