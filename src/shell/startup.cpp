#include "shell/startup.h"

#include "library/inifile.h"
#include "library/programfiles.h"
#include "library/wordlists.h"
#include "platform/base/codepage.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/wordprocessor/writer.h"
#include "shell/desktopalerts.h"

#include <QResource>

namespace corvanelle {
namespace {

QByteArray builtIn(const QString& name)
{
    return QResource(":/SOUND/" + name).uncompressedData();
}

// A file that is the same already is left alone, which spares every start the wait for the disk.
void renew(const QString& file)
{
    const QByteArray content = builtIn(files::nameOf(file));
    if (!files::exists(file) || files::read(file) != content)
        files::write(file, content);
}

} // namespace

bool takeHandOver(Workstation& workstation)
{
    const QString file = workstation.whereAmI + handOverFileName;
    if (!files::exists(file))
        return false;
    const QString folder = files::asFolder(codepage::decode(files::read(file).toStdString()));
    if (!folder.isEmpty())
        workstation.docLocation = folder;
    files::erase(file);
    return true;
}

void emptyTempFolder(const Workstation& workstation)
{
    for (const QString& name : files::list(workstation.tempDir))
        files::erase(workstation.tempDir + name);
}

void adoptOldIniFile(const Workstation& workstation)
{
    const QString folder = files::asFolder(files::systemPath(qEnvironmentVariable("WINDIR")));
    const QString old = folder + files::nameOf(iniFile(workstation));
    if (files::exists(old) && files::hostPath(old) != files::hostPath(iniFile(workstation))) {
        files::write(iniFile(workstation), files::read(old));
        files::erase(old);
    }
}

void writeBuiltInFiles(const Workstation& workstation)
{
    const QString& folder = workstation.whereAmI;
    for (const QString& name : {soundFileName, zipFileName}) {
        if (!files::exists(folder + name))
            renew(folder + name);
    }
    for (const QString& name : {updaterFileName, Writer::helperName, DesktopAlerts::playerName})
        renew(folder + name);
    for (const QString& name : {zipFileName, updaterFileName, Writer::helperName, DesktopAlerts::playerName})
        files::makeExecutable(folder + name);

    files::makeFolder(workstation.docLocation);
    writeMissingWordLists(workstation);
}

void makeWorkFolders(const Workstation& workstation, const QString& dataLocation)
{
    files::makePrivateFolder(workstation.tempDir);
    for (const QString& folder : {defaultsFolder(workstation), workstation.ini.incoming, workstation.docLocation,
                                  dataLocation + "Templates\\", dataLocation + "Attachments\\"})
        files::makeFolder(folder);
}

} // namespace corvanelle
