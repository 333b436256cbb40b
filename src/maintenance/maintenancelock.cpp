#include "maintenance/maintenancelock.h"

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

void eraseLeftOvers(const QString& dataLocation)
{
    for (const QString& name : files::list(dataLocation)) {
        const QString extension = files::extensionOf(name).toUpper();
        if (extension == "BAK" || extension == "ZIP" || extension.startsWith("TB"))
            files::erase(dataLocation + name);
    }
}

} // namespace corvanelle
