#pragma once

#include "library/workstation.h"

namespace corvanelle {

// The file that the settings name.
QString zipProgram(const Workstation& workstation);

// Whether there is a zip program. When the one that the settings name is missing and the program folder has
// ZAMPA.EXE, the settings are changed to that; the INI file learns of it at its next rewrite.
bool findZipProgram(Workstation& workstation);

// The batch file lines that pack a folder into a new archive, and unpack an archive into a folder.
QString addCall(const Workstation& workstation, const QString& archive, const QString& folder);
QString extractCall(const Workstation& workstation, const QString& archive, const QString& folder);

} // namespace corvanelle
