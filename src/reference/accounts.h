#pragma once

#include "library/app.h"

namespace corvanelle {

// Any user whose code begins with ADMIN is always a superuser and cannot be deleted.
bool isAdministrator(const Row& user);

// What is written when one of a user's rights or flags is ticked or unticked: Action and Info exclude each other.
Values valuesOfTick(const LogicalField& flag, bool ticked);

struct NewUser {
    Row row; // empty when the code is taken: some user's code begins with it
    QString password;
};

// Appends a user without rights, whose random password is returned and kept nowhere.
[[nodiscard]] NewUser addUser(Project& project, const QString& code, Values details);

// Returns the new random password; nothing when the user has been deleted meanwhile.
[[nodiscard]] std::optional<QString> resetPassword(Project& project, const Row& user);

struct PasswordChange {
    enum class Outcome { Changed, NoSuchUser, WrongOldPassword, NotConfirmed, Blank };

    QString oldPassword;
    QString newPassword;
    QString confirmation;
};

[[nodiscard]] PasswordChange::Outcome changePassword(Project& project, const QString& user,
                                                     const PasswordChange& change);

// Whether the user table can hold a password's hash, which one of an earlier program cannot until it has been widened.
// Explains that to the user when it cannot. Ask before any of the three above.
[[nodiscard]] bool checkPasswordsCanBeSet(App& app);

// Takes the logged-in user's rights to make documents private and secure from the user's row anew.
void reloadPrivacyRights(App& app);

// Records a user as a contact, with the company's address and numbers. Empty when the company has such a contact.
[[nodiscard]] Row copyUserAsContact(Project& project, const Row& user, const Row& company, const QString& contact);

} // namespace corvanelle
