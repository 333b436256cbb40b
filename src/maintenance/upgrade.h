#pragma once

#include "library/project.h"

namespace corvanelle {

enum class StructureState {
    Current,
    Older, // or without a version, which counts as the first
    Newer,
    Unknown, // no step starts from it
};

StructureState structureStateOf(const Database& database);

// Runs every step from the database's structure to the current one, recording each, so that a run that is cut off
// resumes where it stopped. `report` gets a line for each step, and one for each file that could not be moved.
// The caller holds the maintenance lock. False, with nothing changed, when somebody else is in the database.
[[nodiscard]] bool upgradeStructure(Project& project, const std::function<void(const QString&)>& report);

// Gives TITLE of the users and the contacts its full width. Put off while somebody else is in the database.
void widenTitles(Project& project);

} // namespace corvanelle
