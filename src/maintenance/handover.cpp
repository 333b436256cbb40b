#include "maintenance/handover.h"

#include "library/fileutils.h"
#include "library/programfiles.h"
#include "platform/base/codepage.h"
#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QFileInfo>

namespace corvanelle {
namespace {

bool isTheRunningProgram(const QString& offered, const QString& running)
{
    const QFileInfo offeredFile(files::hostPath(offered));
    const QFileInfo runningFile(files::hostPath(running));
    return offeredFile.size() == runningFile.size() && offeredFile.lastModified() == runningFile.lastModified();
}

QString refusalOf(release::Offer offer, const QString& folder, const Workstation& workstation)
{
    const QString found = "The update folder " + folder + " holds a " + programFileName +
                          " other than the one that this workstation runs, but ";
    const QString outcome = "\n\nIt has not been installed, and " + systemName + " starts as it is.";
    switch (offer) {
    case release::Offer::NoKey:
        return found + "this workstation has no key to check its signature with: the line PublicKey= of\n" +
               workstation.whereAmI + updateSettingsName + " is missing." + outcome;
    case release::Offer::NoSignature: return found + "no signature " + signatureFileName + " beside it." + outcome;
    case release::Offer::BadSignature:
        return found + "its signature " + signatureFileName + " is not that of this workstation's update key." +
               outcome;
    case release::Offer::NoRelease: return found + "it states no release of " + systemName + "." + outcome;
    case release::Offer::Newer:
    case release::Offer::NotNewer: break;
    }
    return {};
}

} // namespace

QString updateFolder(const Workstation& workstation)
{
    const QString& setting = workstation.ini.updateLocation;
    return setting == tempDirMarker ? QString() : files::asFolder(setting);
}

WaitingProgram newerProgramWaits(const Workstation& workstation)
try {
    const QString folder = updateFolder(workstation);
    const QString offered = folder + programFileName;
    const QString running = workstation.whereAmI + programFileName;
    if (folder.isEmpty() || !files::exists(workstation.whereAmI + updaterFileName) || !files::exists(offered) ||
        isTheRunningProgram(offered, running))
        return {};

    const release::Offer offer = release::judge(
        {offered, programFileName, folder + signatureFileName, workstation.whereAmI + updateSettingsName},
        programRelease());
    return {.isNewer = offer == release::Offer::Newer, .refusal = refusalOf(offer, folder, workstation)};
} catch (const Error&) {
    return {};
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
