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

// Earlier programs moved the files of private and secure incoming documents, when they were edited, under the sender
// contact's code rather than the addressee's. Every upgrade takes them to the folder that their rows give; this does
// the same for a database that is up to date already, which the caller holds alone. A file that cannot be moved stays.
void gatherIncomingFiles(Project& project);

// Gives TITLE of the users and the contacts its full width. Put off while somebody else is in the database.
void widenTitles(Project& project);

} // namespace corvanelle
