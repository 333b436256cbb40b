/*
 * Opens stored documents for the user, in place or as a read-only copy in the temp folder. Both
 * ways first check that the file exists, then hand a path to browser, whose answer becomes their
 * own. Finding the record behind a copy is a separate step, locateOriginal, which opens nothing
 * for the user.
 */
#include "library/viewing.h"

#include "library/fileutils.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace corvanelle {

bool viewInPlace(App& app, const StoredFile& file, Protection protection)
{
    if (!file.exists) {
        reportNotFound(app.dialogs, file);
        return false;
    }
    if (protection != Protection::Unchanged)
        files::setReadOnly(file.path, protection == Protection::ReadOnly);
    return browser(app, file.path);
}

bool viewCopy(App& app, const StoredFile& file)
{
    if (!file.exists) {
        reportNotFound(app.dialogs, file);
        return false;
    }
    app.dialogs.notify("Copying Document to temporary file", std::chrono::seconds(2));
    const QString name = files::nameOf(file.path);
    const QString copy = app.workstation.tempDir + name;
    // An earlier copy of the same name has to go first. If it cannot be erased nothing is opened,
    // so the old content is not shown as if it were the new.
    if (!files::erase(copy)) {
        app.dialogs.warn("Unable to access document - may be in use/open already.\nFile Name : " + name, "Problem");
        return false;
    }
    // A copy that failed is reported as a file that cannot be located.
    if (files::copy(file.path, copy))
        files::setReadOnly(copy, true);
    return browser(app, copy);
}

void reportNotFound(Dialogs& dialogs, const StoredFile& file)
{
    dialogs.warn("Sorry - Unable to locate Document.\nNot Found at :\n" + file.path, "Problem");
}

Document locateOriginal(App& app, const DocumentKey& document)
{
    const Document stored = findDocument(app.project(), document);
    Document original = originalOf(app.project(), stored);
    // The record itself is tested before its parent, so that a document that is gone is not
    // reported as one lacking its original.
    if (!stored)
        app.dialogs.warn(documentGone, "Problem");
    else if (!original)
        app.dialogs.warn("Sorry, unable to locate Original Document No:" + stored[kalin::DOCPARENT], "Problem");
    return original;
}

} // namespace corvanelle
