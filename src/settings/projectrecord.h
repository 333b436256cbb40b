#pragma once

#include "library/app.h"

// The database record is the one row of KALPJ: the database's number and title, and the firm's details.
namespace corvanelle {

// Empty in a new database.
Row projectRecord(const Project& project);

// Makes the record, with the firm's details of the workstation's defaults, and gives the database the parameter rows
// that it must not be without. False when there is a record of that number.
[[nodiscard]] bool createProjectRecord(App& app, const QString& number, const QString& title);

// Copies the record and the parameter rows into the shared state.
void loadSettings(App& app);

// As the parameter row has it, which is in force only from the next load.
DateFormat storedDateFormat(const Project& project);

// Whether the warning is on, and no back-up of the last seven days is recorded.
bool needsBackupWarning(const App& app);

// For every user of the database.
void stopBackupWarning(App& app);

// Copies the record, the parameter rows and the holidays to the workstation's defaults for new databases.
// False, after the box for a failed copy, unless all three were written.
[[nodiscard]] bool saveAsDefaults(App& app);

} // namespace corvanelle
