#pragma once

#include "library/app.h"

namespace corvanelle {

// Loads the project's settings, and warns when its back-up is overdue.
void reloadProject(App& app);

} // namespace corvanelle
