/*
 * Splits a path into folder, name and type, joins them again, and tells whether a folder belongs
 * to the incoming one.
 */
#include "attachments/pickedfile.h"

#include "platform/files/paths.h"

namespace corvanelle {
namespace {

QString inSystemForm(const QString& folder)
{
    return files::asFolder(files::systemPath(folder.trimmed()));
}

} // namespace

PickedFile PickedFile::of(const QString& path)
{
    return {files::folderOf(path), files::stemOf(path), files::extensionOf(path)};
}

QString PickedFile::path() const
{
    // The dot is added only for a type: plan and doc give plan.doc, plan alone stays plan.
    return inSystemForm(folder) + name + (type.isEmpty() ? "" : '.' + type);
}

bool isInIncoming(const Workstation& workstation, const QString& folder)
{
    const QString path = inSystemForm(folder);
    return path.startsWith(files::asFolder(workstation.ini.incoming), Qt::CaseInsensitive) && !path.contains("\\..\\");
}

} // namespace corvanelle
