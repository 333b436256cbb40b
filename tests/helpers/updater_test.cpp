/*
 * Runs the built updater in a sandbox and judges it by its exit code, the files it leaves and
 * which program it started. The programs are small scripts that add their name to C:\STARTED.
 * handOver() sets the scene for a run by writing the ini, whose last line names the update source,
 * and the PAR file. A run that installs nothing must exit with 1 and start the old program.
 */
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "support/programs.h"
#include "support/sandbox.h"
#include "support/updatekey.h"

#include <QCoreApplication>
#include <QProcess>

#include <gmock/gmock.h>

namespace corvanelle {
namespace {

using testing::ElementsAre;

// A program that says which it is, and takes the hand-over file as the real one does. A new one is signed.
void writeProgram(const QString& folder, const QByteArray& name, const QString& release = "1.10A")
{
    // Appending instead of overwriting makes a second start visible: a test that reads exactly
    // "old\n" knows that one program ran, and once.
    test::writeProgram(folder + "Corvanelle.EXE", release,
                       "cd \"$CORVANELLE_HOME\"; echo " + name + " >> STARTED; rm Program/Corvanelle.PAR");
    if (name != "old")
        test::sign(folder + "Corvanelle.EXE");
}

QByteArray iniWith(const QByteArray& updateFolder)
{
    // The update folder is the fourteenth line and has no line end. The single byte for the
    // accented letter and the two spaces after it show up any re-encoding or trimming when the
    // file is compared byte for byte.
    return "MULTIPLE\r\nA:\\\r\nA:\\\r\nDEFAULT\r\n\r\n\r\n\r\n\r\nCaf\xE9  \r\nBOB\r\nY\r\n\r\n\r\n" + updateFolder;
}

class Updater : public testing::Test {
protected:
    Updater()
    {
        writeProgram(folder, "old", "1.09C");
        test::trustUpdateKey(folder);
        // QFile::copy makes no folders, so the program folder has to exist before this.
        EXPECT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/CorvanelleUpdater.EXE", updater));
    }

    void handOver(const QByteArray& updateFolder) const
    {
        // Removes the mark of an earlier run, as some tests run the updater several times.
        files::erase("C:\\STARTED");
        files::write(folder + "Corvanelle.INI", iniWith(updateFolder));
        files::write(folder + "Corvanelle.PAR", "C:\\$WorkStation\\");
    }

    void expectOldProgramStarted(const char* why) const
    {
        SCOPED_TRACE(why);
        handOver("C:\\Updates\\");
        EXPECT_EQ(test::runProgram(updater, {}).status, 1);
        EXPECT_EQ(files::read("C:\\STARTED"), "old\n");
        // The PAR file must be gone and no half-installed copy may remain. The updater's own name
        // does not match this pattern.
        EXPECT_THAT(files::list(folder, "Corvanelle.*"),
                    ElementsAre("Corvanelle.EXE", "Corvanelle.HDL", "Corvanelle.INI"));
    }

    test::Sandbox sandbox;
    const QString folder = "C:\\Program\\";
    const QString updater = sandbox.home() + "/Program/CorvanelleUpdater.EXE";
};

TEST_F(Updater, WaitsForTheProgramToEndThenReplacesAndStartsIt)
{
    writeProgram("C:\\Updates\\", "new");
    const QDateTime built(QDate(2031, 1, 2), QTime(3, 4, 5));
    ASSERT_TRUE(files::setLastModified("C:\\Updates\\Corvanelle.EXE", built));
    handOver("C:\\Updates\\");
    // Plays the program that is still running: as long as this lock is held, the updater has to
    // wait and leave the old file in place.
    auto instanceLock = files::hold(folder + "Corvanelle.HDL", files::Sharing::Exclusive);

    QProcess process;
    process.start(updater, QStringList());
    EXPECT_FALSE(process.waitForFinished(500));
    EXPECT_TRUE(files::read(folder + "Corvanelle.EXE").contains("old"));
    instanceLock.reset();
    ASSERT_TRUE(process.waitForFinished(-1));

    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(files::read("C:\\STARTED"), "new\n");
    EXPECT_EQ(files::lastModified(folder + "Corvanelle.EXE"), built);
    // An ordinary update folder stays in the ini for the next time, unlike the TEMPDIR marker.
    EXPECT_EQ(files::read(folder + "Corvanelle.INI"), iniWith("C:\\Updates\\"));
}

TEST_F(Updater, TakesTheProgramFromTheTempFolderAndClearsTheMarker)
{
    writeProgram("C:\\TEMP\\Corvanelle\\", "new");
    handOver("TEMPDIR");

    EXPECT_EQ(test::runProgram(updater, {}).status, 0);

    EXPECT_EQ(files::read("C:\\STARTED"), "new\n");
    EXPECT_EQ(files::read(folder + "Corvanelle.INI"), iniWith(""));
}

TEST_F(Updater, StartsTheOldProgramWhenTheNewIsOfNoUse)
{
    expectOldProgramStarted("missing");

    const QString offered = "C:\\Updates\\Corvanelle.EXE";
    // Signed and later than 1.09C, so it passes both checks and fails only when it runs.
    test::writeProgram(offered, "1.10A", "exit 127");
    test::sign(offered);
    expectOldProgramStarted("ends at once");

    // Carries a release and a signature but is no program, so here the start itself fails.
    files::write(offered, "no program\n: Corvanelle release 1.10A\n");
    test::sign(offered);
    expectOldProgramStarted("cannot be started");
}

// What the program checked at its start may have been changed since in the update folder.
TEST_F(Updater, InstallsOnlyALaterReleaseThatTheUpdateKeySigned)
{
    const QString offered = "C:\\Updates\\Corvanelle.EXE";
    // The same release as the installed one does not count as later.
    writeProgram("C:\\Updates\\", "new", "1.09C");
    expectOldProgramStarted("not later");

    writeProgram("C:\\Updates\\", "new");
    // The added byte leaves the signature in place but no longer matching.
    files::write(offered, files::read(offered) + '\n');
    expectOldProgramStarted("changed since it was signed");

    files::erase(offered + ".minisig");
    expectOldProgramStarted("unsigned");

    test::makeOtherKey("other");
    // Signs the file as it now stands, so the key is the one thing that does not fit.
    test::sign(offered, {"-s", "other.key"});
    expectOldProgramStarted("signed with another key");
}

} // namespace
} // namespace corvanelle
