#pragma once

#include "library/app.h"

namespace corvanelle {

// Lets the user correct the text in a window of this caption. Nothing when the corrections are not accepted.
std::optional<QString> checkSpelling(App& app, const QString& caption, const QString& text);

} // namespace corvanelle
