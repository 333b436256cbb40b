#include "maintenance/exportfolder.h"

#include "library/inifile.h"
#include "platform/files/paths.h"

namespace corvanelle {

bool liesWithin(const QString& folder, const QString& parent)
{
    return files::asFolder(folder).startsWith(parent, Qt::CaseInsensitive);
}

bool acceptExportFolder(App& app, const QString& folder, const QString& purpose)
{
    if (folder.isEmpty())
        app.dialogs.warn("Please Select the " + purpose + " Path", "Error");
    else if (liesWithin(folder, app.project().dataLocation()))
        app.dialogs.warn("Current and " + purpose + " Paths are the same!", "Error");
    else
        return true;
    return false;
}

void rememberExportFolder(App& app, const QString& folder)
{
    app.workstation.ini.exportPath = folder;
    updateIniFile(app);
}

} // namespace corvanelle
