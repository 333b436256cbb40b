/*
 * Puts this program's rules on top of the platform's file calls: what counts as a file, how a path
 * is cut up, and what the user is told when the desktop refuses a file. browser and browseFound
 * share one hand-over and one warning; the former also looks for the file first and can pass
 * parameters. Copying and the attribute functions answer by their result alone and show no box.
 */
#include "library/fileutils.h"

#include "library/printer.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace corvanelle {
namespace {

bool isHidden(const QString& file)
{
    return files::nameOf(file).startsWith('.');
}

bool handOver(App& app, const QString& file, const QStringList& parameters, Operation operation)
{
    // Only Start uses the parameters; Print and Open drop them.
    switch (operation) {
    case Operation::Print: return app.desktop.print(file, currentPrinter(app.workstation));
    case Operation::Start: return app.desktop.start(file, parameters);
    case Operation::Open: break;
    }
    return app.desktop.open(file);
}

bool handOverOrWarn(App& app, const QString& file, const QStringList& parameters, Operation operation)
{
    if (!handOver(app, file, parameters, operation)) {
        app.dialogs.warn("Problem Opening file, application busy or out of memory", "Problem");
        return false;
    }
    return true;
}

} // namespace

bool myFile(const QString& name)
{
    if (name.contains('*') || name.contains('?'))
        return !files::list(files::folderOf(name), files::nameOf(name)).isEmpty();
    return files::exists(name) && !isHidden(name);
}

bool copyFile(const QString& source, const QString& destination)
{
    // When the folder cannot be made, no copy is tried.
    return files::makeFolder(myFullPath(destination)) && files::copy(source, destination, files::Existing::Replace);
}

bool browser(App& app, const QString& file, const QStringList& parameters, Operation operation)
{
    if (!myFile(file)) {
        app.dialogs.warn("Unable to locate the File/Web Page:" + file, "Problem");
        return false;
    }
    return handOverOrWarn(app, file, parameters, operation);
}

bool browseFound(App& app, const QString& file, Operation operation)
{
    return handOverOrWarn(app, file, {}, operation);
}

QString myFullPath(const QString& name)
{
    // A search that finds nothing gives -1, so a bare name such as a.doc yields left(0), an empty
    // path. C:a.doc yields C:, and C:\P1\a.doc yields C:\P1\.
    return name.left(std::max(name.lastIndexOf(':'), name.lastIndexOf('\\')) + 1);
}

QString myPathAbove(const QString& path)
{
    return myFullPath(path.left(path.size() - 1));
}

QString myVolName(const QString& path)
{
    const qsizetype colon = path.indexOf(':');
    // A path without a colon, such as a network path, is given C: as its volume.
    return colon < 0 ? "C:" : path.left(colon + 1);
}

bool setFileAttr(const QString& file, const QString& letters)
{
    if (!files::exists(file) && !files::folderExists(file))
        return false;
    // Letters that concern neither state, such as "A", change nothing and count as success.
    if (!letters.contains('N') && !letters.contains('R', Qt::CaseInsensitive))
        return true;
    return files::setReadOnly(file, letters.contains('R') && !letters.contains('N'));
}

QString getFileAttrib(const QString& file)
{
    const bool folder = files::folderExists(file);
    if (!folder && !files::exists(file))
        return "error";
    // A plain writable file gives an empty text, which is not the "error" of a missing one; a
    // hidden read-only folder gives "RHD".
    return QString(files::isReadOnly(file) ? "R" : "") + (isHidden(file) ? "H" : "") + (folder ? "D" : "");
}

} // namespace corvanelle
