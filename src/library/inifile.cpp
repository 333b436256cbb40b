/*
 * Keeps the workstation's settings in a text file where a setting is known only by its line
 * position. Reading first puts the defaults in place and then overlays the lines that hold
 * something; writing puts out all lines in the same order. The list in load and the one in
 * updateIniFile must therefore change together, and a new setting belongs at the end, or existing
 * files would be read shifted.
 */
#include "library/inifile.h"

#include "library/programfiles.h"
#include "library/texts.h"
#include "platform/base/codepage.h"
#include "platform/base/error.h"
#include "platform/files/files.h"

namespace corvanelle {
namespace {

constexpr int longestLine = 255;
constexpr int userCodeWidth = 8;

// The first line says that the data folder is chosen from the database list, as it always is.
const QString firstLine = "MULTIPLE";

void load(IniSettings& ini, const QString& text)
{
    QStringList lines = QString(text).remove('\r').split('\n').mid(1);
    // Takes the line off the list even when it is blank, so the following settings keep their
    // positions. The setting then retains the value it had before.
    const auto next = [&lines](QString& setting) {
        const QString line = lines.isEmpty() ? QString() : lines.takeFirst().left(longestLine);
        if (!line.trimmed().isEmpty())
            setting = line;
    };

    QString playNotify = "Y";
    for (QString* setting : {&ini.exportPath, &ini.importPath, &ini.printerName, &ini.lastLocation, &ini.basePath,
                             &ini.zipPath, &ini.zipExe, &ini.lastProject, &ini.userName, &playNotify, &ini.incoming,
                             &ini.oleSetting, &ini.updateLocation})
        next(*setting);

    ini.userName = withoutTrailingBlanks(ini.userName);
    // Only a capital Y at the start turns the sound on; a blank or missing line leaves the "Y" set
    // above.
    ini.playNotify = playNotify.startsWith('Y');
    if (ini.zipExe.startsWith("PKZIP25.EXE"))
        ini.zipExe = zipFileName;
}

} // namespace

QString iniFile(const Workstation& workstation)
{
    return workstation.whereAmI + systemName + ".INI";
}

bool readIniFile(App& app)
{
    Workstation& workstation = app.workstation;
    workstation.ini = {};
    workstation.ini.basePath = workstation.whereAmI + "Covadata\\";
    if (!files::exists(iniFile(workstation)))
        return false;
    try {
        // Reading and decoding finish before load changes a setting, so an Error from either
        // leaves the defaults whole.
        load(workstation.ini, codepage::decode(files::read(iniFile(workstation)).toStdString()));
        return true;
    } catch (const Error&) {
        app.dialogs.tell("Unable to create or read CONFIG file", "Error");
        return false;
    }
}

void updateIniFile(const App& app)
{
    const IniSettings& ini = app.workstation.ini;
    // An empty setting becomes an empty line, which reads back as the default: a cleared base path
    // returns as the Covadata folder.
    const QStringList lines{firstLine,
                            ini.exportPath,
                            ini.importPath,
                            ini.printerName,
                            ini.lastLocation,
                            ini.basePath,
                            ini.zipPath,
                            ini.zipExe,
                            ini.lastProject,
                            padded(ini.userName, userCodeWidth),
                            ini.playNotify ? "Y" : "N",
                            ini.incoming,
                            ini.oleSetting,
                            ini.updateLocation};
    const QByteArray content = QByteArray::fromStdString(codepage::encode(lines.join("\r\n")));
    // The same lines again are not worth the wait for the disk, which every start would otherwise pay.
    const QString file = iniFile(app.workstation);
    if (!files::exists(file) || files::read(file) != content)
        files::write(file, content);
}

} // namespace corvanelle
