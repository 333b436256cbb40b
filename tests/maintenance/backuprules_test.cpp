/*
 * Runs back-up and restore from start to finish on a sandboxed database and compares rows, files
 * and messages afterwards. A back-up packs the data folder into an archive inside it, pauses,
 * copies the archive to the chosen folder and records the date; a restore puts the archive's
 * tables and files back. The fixture starts with company OLD and a first draft, and tests then add
 * NEW and a second draft, so it shows at once which state is live. Failures are provoked by
 * scripts in place of the zip program, by spoiled archives and by faults switched on during the
 * console's pauses.
 */
#include "library/parameters.h"
#include "library/storedfiles.h"
#include "maintenance/backuprules.h"
#include "maintenance/installhelper.h"
#include "maintenance/restoreswap.h"
#include "maintenance/zipprogram.h"
#include "platform/base/error.h"
#include "support/faults.h"
#include "support/office/office.h"
#include "support/office/tarvolis.h"
#include "support/programs.h"
#include "support/recordingconsole.h"

namespace corvanelle {
namespace {

using test::column;
using test::makeFile;
using test::runProgram;
using testing::ElementsAre;
using testing::IsEmpty;

auto saying(const char* text)
{
    return testing::ResultOf([](const QString& box) { return box.toStdString(); }, testing::HasSubstr(text));
}

class BackupRules : public test::Office {
protected:
    // The helper has to be installed before findZipProgram looks for it. The company and the
    // letter are the state that a restore must bring back.
    BackupRules()
    {
        test::installHelper(app.workstation, "ZAMPA.EXE");
        findZipProgram(app.workstation);
        files::makeFolder(disc);
        setFlagByRef(project(), parameter::backupWarning, true);
        addCompany("OLD", {{kalcomp::COMMENTS, "a memo"}});
        makeFile(letter, "first draft");
    }

    RunOutcome backUpTo(const QString& folder) { return backUp(app, folder, console); }

    RunOutcome restoreFrom(const QString& folder)
    {
        dialogs.answers = {Answer::Yes};
        return restore(app, folder, console);
    }

    // Puts the zip program on a disc with hardly any room left.
    void fillTheDisc()
    {
        // The real program is copied aside first, because the script then takes its place and
        // passes its arguments on. The script limits the size of written files and ignores XFSZ;
        // without that the signal would kill the program, and the write would not fail with "File
        // too large".
        const QString zampa = "C:\\Tools\\ZAMPA.EXE";
        ASSERT_TRUE(files::makeFolder("C:\\Tools\\") &&
                    files::copy(zipProgram(app.workstation), zampa, files::Existing::Replace));
        test::writeScript(zipProgram(app.workstation),
                          R"(trap '' XFSZ; ulimit -f 2; exec ")" + files::hostPath(zampa).toUtf8() + R"(" "$@")");
    }

    // Leaves the live data ahead of the archive, which still holds OLD alone and the first draft.
    // A failed ASSERT in here ends this helper but not the test that called it.
    void backUpAndChange()
    {
        ASSERT_EQ(backUpTo(disc), RunOutcome::Completed);
        addCompany("NEW");
        makeFile(letter, "second draft");
    }

    void expectStillChanged()
    {
        EXPECT_THAT(companies(), ElementsAre("NEW", "OLD"));
        EXPECT_EQ(files::read(letter), "second draft");
        // Whatever a restore unpacked under a name starting with RESTORE must be gone again after
        // it failed.
        EXPECT_THAT(files::list(dataLocation, "RESTORE*", files::Entries::All), IsEmpty());
        EXPECT_FALSE(app.ending);
    }

    QStringList companies() { return column(project().kalcomp().rows(KALCOMP1), kalcomp::COMPREF); }

