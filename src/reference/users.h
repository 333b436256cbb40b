#pragma once

#include "library/app.h"

namespace corvanelle {

// The list of users with their rights. On leaving it, the logged-in user's privacy rights are those now stored.
void showUsers(App& app);

// Lets the logged-in user replace his password.
void showPassword(App& app);

} // namespace corvanelle
