#pragma once

#include "library/app.h"

namespace corvanelle {

// Finds the zip program, or else tells the user so under this caption and asks for it. False when there is still none.
[[nodiscard]] bool resolveZipProgram(App& app, const QString& caption);

} // namespace corvanelle
