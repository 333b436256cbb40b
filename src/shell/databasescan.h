#pragma once

#include "database/databaselist.h"

namespace corvanelle {

struct ScanCounts {
    int added = 0;
    int listed = 0; // were on the list already
};

// The entries of a folder that a scan looks at: those without an extension.
QStringList possibleDatabases(const QString& folder);

// Puts on the list each of these entries that holds a database, under its project's title. `adding` gets the titles.
ScanCounts addDatabases(DatabaseList& list, const QString& folder, const QStringList& entries,
                        const std::function<void(const QString&)>& adding);

} // namespace corvanelle
