#include "shell/login.h"

#include "database/password.h"
#include "maintenance/upgrade.h"

namespace corvanelle {
namespace {

Row findAccount(const Project& project, const QString& code, const QString& password)
{
    for (const Row& row : project.kalusr().rows(KALUSR, code)) {
        if (passwordMatches(row[kalusr::PASSWORD], password))
            return row;
    }
    return {};
}

// With the database to ourselves the upgrade is finished and every password in clear is hashed; otherwise only this
// user's password, and only once its column is wide enough.
void takeOver(Project& project, const Row& account, const QString& password)
{
    const auto alone = [&] {
        finishUpgrade(project);
        hashClearPasswords(project.kalusr());
    };
    if (workAlone(project, alone) || !holdsPasswordHashes(project.kalusr()))
        return;
    if (const Row stored = findAccount(project, account[kalusr::NAMEREF], password);
        stored && !isPasswordHash(stored[kalusr::PASSWORD]))
        project.kalusr().update(stored, {{kalusr::PASSWORD, hashPassword(password)}});
}

} // namespace

std::optional<User> logIn(Project& project, const QString& code, const QString& password)
{
    const Row account = code.isEmpty() ? Row() : findAccount(project, code, password);
    if (!account)
        return std::nullopt;
    if (!project.isViewOnly() && (isUpgradeUnfinished(project) || holdsClearPasswords(project.kalusr())))
        takeOver(project, account, password);
    return User{.code = account[kalusr::NAMEREF],
                .dept = account[kalusr::DEPT],
                .superUser = account[kalusr::SUPERUSER],
                .allowPrivate = account[kalusr::ALLOWPRIV],
                .allowSecure = account[kalusr::SECURE],
                .allowEvents = account[kalusr::ALLOWEVEN]};
}

} // namespace corvanelle
