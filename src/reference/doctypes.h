#pragma once

#include "library/app.h"

namespace corvanelle {

// The outgoing and the incoming document types.
void showDocTypes(App& app);
void showIDocTypes(App& app);

} // namespace corvanelle
