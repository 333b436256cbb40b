/*
 * Swaps an unpacked back-up in for the database by renaming one folder from stage to stage:
 * RESTORE.NEW, RESTORE.OK, RESTORE.IN and back to RESTORE.NEW, which is then erased. commitRestore
 * does the first rename after its checks, and completeRestore the rest. Each rename comes after
 * the work of its stage, so a stage that was broken off is simply done again.
 */
#include "maintenance/restoreswap.h"

#include "library/project.h"
#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace corvanelle {
namespace {

const QString unpacking = "RESTORE.NEW\\";
const QString committed = "RESTORE.OK\\"; // the old files that it lacks are being erased
const QString movingIn = "RESTORE.IN\\";  // its files are being moved over the old

void require(bool done, const QString& failure)
{
    if (!done)
        throw Error(ErrorNumber::FileAccess, failure);
}

void renameFolder(const QString& dataFolder, const QString& from, const QString& to)
{
    require(files::move(dataFolder + from, dataFolder + to), "Unable to rename " + dataFolder + from);
}

QStringList databaseFiles(const QString& dataFolder)
{
    QStringList names;
    for (const char* pattern : {"*.DB*", "*.CDX", "*.DC*", "*.FP*", "*.TB*", "*.BAK", "*.swap"})
        names += files::list(dataFolder, pattern);
    return names;
}

// A back-up also holds the files that told who was at work when it was made, and a word processor's lock file would
// keep its document in use for ever.
void dropMarksOfUse(const QString& folder)
{
    for (const QString& path : files::listTree(folder)) {
        if (const QString name = files::nameOf(path); name.startsWith(".~lock.") || name.startsWith("~$"))
            files::erase(folder + path);
    }
    files::erase(folder + presenceFileName);
    // A stage folder inside the back-up would be moved into the data folder with the rest and be
    // taken there for a restore under way.
    for (const QString& stage : {unpacking, committed, movingIn})
        files::eraseTree(folder + stage);
}

void eraseFilesLeftOver(const QString& dataFolder)
{
    for (const QString& name : databaseFiles(dataFolder)) {
        // A file that the back-up also holds can stay, since the move replaces it. An old index
        // with no counterpart would otherwise end up beside a new table.
        if (!files::exists(dataFolder + committed + name))
            require(files::erase(dataFolder + name), "Unable to erase " + dataFolder + name);
    }
    files::syncFolder(dataFolder);
}

void moveFilesIn(const QString& dataFolder)
{
    // After an interruption the list holds just what has not been moved yet, so a repeat carries
    // on from there.
    for (const QString& path : files::listTree(dataFolder + movingIn)) {
        const QString target = dataFolder + path;
        require(path.endsWith('\\') ? files::makeFolder(target)
                                    : files::move(dataFolder + movingIn + path, target, files::Existing::Replace),
                "Unable to replace " + target);
    }
}

bool isCommitted(const QString& dataFolder)
{
    return files::folderExists(dataFolder + committed) || files::folderExists(dataFolder + movingIn);
}

} // namespace

QString unpackingFolder(const QString& dataFolder)
{
    return dataFolder + unpacking;
}

bool discardUnpacked(const QString& dataFolder)
try {
    if (files::folderExists(dataFolder + unpacking))
        dropMarksOfUse(dataFolder + unpacking);
    return files::eraseTree(dataFolder + unpacking);
} catch (const Error&) {
    return false;
}

void commitRestore(const QString& dataFolder)
{
    dropMarksOfUse(dataFolder + unpacking);
    stampDatabase(dataFolder);
    // The database's own files are tested too, because those that the back-up lacks will be
    // erased.
    for (const QString& path : databaseFiles(dataFolder) + files::listTree(dataFolder + unpacking)) {
        const QString target = dataFolder + path;
        if (path.endsWith('\\'))
            require(files::makeFolder(target), "Unable to make the folder " + target);
        else
            require(!files::isInUse(target) && !files::folderExists(target) &&
                        files::canChange(files::folderOf(target)),
                    "Unable to replace " + target + "\nIt may be open in another program.");
    }
    // This one rename is the decision. An Error before it leaves isCommitted false.
    renameFolder(dataFolder, unpacking, committed);
}

void completeRestore(const QString& dataFolder)
{
    if (files::folderExists(dataFolder + committed)) {
        eraseFilesLeftOver(dataFolder);
        // The erasing must be over by now: once files start to leave the folder, their absence no
        // longer shows that the back-up lacked them.
        renameFolder(dataFolder, committed, movingIn);
    }
    if (files::folderExists(dataFolder + movingIn)) {
        moveFilesIn(dataFolder);
        renameFolder(dataFolder, movingIn, unpacking);
    }
    // The result can be ignored, as the new files are in place and a RESTORE.NEW that remains
    // counts as uncommitted.
    discardUnpacked(dataFolder);
}

bool finishInterruptedRestore(const QString& dataFolder)
{
    if (!isCommitted(dataFolder) && !files::folderExists(dataFolder + unpacking))
        return true;

    Project project(dataFolder);
    if (const ExclusiveUse claim(project); claim)
        completeRestore(dataFolder);
    // Without the claim this is still true if there is just a RESTORE.NEW, because the old
    // database is then in force.
    return !isCommitted(dataFolder);
}

} // namespace corvanelle
