#pragma once

#include "library/app.h"

// The folder on the far side of a back-up, a restore or an import.
namespace corvanelle {

// How such a run ended. The user has been told why it was refused or failed.
enum class RunOutcome { NotRun, Failed, Completed };

// Whether `folder` is `parent` or lies below it.
bool liesWithin(const QString& folder, const QString& parent);

// False, after a box, when no folder is chosen or it lies within the data folder. `purpose` is "Back-Up" or "Import".
[[nodiscard]] bool acceptExportFolder(App& app, const QString& folder, const QString& purpose);

// Proposes it for the next run.
void rememberExportFolder(App& app, const QString& folder);

} // namespace corvanelle
