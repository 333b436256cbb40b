#include "shell/login.h"

#include "database/password.h"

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

void replaceByHash(Project& project, const Row& account, const QString& password)
{
    const auto widen = [&] { project.kalusr().ensureColumns(std::array<AnyField, 1>{kalusr::PASSWORD}); };
    if (!holdsPasswordHashes(project.kalusr()) && !workAlone(project, widen))
        return;
    if (const Row stored = findAccount(project, account[kalusr::NAMEREF], password))
        project.kalusr().update(stored, {{kalusr::PASSWORD, hashPassword(password)}});
}

} // namespace

std::optional<User> logIn(Project& project, const QString& code, const QString& password)
{
    const Row account = code.isEmpty() ? Row() : findAccount(project, code, password);
    if (!account)
        return std::nullopt;
    if (!isPasswordHash(account[kalusr::PASSWORD]) && !project.isViewOnly())
        replaceByHash(project, account, password);
    return User{.code = account[kalusr::NAMEREF],
                .dept = account[kalusr::DEPT],
                .superUser = account[kalusr::SUPERUSER],
                .allowPrivate = account[kalusr::ALLOWPRIV],
                .allowSecure = account[kalusr::SECURE],
                .allowEvents = account[kalusr::ALLOWEVEN]};
}

} // namespace corvanelle
