#pragma once

#include "library/app.h"

// The forms that make, pack, upgrade and renumber the database that the user is in.
namespace corvanelle {

// Whether a new database is to be made in this folder.
[[nodiscard]] bool showDataMake(App& app, const QString& dataLocation);

// Warns that the folder has gone. Returns when the user wants to select another, or else ends the program.
void showDataWarn(App& app, const QString& dataLocation);

enum class MakeTables {
    AtOnce,    // for a new database; the program goes on
    OnRequest, // "Pack and Reindex"; the program ends after the run
};

void showMakeTabl(App& app, MakeTables when);

// Returns at once when the database has the program's structure. An older one is upgraded, or the program ends; a
// newer one becomes view-only.
void updateStru(App& app);

// Ends the program once the number has been changed.
void showChanProj(App& app);

} // namespace corvanelle