    test::RecordingConsole console;
    const QString disc = "C:\\Disc\\";
    // Initialised from disc, so it has to stay declared after it.
    const QString archive = disc + "P1(Corvanelle).ZIP";
    const QString letter = dataLocation + "Attachments\\.NET\\OLD_____\\00000001.DOC";
};

TEST_F(BackupRules, RestoreGivesBackTheRowsAndFilesAndKeepsLaterDocuments)
{
    const QString letterTemplate = makeFile(dataLocation + "Templates\\LETTER.DOC", "template");
    // Present during the back-up and erased before the restore. Had it been packed, it would come
    // back and make the letter look open, which the isInUse check below would catch.
    const QString lockFile = makeFile(files::folderOf(letter) + ".~lock.00000001.DOC#");
    ASSERT_EQ(backUpTo(disc), RunOutcome::Completed);
    EXPECT_EQ(runProgram("unzip", {"-t", files::hostPath(archive)}).status, 0);

    files::erase(lockFile);
    files::erase(letterTemplate);
    addCompany("NEW");
    makeFile(letter, "second draft");
    ASSERT_TRUE(files::setReadOnly(letter, true));
    // A document added after the back-up survives the restore, but a table added after it does
    // not: STRAY.DBF must go, so that the tables are those of the archive.
    const QString later = makeFile(dataLocation + "Attachments\\00000002.PDF");
    const QString strayTable = makeFile(dataLocation + "STRAY.DBF");
    ASSERT_EQ(restoreFrom(disc), RunOutcome::Completed);

    EXPECT_THAT(companies(), ElementsAre("OLD"));
    EXPECT_EQ(project().kalcomp().find(KALCOMP1, "OLD")[kalcomp::COMMENTS], "a memo");
    EXPECT_EQ(files::read(letter), "first draft");
    EXPECT_FALSE(files::isReadOnly(letter));
    EXPECT_EQ(files::read(letterTemplate), "template");
    EXPECT_TRUE(files::exists(later));
    EXPECT_FALSE(files::exists(strayTable) || files::isInUse(letter));
    EXPECT_THAT(files::list(dataLocation, "*", files::Entries::Folders), ElementsAre("Attachments", "Templates"));
    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Are You Sure: Restore Data from Back-up"));
}

TEST_F(BackupRules, BackUpRunsItsBatchFileAloneAndRecordsTheDate)
{
    project().settings.dateFormat = DateFormat::American;
    // At a pause the back-up still holds the database for itself, so nobody else can enter; the
    // last check of this test shows that it lets go afterwards.
    console.whilePaused = [] { EXPECT_FALSE(Project(dataLocation).enter()); };

    ASSERT_EQ(backUpTo(disc), RunOutcome::Completed);

    EXPECT_THAT(QString(files::read("C:\\BACKIT.BAT")).split("\r\n"),
                ElementsAre("@ECHO OFF", "ECHO ** Zipping Up Data **",
                            '"' + app.workstation.whereAmI +
                                R"x(ZAMPA.EXE" -a "C:\Projects\P1\P1(Corvanelle).ZIP" "C:\Projects\P1\")x",
                            "Echo *** Insert Removable Disc In Selected Drive ***", "Pause",
                            R"x(COPY "C:\Projects\P1\P1(Corvanelle).ZIP" "C:\Disc\P1(Corvanelle).ZIP")x",
                            "Echo *** Done ***", "Pause"));
    EXPECT_EQ(getDescByRef(project(), parameter::lastBackup), "03/05/2024");
    EXPECT_TRUE(files::read(app.workstation.whereAmI + "Corvanelle.INI").startsWith("MULTIPLE\r\nC:\\Disc\\\r\n"));
    EXPECT_TRUE(Project(dataLocation).enter());
}

TEST_F(BackupRules, BothRefuseAnUnfitFolderAndADatabaseInUse)
{
    makeFile("C:\\Other\\corvanelle.dbc");
    makeFile(archive);
    secondDesk();
    // The second desk is in the database throughout, yet the first three cases name the folder as
    // the reason, so the folder is checked before exclusive use is tried. The second case also
    // shows that letter case is ignored and that a folder below the data folder counts as the
    // same.
    const std::vector<std::pair<QString, const char*>> cases = {
        {"", "Please Select the Back-Up Path"},
        {"c:\\PROJECTS\\p1\\Below\\", "Current and Back-Up Paths are the same!"},
        {"C:\\Other\\", "Corvanelle Database Exists in Back-Up Path"},
        {disc, "Unable to Gain Exclusive Access"},
    };
    for (const auto& [folder, text] : cases) {
        EXPECT_EQ(backUpTo(folder), RunOutcome::NotRun);
        EXPECT_THAT(dialogs.last().text, saying(text));
        // An empty message in between keeps the text left by backUp from passing for that of the
        // restore.
        dialogs.messages.push_back({});
        EXPECT_EQ(restoreFrom(folder), RunOutcome::NotRun);
        EXPECT_THAT(dialogs.last().text, saying(text));
    }

    EXPECT_EQ(restoreFrom("C:\\Empty\\"), RunOutcome::NotRun);
    EXPECT_EQ(dialogs.last().text, "Corvanelle Can't find the Back-Up File \n[C:\\Empty\\P1(Corvanelle).ZIP]");
    dialogs.answers = {Answer::No};
    EXPECT_EQ(restore(app, disc, console), RunOutcome::NotRun);
    EXPECT_THAT(console.lines, IsEmpty());
}

TEST_F(BackupRules, AFailedBackUpKeepsTheFormerArchiveAndDateAndTakesAwayWhatItPacked)
{
    backUpAndChange();
    const QByteArray former = files::read(archive);
    // A date recorded by a failed run would now differ from the 05/03/2024 of the good one.
    clock.time = clock.time.addDays(1);
    const QString name = "P1(Corvanelle).ZIP";
    const QString packed = dataLocation + name;
    // The good back-up left its archive in the data folder too; it is taken off the list because a
    // failed run has to remove what it packed under that name.
    QStringList dataFiles = files::list(dataLocation, "*", files::Entries::Files);
    dataFiles.removeAll(name);
    const auto expectFailure = [&](const char* reason, const QByteArray& packedBefore = {}) {
        EXPECT_EQ(backUpTo(disc), RunOutcome::Failed);
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(saying(reason)));
        EXPECT_EQ(files::read(archive), former);
        EXPECT_THAT(files::listTree(disc), ElementsAre("P1(Corvanelle).ZIP"));
        EXPECT_EQ(getDescByRef(project(), parameter::lastBackup), "05/03/2024");
        if (packedBefore.isEmpty())
            EXPECT_FALSE(files::exists(packed)) << reason;
        else
            EXPECT_EQ(files::read(packed), packedBefore) << "an archive that the run did not make stays";
        const QStringList allowed = dataFiles + (packedBefore.isEmpty() ? QStringList() : QStringList{name});
        EXPECT_THAT(files::list(dataLocation, "*", files::Entries::Files), testing::IsSubsetOf(allowed));
    };

