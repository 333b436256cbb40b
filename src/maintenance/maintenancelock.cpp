#include "maintenance/maintenancelock.h"

#include "library/errors.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace corvanelle {

MaintenanceLock::MaintenanceLock(const QString& dataLocation)
    : path_(dataLocation + "Locked.DCT"), wasPresent_(files::exists(path_))
{
    if (!wasPresent_)
        file_ = files::hold(path_, files::Sharing::Exclusive);
}

MaintenanceLock::~MaintenanceLock()
{
    if (file_) {
        file_.reset();
        files::erase(path_);
    }
}

bool MaintenanceLock::clearAbandoned(const QString& dataLocation)
{
    return !files::exists(dataLocation + fileName) || files::erase(dataLocation + fileName);
}

bool runAlone(App& app, LockPresent present, const std::function<bool()>& work)
{
    const MaintenanceLock lock(app.project().dataLocation());
    if (!lock) {
        app.dialogs.tell(unableToLock, "Error");
        if (lock.wasPresent() && present == LockPresent::Refuse)
            return false;
        goodbye(app);
    }
    if (!work()) {
        app.dialogs.warn(projectInUse, "Problem");
        goodbye(app);
    }
    return true;
}

void eraseLeftOvers(const QString& dataLocation)
{
    for (const QString& name : files::list(dataLocation)) {
        const QString extension = files::extensionOf(name).toUpper();
        if (extension == "BAK" || extension == "ZIP" || extension.startsWith("TB"))
            files::erase(dataLocation + name);
    }
}

} // namespace corvanelle
