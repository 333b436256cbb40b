#pragma once

#include "library/app.h"

namespace corvanelle {

// Empty when none is set. The marker that an online update leaves is no folder.
QString updateFolder(const Workstation& workstation);

// Whether the update folder holds a later program file than the program folder, and the updater is at hand.
bool newerProgramWaits(const Workstation& workstation);

// Leaves the workstation folder for the next run, starts the updater and ends the program.
void handOverToUpdater(App& app);

} // namespace corvanelle
