#pragma once

#include "library/app.h"

// The contacts who could be invited to an event.
namespace corvanelle {

// What is empty narrows nothing.
struct CandidateCriteria {
    QString company;
    QString contact;
    std::vector<KeyPart> interests; // all must be held: each is a whole name, or a Leading part
    QString comments;               // contained in the contact's
};

inline constexpr Tag TMPCONT{"TMPCONT", "COMPREF+NAMEREF"};

// In the work table the column that marks a ceased contact holds the pick mark instead.
inline constexpr LogicalField picked = kalcont::FLAG;

// A new work table TMPCONT of the contacts who meet the criteria, have not ceased and are no delegates of the event
// yet. All are picked.
Table findCandidates(App& app, const Row& event, const CandidateCriteria& criteria);

void addPickedCandidates(Project& project, const Row& event, const Table& candidates);

} // namespace corvanelle
