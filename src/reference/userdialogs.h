#pragma once

#include "library/app.h"

// The dialogs that the list of users opens.
namespace corvanelle {

// Starts with the personal details of `model`. Returns the new user's row, or an empty one.
Row showAddUser(App& app, const Row& model);

void showEditUser(App& app, const Row& user);
void showCopyUser(App& app, const Row& user);

// The only time that a password is shown.
void tellPassword(App& app, const QString& password, const QString& caption);

void tellUserVanished(App& app);

} // namespace corvanelle
