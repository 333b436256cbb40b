#pragma once

#include "library/app.h"

namespace corvanelle {

// Who may use a utility. A superuser may use them all.
enum class Audience {
    Everybody,
    SuperUsers,
    EventUsers,     // those with the events right
    Administrators, // on a workstation with ADMINISTER.TXT, those without the events right
    EventUsersAndAdministrators,
};

bool belongsTo(const App& app, Audience audience);

} // namespace corvanelle
