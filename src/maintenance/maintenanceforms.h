#pragma once

#include "library/app.h"

namespace corvanelle {

// These two first see to it that there is a zip program, and open nothing when there is none.
void showBackup(App& app);
void showRestore(App& app); // ends the program after a restore

void showImportData(App& app);

// The workstation's locations.
void showZipLoc(App& app);
void showLocIncoming(App& app);
void showWordLoc(App& app);
void showCheckUpdateLocation(App& app);

void showOnlineUpdate(App& app); // ends the program when it hands over to the updater

} // namespace corvanelle
