#pragma once

#include "register/details.h"

namespace corvanelle {

// The lowest number that the project lets the next document have. It takes no part in keeping numbers apart, so it
// may be read before the table's lock.
int numberFloor(const Project& project, Direction direction);

// The highest number present plus one, raised to the floor. Nothing when that needs a ninth digit.
// Call it under the table's lock and append before the lock ends, or two workstations may draw the same.
std::optional<int> nextNumber(const Project& project, Direction direction, int floor);
std::optional<int> nextNumber(const Project& project, Direction direction);

// "Our Ref", as in 42/JS/AB/E567/89. It is built once, and no later edit changes it.
QString documentReference(int number, const Details& details, const QString& keyedBy);

} // namespace corvanelle
