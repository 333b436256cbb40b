#pragma once

#include "database/databaselist.h"
#include "library/app.h"
#include "shell/alerts.h"

namespace corvanelle {

// Returns after two seconds, or at a click.
void showSplash(App& app);

// The description of a row that still waits for its details.
inline const QString newDatabaseRow = "<NEW DATABASE>";

// The list of databases. Returns the row chosen, whose folder then exists, or an empty one when the user quits.
// The first row whose path begins with `autoProject` is chosen without asking.
[[nodiscard]] Row showPickData(App& app, const QString& autoProject);

// The three ways of adding to the list. Returns the row to stand on, if any: a newDatabaseRow is yet to be filled in.
[[nodiscard]] Row showNewProj(App& app, DatabaseList& list);

// Returns the row found, or an empty one.
[[nodiscard]] Row showFindData(App& app, const Rows& rows, const Row& current);

// The log-in. Nothing when the user goes back to the list; the third wrong attempt ends the program.
[[nodiscard]] std::optional<User> showSecurity(App& app, const QString& proposedCode);

// The main menu. Returns when the user wants another database.
void showMenuMain(App& app, Alerts& alerts);

} // namespace corvanelle