    std::optional<test::FaultAt> fullDisc;
    // The fault starts at the pause, when packing is done, so it is the copy to the disc that
    // fails.
    console.whilePaused = [&] { fullDisc.emplace(test::Fault::DiskFull, 1); };
    expectFailure("Unable to copy");
    console.whilePaused = {};
    // Has to end before fillTheDisc, which writes files of its own.
    fullDisc.reset();
    fillTheDisc();
    expectFailure("File too large");

    // The archive is the second argument, after -a, hence "$2". The first program fails by its
    // exit status; the second exits with success but leaves 500 bytes that are no archive, so the
    // result has to be examined as well.
    const std::vector<std::pair<QByteArray, const char*>> zipPrograms = {
        {"echo out of tape; exit 1", "out of tape"},
        {R"(truncate -s 500 "$2")", "Not a zip archive"},
    };
    for (const auto& [commands, reason] : zipPrograms) {
        test::writeScript(zipProgram(app.workstation), commands);
        expectFailure(reason);
    }
    // A zip program that packs nothing leaves an archive that it did not make.
    test::writeScript(zipProgram(app.workstation), "exit 0");
    makeFile(packed, "packed by an earlier run");
    expectFailure("made no new archive", "packed by an earlier run");
}

TEST_F(BackupRules, AShareThatGoesAwayAtAPauseIsToldOnceAndTheNextBackUpGoesThrough)
{
    // The first pause comes before the copy to the disc, so losing the share there fails the
    // back-up. At the second the copy is already made, and only the date is lost.
    const std::vector<std::tuple<int, RunOutcome, const char*>> cases = {
        {1, RunOutcome::Failed, "No back-up was made"},
        {2, RunOutcome::Completed, "The back-up was made, but its date could not be recorded"},
    };
    const auto anotherCanClaim = [] {
        Project other(dataLocation);
        return !!ExclusiveUse(other);
    };
    for (const auto& [pause, outcome, told] : cases) {
        SCOPED_TRACE(told);
        std::optional<test::FolderAway> away;
        int pauses = 0;
        console.whilePaused = [&] {
            if (++pauses == pause)
                away.emplace(dataLocation);
        };

        EXPECT_EQ(backUpTo(disc), outcome);

        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(saying(told)));
        // The folder must be back before pickUp, which makes the user present in the database
        // again; the claim tried below fails for that reason.
        away.reset();
        project().pickUp();
        EXPECT_EQ(files::exists(dataLocation + "P1(Corvanelle).ZIP"), pause == 2)
            << "nothing of a failed back-up stays";
        EXPECT_FALSE(anotherCanClaim()) << "the user is present again";
        console.whilePaused = {};
        EXPECT_EQ(backUpTo(disc), RunOutcome::Completed);
        EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    }
}

TEST_F(BackupRules, ABadArchiveLeavesTheDatabaseAsItWas)
{
    backUpAndChange();
    const QByteArray good = files::read(archive);
    // With sh -c the argument after the commands becomes $0, here the archive. Each case starts
    // from the good archive again and spoils it in one way: cut short, without a database, short
    // of a table, with a broken table, with a link, with a password, or in another format.
    const std::vector<std::pair<QString, const char*>> spoilers = {
        {R"(truncate -s -100 "$0")", "Not a zip archive"},
        {R"(rm "$0"; echo x > notes; zip "$0" notes)", "does not hold a Corvanelle database"},
        {R"(zip -d "$0" KALRECD.DBF)", "KALRECD"},
        {R"(echo x > KALIN.DBF; zip "$0" KALIN.DBF)", "KALIN"},
        {R"(ln -s /etc link; zip -y "$0" link)", "is a link"},
        {R"(echo x > notes; zip -P secret "$0" notes)", "password"},
        {R"(tar cf "$0" Projects)", "Not a zip archive"},
    };
    for (const auto& [commands, reason] : spoilers) {
        files::write(archive, good);
        ASSERT_EQ(runProgram("sh", {"-c", commands, files::hostPath(archive)}).status, 0);

        EXPECT_EQ(restoreFrom(disc), RunOutcome::Failed);

        EXPECT_THAT(dialogs.last().text, saying(reason));
        expectStillChanged();
    }
}

