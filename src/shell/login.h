#pragma once

#include "database/password.h"
#include "library/app.h"

namespace corvanelle {

// What a superuser is told at a log-in that awaitsLogInAlone.
inline const QString upgradeWaits = "The Project is in use by another User.\nThe Updating of the Database Structure "
                                    "will be completed at the next Log-In while nobody else is in.";

// The user of this code and password, with the rights that the database's structure has columns for.
// While any password is stored in clear, the log-in hashes every one: with nobody else in the database, after giving
// their column its full width should it need it; with others in, only where it has that width already. Alone, it also
// finishes an upgrade whose closing work is due. Either closes the project's tables. `progress` is told of the
// hashing, which takes a while for many users.
[[nodiscard]] std::optional<User> logIn(Project& project, const QString& code, const QString& password,
                                        const HashProgress& progress = {});

// Whether a database of the current structure still waits for a log-in that has it alone, to finish its upgrade or
// to widen the column of passwords that it holds in clear.
bool awaitsLogInAlone(const Project& project);

} // namespace corvanelle
