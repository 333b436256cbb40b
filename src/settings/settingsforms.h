#pragma once

#include "library/app.h"

#include <functional>

namespace corvanelle {

// Selects the database's record and loads its settings, which may bring up the back-up warning. In a new database
// the user first makes the record; when he does not, `settings.number` stays empty.
void showMenuProj(App& app);

// Other Utilities. `announceAnew` is called when the user turns the notification sound on.
void showOthUtils(App& app, const std::function<void()>& announceAnew);

} // namespace corvanelle
