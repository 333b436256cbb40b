#pragma once

#include "library/project.h"

// A delegation is one contact invited to one event: a row of KALDELEG.
namespace corvanelle {

// By company, then contact.
Rows delegationsOf(const Project& project, const Row& event);

// By event number.
Rows delegationsOf(const Project& project, const QString& company, const QString& contact);

// The stored row of a delegation or of a copy of one; empty when it is gone.
Row storedDelegation(const Project& project, const Row& delegation);

// Sets ATTENDED or NOSHOWED. The two exclude each other, so ticking one also clears the other.
Values attendanceMark(const LogicalField& mark, bool ticked);

// Makes each contact a delegate, flagged for printing. One who is a delegate already is passed over.
void addDelegates(Project& project, const Row& event, std::span<const Row> contacts);

} // namespace corvanelle
