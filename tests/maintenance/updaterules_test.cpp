#include "library/inifile.h"
#include "maintenance/handover.h"
#include "maintenance/installhelper.h"
#include "maintenance/publisher.h"
#include "maintenance/updaterules.h"
#include "maintenance/versionpage.h"
#include "maintenance/zipprogram.h"
#include "support/fakeprogram.h"
#include "support/office/office.h"
#include "support/programs.h"
#include "support/recordingconsole.h"

namespace corvanelle {
namespace {

using namespace std::chrono_literals;
using test::makeFile;
using test::Publisher;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(VersionPage, IsReadAndComparedAsItStands)
{
    struct Case {
        const char* text;
        const char* product;
        bool isNewer;
        const char* archive;
    };
    for (const Case& expected : std::initializer_list<Case>{
             {"product: Corvanelle\r\nVERSION: 1.09\r\nSUBVER : C\r\n", "Corvanelle", false, "Corvanelle109C.zip"},
             {"PRODUCT:Corvanelle\nVERSION: 1.09\nSUBVER : D", "orvanelle", true, "Corvanelle109D.zip"},
             {"<p>\nVERSION: 1.00\nVERSION: 1.1\nSUBVER : A\n</p>", "", true, "Corvanelle11A.zip"},
             {"VERSION: 1.09 \nSUBVER : D", "", false, "Corvanelle109 D.zip"},
             {"VERSION: 1.10\n PRODUCT: Corvanelle", "", true, "Corvanelle110.zip"}}) {
        const auto page = VersionPage::read(expected.text);
        EXPECT_EQ(page.product, expected.product) << expected.text;
        EXPECT_EQ(page.isNewer(), expected.isNewer) << expected.text;
        EXPECT_EQ(page.archiveName(), expected.archive);
    }
}

class UpdateRules : public test::Office, private DownloadWatcher {
protected:
    UpdateRules()
    {
        test::installHelper(app.workstation, "ZAMPA.EXE");
        test::installHelper(app.workstation, "CorvanelleUpdater.EXE");
        findZipProgram(app.workstation);
        makeFile(folder + "Corvanelle.EXE", "the old program");
        test::writeScript(newProgram, R"(cd "${0%/*}"; mv Corvanelle.PAR STARTED)");
        Publisher::announce("1.10", "A");
        archive = Publisher::publish("Corvanelle110A.zip", newProgram);
    }

    void check(std::chrono::milliseconds patience = 60s)
    {
        dialogs.answers = {answer};
        checkForUpdate(app, console, *this, patience);
    }

    void expectNothingInstalled(const QString& box, std::chrono::milliseconds patience = 60s)
    {
        SCOPED_TRACE(box.toStdString());
        const QString updateLocation = app.workstation.ini.updateLocation;
        check(patience);
        const QString shown = dialogs.last().caption + ": " + dialogs.last().text;
        EXPECT_TRUE(shown.startsWith(box)) << shown.toStdString();
        EXPECT_FALSE(app.ending || files::exists(folder + "Corvanelle.PAR"));
        EXPECT_THAT(desktop.started, IsEmpty());
        EXPECT_EQ(app.workstation.ini.updateLocation, updateLocation);
    }

    void expectFailedVerification()
    {
        expectNothingInstalled("Problem: The downloaded update failed verification");
        EXPECT_THAT(files::list(app.workstation.tempDir), IsEmpty());
    }

    Publisher server{app.workstation};
    test::RecordingConsole console;
    Answer answer = Answer::Yes;
    const QString folder = app.workstation.whereAmI;
    const QString newProgram = "C:\\Build\\Corvanelle.exe";
    QString archive;

private:
    void downloadStarted() override {}
    void downloaded(qint64 /*received*/, qint64 /*total*/) override {}
    void downloadEnded() override {}
};

// The update is this very build, which is to take over the hand-over as it starts.
TEST_F(UpdateRules, ASignedUpdateReplacesTheProgramWhichStartsAgain)
{
    ASSERT_TRUE(files::copy(test::builtProgram("Corvanelle.EXE"), newProgram, files::Existing::Replace));
    Publisher::publish("Corvanelle110A.zip", newProgram);
    app.workstation.docLocation = "C:\\Handed\\";

    check();

    EXPECT_TRUE(app.ending);
    EXPECT_TRUE(files::read(iniFile(app.workstation)).endsWith("\r\nTEMPDIR"));
    ASSERT_THAT(desktop.started, ElementsAre(ElementsAre(folder + "CorvanelleUpdater.EXE")));
    const test::ProcessGroup updater(files::hostPath(desktop.started[0][0]), {});
    EXPECT_EQ(updater.status(), 0);
    EXPECT_TRUE(files::sameContent(folder + "Corvanelle.EXE", newProgram));
    EXPECT_FALSE(files::exists(folder + "Corvanelle.PAR") || files::read(iniFile(app.workstation)).contains("TEMPDIR"));
    EXPECT_TRUE(test::eventually([] { return files::exists("C:\\Handed\\WORDS1.DBF"); }));
}

TEST_F(UpdateRules, PassesTheUpdateOnToOtherWorkstationsOrSaysThatItCannot)
{
    Publisher::sign(archive, {"-s", "known.key", "-l"});
    app.workstation.ini.updateLocation = makeFile("C:\\Blocked") + '\\';
    expectNothingInstalled("Problem: Unable to copy the new system executable to C:\\Blocked\\");

    app.workstation.ini.updateLocation = "C:\\Updates\\";
    check();
    EXPECT_TRUE(app.ending && files::sameContent("C:\\Updates\\Corvanelle.EXE", newProgram));

    for (const auto& [age, waits] : {std::pair{1, true}, {0, false}, {-1, false}}) {
        files::setLastModified(folder + "Corvanelle.EXE", clock.time.addSecs(-age));
        EXPECT_EQ(newerProgramWaits(app.workstation), waits) << age;
    }
}

TEST_F(UpdateRules, DownloadsNothingUnlessANewerVersionIsOfferedAndWanted)
{
    const QString page = Publisher::root + "CorvanelleLatest.html";
    answer = Answer::No;
    expectNothingInstalled("Download Update: There is an Update available (in Zip format)\nDo you want to install it");

    answer = Answer::Yes;
    Publisher::announce("1.09", "C");
    expectNothingInstalled("System up-to-date: No Update found:\nPRODUCT: Corvanelle\nVERSION: 1.09\nSUBVER : C");
    Publisher::announce("2/../../x?", "A");
    expectNothingInstalled("Problem: The Update's version may hold only letters, digits and dots");
    files::write(page, "PRODUCT: CORVANELLE\nVERSION: 2.00");
    expectNothingInstalled("Problem: Update for WRONG PRODUCT found:");

    dialogs.takeTexts();
    files::erase(page);
    expectNothingInstalled("Problem?: No Update Information found:");
    EXPECT_TRUE(dialogs.takeTexts().first().startsWith("Error:\n"));

    files::write(folder + "CorvanelleUpdate.INI", "Server=http://127.0.0.1/\nPublicKey=none");
    expectNothingInstalled("Problem: No update server has been set");
    EXPECT_THAT(server.requests, testing::Each("/CorvanelleLatest.html"));
}

TEST_F(UpdateRules, RefusesAnArchiveThatTheKnownKeyDidNotSignAsItIs)
{
    files::write(archive, files::read(archive) + ' ');
    expectFailedVerification();

    files::erase(archive + ".minisig");
    expectFailedVerification();

    ASSERT_EQ(test::runProgram("minisign", {"-G", "-W", "-p", "other.pub", "-s", "other.key"}).status, 0);
    Publisher::sign(archive, {"-s", "other.key"});
    expectFailedVerification();
}

TEST_F(UpdateRules, AnOldArchiveCannotPassAsANewOne)
{
    const QString old = Publisher::publish("Corvanelle108A.zip", newProgram);
    files::write(archive, files::read(old));
    files::write(archive + ".minisig", files::read(old + ".minisig"));
    expectFailedVerification();

    files::write(archive + ".minisig", files::read(old + ".minisig").replace("Corvanelle108A", "Corvanelle110A"));
    expectFailedVerification();

    Publisher::announce("10.8", "A");
    expectFailedVerification();
}

TEST_F(UpdateRules, AFailedDownloadOrExtractionEndsInAMessage)
{
    server.manner = Publisher::Manner::CutsArchive;
    expectNothingInstalled("Problem: Error:\nConnection closed");

    server.manner = Publisher::Manner::Sound;
    makeFile(app.workstation.tempDir + "Corvanelle.EXE", "left from before");
    Publisher::publish("Corvanelle110A.zip", makeFile("C:\\README.TXT"));
    expectNothingInstalled("Problem: Unable to extract system executable successfully");

    files::erase(archive);
    expectNothingInstalled("Problem: Error:\n");

    server.manner = Publisher::Manner::WithholdsArchive;
    check(1s);
    EXPECT_TRUE(dialogs.last().text.endsWith("The server did not answer in time"));
    EXPECT_FALSE(app.ending);
}

} // namespace
} // namespace corvanelle
