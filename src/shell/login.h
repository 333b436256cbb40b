#pragma once

#include "library/app.h"

namespace corvanelle {

// The user of this code and password, with the rights that the database's structure has columns for.
// While any password is stored in clear, the log-in hashes every one if nobody else is in the database, and
// otherwise this user's alone, as soon as its column is wide enough. Alone, it also finishes an upgrade whose closing
// work is due. Either closes the project's tables.
[[nodiscard]] std::optional<User> logIn(Project& project, const QString& code, const QString& password);

} // namespace corvanelle
