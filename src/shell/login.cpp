#include "shell/login.h"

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

// With the database to ourselves the upgrade is finished and every password in clear is hashed. Otherwise the
// passwords are hashed all the same, which needs nobody else out, once their column is wide enough; the widening,
// like the rest of the closing work, waits for a log-in that has the database alone.
void takeOver(Project& project, const HashProgress& progress)
{
    const auto alone = [&] {
        finishUpgrade(project);
        hashClearPasswords(project.kalusr(), progress);
    };
    if (!workAlone(project, alone) && holdsPasswordHashes(project.kalusr()))
        hashClearPasswords(project.kalusr(), progress);
}

} // namespace

std::optional<User> logIn(Project& project, const QString& code, const QString& password, const HashProgress& progress)
{
    const Row account = code.isEmpty() ? Row() : findAccount(project, code, password);
    if (!account)
        return std::nullopt;
    if (!project.isViewOnly() && (project.isUpgradeUnfinished() || holdsClearPasswords(project.kalusr())))
        takeOver(project, progress);
    return User{.code = account[kalusr::NAMEREF],
                .dept = account[kalusr::DEPT],
                .superUser = account[kalusr::SUPERUSER],
                .allowPrivate = account[kalusr::ALLOWPRIV],
                .allowSecure = account[kalusr::SECURE],
                .allowEvents = account[kalusr::ALLOWEVEN]};
}

bool awaitsLogInAlone(const Project& project)
{
    return !project.isViewOnly() && structureStateOf(project) == StructureState::Current &&
           (project.isUpgradeUnfinished() || holdsClearPasswords(project.kalusr()));
}

} // namespace corvanelle
