/*
 * Finds which of three known programs lies in the project's document folder, and brings it to the
 * front or starts it.
 */
#include "shell/documentcontrol.h"

#include "library/fileutils.h"
#include "library/parameters.h"
#include "platform/files/files.h"

namespace corvanelle {

std::optional<DocumentControl> findDocumentControl(const Project& project)
{
    const QString folder = getNotesByRef(project, parameter::docSysPath);
    // The first name found wins. The folder is joined to it as stored, so it must end in a
    // separator.
    for (const char* name : {"MERIVANT", "TALBERN", "KORRIDE"}) {
        if (!folder.isEmpty() && files::exists(folder + name + ".EXE"))
            return DocumentControl{folder, name, getCommentByRef(project, parameter::docDataPath)};
    }
    return std::nullopt;
}

void showDocumentControl(App& app, const DocumentControl& program)
{
    if (app.desktop.forceForegroundWindow(program.name))
        return;
    QStringList arguments;
    // Without a container of the program's name, it starts with no arguments.
    if (files::exists(program.dataFolder + program.name + ".DBC"))
        arguments << "-S'" + program.dataFolder + '\'';
    browser(app, program.folder + program.name + ".EXE", arguments, Operation::Start);
}

} // namespace corvanelle