TEST_F(BackupRules, AFullDataFolderStopsTheRestoreBeforeAnythingGivesWay)
{
    backUpAndChange();
    // Comes after the good back-up, which could not be packed under this limit. The restore meets
    // it because it runs the same zip program to unpack.
    fillTheDisc();

    EXPECT_EQ(restoreFrom(disc), RunOutcome::Failed);

    EXPECT_THAT(dialogs.last().text, saying("File too large"));
    expectStillChanged();
}

TEST_F(BackupRules, AnArchiveOfAnotherZipProgramServesAsWell)
{
    ASSERT_EQ(backUpTo(disc), RunOutcome::Completed);
    const QString unpacked = files::hostPath("C:\\Unpacked\\");
    ASSERT_EQ(runProgram("unzip", {"-q", files::hostPath(archive), "-d", unpacked}).status, 0);
    // zip adds to an archive that exists, so the old one has to go for this to be wholly the work
    // of the other program.
    files::erase(archive);
    ASSERT_EQ(runProgram("zip", {"-q", "-r", files::hostPath(archive), "."}, "C:\\Unpacked\\").status, 0);
    addCompany("NEW");

    EXPECT_EQ(restoreFrom(disc), RunOutcome::Completed);

    EXPECT_THAT(companies(), ElementsAre("OLD"));
    EXPECT_EQ(files::read(letter), "first draft");
}

TEST_F(BackupRules, ADocumentThatIsOpenStopsTheRestoreBeforeAnythingGivesWay)
{
    backUpAndChange();
    // Marks the letter as open only after the back-up, so that the restore alone meets it.
    makeFile(files::folderOf(letter) + ".~lock.00000001.DOC#");

    EXPECT_EQ(restoreFrom(disc), RunOutcome::Failed);

    EXPECT_THAT(dialogs.last().text, saying("00000001.DOC"));
    expectStillChanged();
}

TEST_F(BackupRules, AViewOnlyDatabaseIsBackedUpButNotRestored)
{
    project().setViewOnly();

    EXPECT_EQ(backUpTo(disc), RunOutcome::Completed);
    // The refusal is an exception here, not an outcome of NotRun or Failed as in the other tests.
    EXPECT_THROW(restoreFrom(disc), Error);
}

TEST_F(BackupRules, NoDatabaseNumberLeadsTheArchiveElsewhere)
{
    // The backslash and both quotes each become an underscore and the blank stays, giving ".._A_
    // _B". Left as they are, the backslash would lead out of the folder and the quotes would break
    // up the quoted paths in the batch file.
    project().settings.number = R"(..\A" "B)";

    EXPECT_EQ(backUpTo(disc), RunOutcome::Completed);

    EXPECT_THAT(files::listTree(disc), ElementsAre(".._A_ _B(Corvanelle).ZIP"));
}

// The linked register's folder holds documents only when the register has its parameter table, and then only those
// that belong to no job or enquiry; private documents go to the private root only when there are any.
TEST_F(BackupRules, OnlyDocumentsThatLieOutsideTheDataFolderAreSaidToBeLeftOut)
{
    // Outside folders that are merely set in the parameters do not count: this document is public
    // and the document root lies within the data folder, so the first answer is no.
    addOutgoing();
    setNotesByRef(project(), parameter::linkedRegister, "C:\\Tarvolis\\");
    setCommentByRef(project(), parameter::privateRoot, "C:\\Private\\");
    setCommentByRef(project(), parameter::documentRoot, dataLocation + "Store\\");
    EXPECT_FALSE(documentsLieOutside(project()));

    const Document kept = addOutgoing({{kalin::DOCPUBLIC, false}});
    EXPECT_TRUE(documentsLieOutside(project()));
    files::erase(documentFile(project(), kept).path);
    EXPECT_FALSE(documentsLieOutside(project())) << "its file is missing";

    test::linkRegister(project());
    EXPECT_FALSE(documentsLieOutside(project()));
    addIncoming({{kalrecd::JOBNO, "      1234"}});
    EXPECT_TRUE(documentsLieOutside(project()));
}

} // namespace
} // namespace corvanelle
