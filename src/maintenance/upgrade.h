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
// resumes where it stopped. Then it closes the upgrade by mending what earlier programs left amiss, and records that
// too. `report` gets a line for each step, and one for each file that could not be moved.
// The caller holds the maintenance lock. False, with nothing changed, when somebody else is in the database.
[[nodiscard]] bool upgradeStructure(Project& project, const std::function<void(const QString&)>& report);

// Does the upgrade's closing work when it is due (Database::isUpgradeUnfinished), for a database that the caller holds
// alone. The work mends what earlier programs left:
// - the files of private and secure incoming documents, which their edits moved under the sender contact's code
//   rather than the addressee's, go to the folder that their rows give; a file that cannot be moved stays;
// - every blank logical cell, which outside readers take for null, becomes false.
void finishUpgrade(Project& project);

// Gives TITLE of the users and the contacts its full width. Put off while somebody else is in the database.
void widenTitles(Project& project);

} // namespace corvanelle
