#pragma once

#include "database/database.h"

namespace corvanelle {

// The user that every database starts with.
inline const QString adminCode = "ADMIN";

// What new tables start with.
struct Seed {
    Structure structure = currentStructure;
    QString adminPassword;  // stored as its hash; when empty, a random one that nobody learns
    QString defaultsFolder; // its KALPM.DBF and KALHOL.DBF, if any, give the parameter rows and the holidays
};

// Makes the folder, the container and every table of the seed's structure: 54 categories, the user ADMIN, the
// structure version and no database record.
void createDatabase(const QString& dataLocation, const Seed& seed = {});

// Makes one table with its first rows, as a member of the container. The table appears with all of them or not at all.
void createTable(Database& database, const TableSpec& spec, const Seed& seed);

// The same, with the first rows that `fill` appends.
void createTable(Database& database, const TableSpec& spec, Structure structure,
                 const std::function<void(Table&)>& fill);

} // namespace corvanelle
