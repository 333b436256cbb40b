#pragma once

#include "library/project.h"

namespace corvanelle {

// Writes the number into every row of every table that has a text column PROJECTNO. `starting` gets each table's
// name. Returns the reason for each table that could not be changed.
[[nodiscard]] QStringList renumberTables(Project& project, const QString& number,
                                         const std::function<void(const QString&)>& starting);

// The data folder with the new number in place of the old. Nothing when its path does not hold the old number, holds
// the new one already, or would be that of another folder.
std::optional<QString> renumberedFolder(const QString& dataLocation, const QString& oldNumber,
                                        const QString& newNumber);

// Makes this workstation's list of databases follow a renamed folder. False when the list could not be changed.
[[nodiscard]] bool relistFolder(const QString& workstationFolder, const QString& from, const QString& to);

} // namespace corvanelle
