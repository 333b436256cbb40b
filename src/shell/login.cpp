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

// With the database to ourselves every password in clear is hashed; otherwise only this user's, and only once its
// column is wide enough. Passwords in clear are an earlier program's, so first its files are put where ours look:
// should the work be cut off, the passwords still tell that it is due.
void replaceByHashes(Project& project, const Row& account, const QString& password)
{
    const auto takeOver = [&] {
        gatherIncomingFiles(project);
        hashClearPasswords(project.kalusr());
    };
    if (workAlone(project, takeOver) || !holdsPasswordHashes(project.kalusr()))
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
    if (!project.isViewOnly() && holdsClearPasswords(project.kalusr()))
        replaceByHashes(project, account, password);
    return User{.code = account[kalusr::NAMEREF],
                .dept = account[kalusr::DEPT],
                .superUser = account[kalusr::SUPERUSER],
                .allowPrivate = account[kalusr::ALLOWPRIV],
                .allowSecure = account[kalusr::SECURE],
                .allowEvents = account[kalusr::ALLOWEVEN]};
}

} // namespace corvanelle
