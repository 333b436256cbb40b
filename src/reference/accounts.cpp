/*
 * Looks after user accounts: new users, their passwords and privacy rights, and contacts made from
 * their details. Passwords are hashed before they go into a row, and a generated one is handed
 * back in plain form only to the caller. Where a row cannot be updated, the functions that change
 * passwords report it through their result instead of throwing an error of their own.
 */
#include "reference/accounts.h"

#include "database/creation.h"
#include "database/password.h"
#include "library/lookups.h"

namespace corvanelle {

// Only the start of the code is compared, so a code with more after adminCode, such as padding,
// counts too.
bool isAdministrator(const Row& user)
{
    return user[kalusr::NAMEREF].startsWith(adminCode);
}

// The two flags exclude each other: ticking STD_ACTN also clears STD_COPY, and the reverse.
// Clearing either, or changing another flag, gives just the one value.
Values valuesOfTick(const LogicalField& flag, bool ticked)
{
    Values values{{flag, ticked}};
    if (ticked && flag.name == kalusr::STD_ACTN.name)
        values.emplace_back(kalusr::STD_COPY, false);
    if (ticked && flag.name == kalusr::STD_COPY.name)
        values.emplace_back(kalusr::STD_ACTN, false);
    return values;
}

NewUser addUser(Project& project, const QString& code, Values details)
{
    const QString password = randomPassword();
    details.emplace_back(kalusr::NAMEREF, code);
    details.emplace_back(kalusr::PASSWORD, hashPassword(password));
    // The row holds only the hash, so the caller has the one chance to pass the password on. It is
    // returned whatever appendUnlessFound gives, and is of use only if the user was added.
    return {project.kalusr().appendUnlessFound(KALUSR, {Leading{code}}, details), password};
}

std::optional<QString> resetPassword(Project& project, const Row& user)
{
    QString password = randomPassword();
    // Without a saved row the new password is withheld, since it would not open the account.
    if (!project.kalusr().update(user, {{kalusr::PASSWORD, hashPassword(password)}}))
        return std::nullopt;
    return password;
}

PasswordChange::Outcome changePassword(Project& project, const QString& user, const PasswordChange& change)
{
    using Outcome = PasswordChange::Outcome;
    const Row account = findUser(project, user);
    if (!account)
        return Outcome::NoSuchUser;
    // The old password is checked before the new one, so somebody who does not know it learns
    // nothing about the other checks.
    if (!passwordMatches(account[kalusr::PASSWORD], change.oldPassword))
        return Outcome::WrongOldPassword;
    // Both entries are compared in the form that passwordValue gives them. The test for a blank
    // password uses that form too, so an entry that it reduces to nothing is refused.
    if (passwordValue(change.newPassword) != passwordValue(change.confirmation))
        return Outcome::NotConfirmed;
    if (passwordValue(change.newPassword).isEmpty())
        return Outcome::Blank;
    const Row saved = project.kalusr().update(account, {{kalusr::PASSWORD, hashPassword(change.newPassword)}});
    // The account was found above, but the update can still come back empty; that counts as a user
    // who does not exist.
    return saved ? Outcome::Changed : Outcome::NoSuchUser;
}

bool checkPasswordsCanBeSet(App& app)
{
    // The user is told here, so a caller that gets false only has to stop.
    if (holdsPasswordHashes(app.project().kalusr()))
        return true;
    app.dialogs.warn("Passwords cannot be set in this database yet.\n"
                     "Please log in once while nobody else is using it, and then try again.",
                     "Problem");
    return false;
}

void reloadPrivacyRights(App& app)
{
    // Reads the user's row afresh, so that changed rights apply without a new login. The rest of
    // app.user stays as it is.
    const Row account = findUser(app.project(), app.user.code);
    app.user.allowSecure = account[kalusr::SECURE];
    app.user.allowPrivate = account[kalusr::ALLOWPRIV];
}

Row copyUserAsContact(Project& project, const Row& user, const Row& company, const QString& contact)
{
    // The key's values follow the order of its terms, company first, so the same contact name can
    // exist in two companies but is not added twice to one. Name and position come from the user,
    // while address, numbers, email and web come from the company.
    return project.kalcont().appendUnlessFound(KALCONT1, {company[kalcomp::COMPREF], contact},
                                               {{kalcont::COMPREF, company[kalcomp::COMPREF]},
                                                {kalcont::NAMEREF, contact},
                                                {kalcont::TITLE, user[kalusr::TITLE]},
                                                {kalcont::FORENAME, user[kalusr::FORENAME]},
                                                {kalcont::SURNAME, user[kalusr::SURNAME]},
                                                {kalcont::GREETING, user[kalusr::FORENAME]},
                                                {kalcont::POSITION, user[kalusr::POSITION]},
                                                {kalcont::ADDRESS, company[kalcomp::ADDRESS]},
                                                {kalcont::TELNO, company[kalcomp::TELNO]},
                                                {kalcont::MOBILE, company[kalcomp::MOBILE]},
                                                {kalcont::FAXNO, company[kalcomp::FAXNO]},
                                                {kalcont::EMAIL, company[kalcomp::EMAIL]},
                                                {kalcont::WEB, company[kalcomp::WEB]}});
}

} // namespace corvanelle
