#pragma once

#include "library/app.h"

namespace corvanelle {

// Edits the database record and the parameter rows. It only stores them: the caller reloads the settings.
void showEditProj(App& app);

} // namespace corvanelle
