#pragma once

#include "library/app.h"

namespace corvanelle {

void showKeywords(App& app);
void showInterests(App& app);

// The pickers, standing on the first word that begins with `start`. Nothing when none is chosen.
std::optional<QString> selKeyw(App& app, const QString& start);
std::optional<QString> selInterest(App& app, const QString& start);

} // namespace corvanelle
