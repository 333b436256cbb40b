#pragma once

#include "library/app.h"

namespace corvanelle {

// The user of this code and password, with the rights that the database's structure has columns for.
// A password that is stored in clear is replaced by its hash, as soon as its column can be made wide enough; that
// closes the project's tables.
[[nodiscard]] std::optional<User> logIn(Project& project, const QString& code, const QString& password);

} // namespace corvanelle
