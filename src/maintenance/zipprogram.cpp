#include "maintenance/zipprogram.h"

#include "library/programfiles.h"
#include "platform/console/batch.h"
#include "platform/files/files.h"

namespace corvanelle {
namespace {

QString call(const Workstation& workstation, const QString& options, const QString& archive, const QString& folder)
{
    using batch::quoted;
    return QStringList{quoted(zipProgram(workstation)), options, quoted(archive), quoted(folder)}.join(' ');
}

} // namespace

QString zipProgram(const Workstation& workstation)
{
    return workstation.ini.zipPath + workstation.ini.zipExe;
}

bool findZipProgram(Workstation& workstation)
{
    if (files::exists(zipProgram(workstation)))
        return true;
    if (!files::exists(workstation.whereAmI + zipFileName))
        return false;
    workstation.ini.zipPath = workstation.whereAmI;
    workstation.ini.zipExe = zipFileName;
    return true;
}

QString addCall(const Workstation& workstation, const QString& archive, const QString& folder)
{
    return call(workstation, "-a", archive, folder);
}

QString extractCall(const Workstation& workstation, const QString& archive, const QString& folder)
{
    return call(workstation, "-e -p", archive, folder);
}

} // namespace corvanelle
