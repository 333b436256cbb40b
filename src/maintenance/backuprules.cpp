/*
 * Backs up and restores a database through batch files that call the zip program, and checks their
 * work independently. Both operations test the folder, claim the database for themselves, close
 * its tables and only then run the batch. A back-up is packed in the data folder and copied out
 * from there. A restore is unpacked into a separate folder and checked before commitRestore; a
 * failure up to that point discards the unpacked files, while a later one leaves the restore to be
 * completed at the next opening.
 */
#include "maintenance/backuprules.h"

#include "library/errors.h"
#include "library/parameters.h"
#include "library/product.h"
#include "library/safenames.h"
#include "library/storedfiles.h"
#include "maintenance/restoreswap.h"
#include "maintenance/zipprogram.h"
#include "platform/console/batch.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/tables/container.h"
#include "platform/zip/archive.h"

namespace corvanelle {
namespace {

const QString backupBatch = "C:\\BACKIT.BAT";
const QString restoreBatch = "C:\\RESTIT.BAT";

// Used for back-up and restore alike. Refusing a folder that holds a database also rules out the
// data folder itself, where the archive would be copied onto itself.
bool acceptBackupFolder(App& app, const QString& folder)
{
    if (!acceptExportFolder(app, folder, "Back-Up"))
        return false;
    if (!isDatabase(folder))
        return true;
    app.dialogs.warn(systemName + " Database Exists in Back-Up Path", "Error");
    return false;
}

QString copyCall(const QString& source, const QString& destination)
{
    return "COPY " + batch::quoted(source) + ' ' + batch::quoted(destination);
}

// Any zip program may be in use, so none is taken at its word.
void checkArchive(const QString& archive)
{
    if (!zip::readBack(archive).contains(containerName, Qt::CaseInsensitive))
        throw Error(ErrorNumber::FileDamaged, "The archive does not hold a " + systemName + " database.");
}

void packAndCopy(App& app, const QString& folder, Console& console)
{
    const QString& data = app.project().dataLocation();
    const QString name = backupArchiveName(app.project());
    // Taken before the batch runs, as the only measure of whether the zip program has written
    // anything.
    const QDateTime packedBefore = files::lastModified(data + name);

    // The first pause comes between packing and copying, so a removable disc need not be in the
    // drive until the archive is complete.
    batch::write(backupBatch, {"@ECHO OFF", "ECHO ** Zipping Up Data **", addCall(app.workstation, data + name, data),
                               "Echo *** Insert Removable Disc In Selected Drive ***", "Pause",
                               copyCall(data + name, folder + name), "Echo *** Done ***", "Pause"});
    try {
        batch::run(backupBatch, console, [&](const QString& copy) {
            // This has to be tested as well as the content: if the zip program did nothing, the
            // batch would copy the archive of an earlier back-up, which could still pass
            // checkArchive.
            if (files::lastModified(data + name) == packedBefore)
                throw Error(ErrorNumber::FileAccess, "The zip program made no new archive.");
            checkArchive(copy);
        });
    } catch (const Error&) {
        // What a failed run packed is no back-up, and is not to lie in the data folder as if it were one. A share that
        // is away just now shows no time, and what may be there is taken away at the user's next step.
        const QDateTime packed = files::lastModified(data + name);
        // An unchanged time means that the archive is the one from before, and it is kept. If it
        // was packed at 10:00 and now shows 10:05, the failed run wrote it and it is erased, or
        // noted in leftBehind when that fails.
        if ((!packed.isValid() || packed != packedBefore) && !files::erase(data + name))
            app.project().leftBehind << data + name;
        throw;
    }
}

void recordBackupDate(App& app)
{
    Project& project = app.project();
    // The date is written only where the parameter row already exists; a database without one is
    // left as it is.
    if (!project.isViewOnly() && findParameterRow(project, parameter::lastBackup))
        setDescByRef(project, parameter::lastBackup, dateText(app.clock.today(), project.settings.dateFormat));
    // Looking up the parameter can open tables again after runAlone has closed them.
    project.closeTables();
}

// Opens every table that a database of its structure must have, and reads to its end.
void checkTables(const QString& folder)
{
    const Container container(folder + containerName, Access::ReadOnly);
    Database database(folder);
    // An unknown structure version is checked as the first structure, so only the tables that date
    // from it are demanded. For a known one, tables introduced later are likewise passed over.
    const Structure structure = knownStructure(database.structureVersion()).value_or(firstStructure);
    for (const TableSpec* spec : allTables) {
        if (spec->since <= structure)
            database.table(*spec).rows().last();
    }
}

void unpackAside(const App& app, const QString& folder, Console& console)
{
    const QString& data = app.project().dataLocation();
    const QString name = backupArchiveName(app.project());
    const QString aside = unpackingFolder(data);
    // Leftovers of an earlier attempt must go first, or their files could make up for ones that
    // this archive lacks and so pass checkTables.
    if (!discardUnpacked(data) || !files::makeFolder(aside))
        throw Error(ErrorNumber::FileAccess, "Unable to make the folder " + aside);

    batch::write(restoreBatch, {"@ECHO OFF", "ECHO ** Copying Data **", copyCall(folder + name, data + name),
                                extractCall(app.workstation, data + name, aside), "Echo *** Done ***", "Pause"});
    batch::run(restoreBatch, console, checkArchive);
    runAside([&] { checkTables(aside); });
}

// commitRestore is the dividing line between the two blocks. Until it succeeds the database is
// untouched, so the unpacked files can be thrown away. After it they may be needed to finish the
// job, so the second block must not discard them; it sets app.ending instead.
RunOutcome replaceDatabase(App& app, const QString& folder, Console& console)
{
    const QString& data = app.project().dataLocation();
    try {
        unpackAside(app, folder, console);
        runAside([&] { commitRestore(data); });
    } catch (const Error& error) {
        discardUnpacked(data);
        app.dialogs.warn("Nothing was restored. The database is as it was.\n\n" + error.message(), "Error");
        return RunOutcome::Failed;
    }

    try {
        runAside([&] { completeRestore(data); });
        return RunOutcome::Completed;
    } catch (const Error& error) {
        app.dialogs.warn("The restore was interrupted. It will be finished when the database is next opened.\n\n" +
                             error.message(),
                         "Error");
        app.ending = true;
        return RunOutcome::Failed;
    }
}

// The claim is held until run has returned, so the whole operation is covered by it. Tables are
// closed before the run because the batch and the swap work on their files directly. When the
// claim is refused, nothing is closed or remembered.
template <std::invocable Run>
RunOutcome runAlone(App& app, const QString& folder, Run run)
{
    const ExclusiveUse claim(app.project());
    if (!claim) {
        exclusiveErr(app);
        return RunOutcome::NotRun;
    }
    app.project().closeTables();
    rememberExportFolder(app, folder);
    return run();
}

} // namespace

// Restore looks for the name made from the present number: a database backed up as P1 and since
// renumbered P2 is sought under P2.
QString backupArchiveName(const Project& project)
{
    return safeName(project.settings.number + '(' + systemName + ").ZIP");
}

bool documentsLieOutside(const Project& project)
{
    FolderRule rule(project);
    FileCensus census(project);
    for (const Direction direction : {Direction::Outgoing, Direction::Incoming}) {
        for (const Row& row : documentTable(project, direction).rows()) {
            const Document document{direction, row};
            // A document whose folder lies outside counts only if its file is really there, and
            // the census is asked only about such documents. The first one found settles the
            // answer.
            if (!liesWithin(rule.folderOf(document), project.dataLocation()) && census.hasFile(document))
                return true;
        }
    }
    return false;
}

RunOutcome backUp(App& app, const QString& folder, Console& console)
{
    if (!acceptBackupFolder(app, folder))
        return RunOutcome::NotRun;

    return runAlone(app, folder, [&] {
        try {
            packAndCopy(app, folder, console);
        } catch (const Error& error) {
            app.dialogs.warn("No back-up was made. Any earlier one is still there.\n\n" + error.message(), "Error");
            return RunOutcome::Failed;
        }
        // Kept apart from the packing, so that a failure to write the date still counts as a
        // completed back-up.
        try {
            recordBackupDate(app);
        } catch (const Error& error) {
            // The archive is there and sound all the same.
            app.dialogs.warn("The back-up was made, but its date could not be recorded.\n\n" + error.message(),
                             "Error");
        }
        return RunOutcome::Completed;
    });
}

// Everything that can be refused without the claim is settled first, so the user is asked to
// confirm only when the archive has been found and the database can be written to.
RunOutcome restore(App& app, const QString& folder, Console& console)
{
    if (!acceptBackupFolder(app, folder))
        return RunOutcome::NotRun;
    if (const QString archive = folder + backupArchiveName(app.project()); !files::exists(archive)) {
        app.dialogs.warn(systemName + " Can't find the Back-Up File \n[" + archive + ']', "Error");
        return RunOutcome::NotRun;
    }
    if (app.project().isViewOnly())
        throw Error(ErrorNumber::WriteRefused, "Nothing can be restored to " + app.project().dataLocation());
    if (!app.dialogs.ask("Restore Data from Back-up", "Are You Sure"))
        return RunOutcome::NotRun;

    return runAlone(app, folder, [&] { return replaceDatabase(app, folder, console); });
}

} // namespace corvanelle
