#pragma once

#include "library/app.h"

namespace corvanelle {

// Corvanelle.INI in the program folder.
QString iniFile(const Workstation& workstation);

// Loads `workstation.ini`; a line that is missing or empty gives its default. False when there is no file, or, after
// a box, when it cannot be read: every setting then has its default.
bool readIniFile(App& app);

// Rewrites the whole file from `workstation.ini`. Throws Error.
void updateIniFile(const App& app);

} // namespace corvanelle
