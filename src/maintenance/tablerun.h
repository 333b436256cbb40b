#pragma once

#include "library/project.h"

namespace corvanelle {

// Where the run stands.
struct TableProgress {
    std::function<void(const QString&)> message;
    std::function<void(const TableSpec*, const QString&)> status; // null for the tables beyond the first structure
};

struct TablesMade {
    QString adminPassword; // when the user table was made
    QStringList notPacked; // the reason for each table that could not be opened
};

// Makes the container when it is missing. Makes each missing table of the first structure, at the database's
// structure, and packs and re-indexes every other table. The caller holds the maintenance lock.
// Nothing, with nothing changed, when somebody else is in the database.
[[nodiscard]] std::optional<TablesMade> makeTables(Project& project, const QString& defaultsFolder,
                                                   const TableProgress& progress);

} // namespace corvanelle
