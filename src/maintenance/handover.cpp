#include "maintenance/handover.h"

#include "library/fileutils.h"
#include "library/programfiles.h"
#include "platform/base/codepage.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace corvanelle {

QString updateFolder(const Workstation& workstation)
{
    const QString& setting = workstation.ini.updateLocation;
    return setting == tempDirMarker ? QString() : files::asFolder(setting);
}

bool newerProgramWaits(const Workstation& workstation)
{
    const QString folder = updateFolder(workstation);
    if (folder.isEmpty() || !files::exists(workstation.whereAmI + updaterFileName))
        return false;

    const QDateTime offered = files::lastModified(folder + programFileName);
    const QDateTime running = files::lastModified(workstation.whereAmI + programFileName);
    return offered.isValid() && running.isValid() && offered.toSecsSinceEpoch() > running.toSecsSinceEpoch();
}

void handOverToUpdater(App& app)
{
    const Workstation& workstation = app.workstation;
    files::write(workstation.whereAmI + handOverFileName,
                 QByteArray::fromStdString(codepage::encode(workstation.docLocation)));
    browser(app, workstation.whereAmI + updaterFileName, {}, Operation::Start);
    app.ending = true;
}

} // namespace corvanelle
