#pragma once

#include "maintenance/exportfolder.h"
#include "platform/console/console.h"

// Back-up and restore. Both need the zip program, claim the database, and close its tables. `folder` is the back-up
// folder: empty, or ending in a backslash.
namespace corvanelle {

// As in P1(Corvanelle).ZIP.
QString backupArchiveName(const Project& project);

// Whether the files of any documents lie in a folder that a back-up does not reach.
bool documentsLieOutside(const Project& project);

// Packs the data folder, copies the archive to `folder`, and records the date. The archive that was there gives way
// only to one that has been read back.
RunOutcome backUp(App& app, const QString& folder, Console& console);

// Asks, and puts the archive's content in place of the database. Stored documents that the archive lacks stay.
// Once it is completed the program has to end. A failure leaves the database as it was, unless it sets `app.ending`:
// the restore is then finished when the database is next entered.
RunOutcome restore(App& app, const QString& folder, Console& console);

} // namespace corvanelle
