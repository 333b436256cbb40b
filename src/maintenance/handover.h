#pragma once

#include "library/app.h"

namespace corvanelle {

// Empty when none is set. The marker that an online update leaves is no folder.
QString updateFolder(const Workstation& workstation);

// What start-up finds in the update folder.
struct WaitingProgram {
    bool isNewer = false; // signed with the update key, of a later release, and the updater is at hand
    QString refusal;      // why a program that lies there is not installed; empty when there is nothing to tell
};

// Whoever may write to the update folder would otherwise choose what every workstation runs: a program there is
// installed only when the update key signed it as the program file and it states a later release than this one.
// One of the size and date of the program that runs is taken for it without a look inside, since it stays in the
// folder once every workstation has it. A folder that cannot be read holds nothing.
WaitingProgram newerProgramWaits(const Workstation& workstation);

// Leaves the workstation folder for the next run, starts the updater and ends the program.
void handOverToUpdater(App& app);

} // namespace corvanelle
