#pragma once

#include "register/details.h"

namespace corvanelle {

// The highest number present plus one, raised to the project's floor. Nothing when that needs a ninth digit.
// Call it under the table's lock and append before the lock ends, or two workstations may draw the same.
std::optional<int> nextNumber(const Project& project, Direction direction);

// "Our Ref", as in 42/JS/AB/E567/89. It is built once, and no later edit changes it.
QString documentReference(int number, const Details& details, const QString& keyedBy);

} // namespace corvanelle
