/*
 * Opens the window in which the document categories are maintained.
 */
#pragma once

#include "library/app.h"

namespace corvanelle {

void showCategories(App& app);

} // namespace corvanelle
