/*
 * Follows an update from the version page to the start of the updater, and checks what is refused
 * on the way. The fixture sets up an old program and a server that offers a signed release 1.10A.
 * check() runs one update with a queued answer, and expectNothingInstalled() adds what must hold
 * after a refusal. Tests spoil the page, the archive, a signature or the server's manner between
 * calls. Other tests cover the reading of release texts and the program that waits in a shared
 * update folder.
 */
#include "library/inifile.h"
#include "library/product.h"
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
#include "support/updatekey.h"

#include <QFile>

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
    // The value starts at a fixed place after the label, so a missing space costs the product its
    // first letter. Labels match in any letter case but must begin the line, and the later of two
    // VERSION lines counts. The archive name is the version without its dot plus the sub-version:
    // 1.09 and C give 109C, and a trailing space is kept.
    for (const Case& expected : std::initializer_list<Case>{
             {"product: Corvanelle\r\nVERSION: 1.09\r\nSUBVER : C\r\n", "Corvanelle", false, "Corvanelle109C.zip"},
             {"PRODUCT:Corvanelle\nVERSION: 1.09\nSUBVER : D", "orvanelle", true, "Corvanelle109D.zip"},
             {"<p>\nVERSION: 1.00\nVERSION: 1.1\nSUBVER : A\n</p>", "", false, "Corvanelle11A.zip"},
             {"VERSION: 1.09 \nSUBVER : D", "", false, "Corvanelle109 D.zip"},
             {"VERSION: 1.10\n PRODUCT: Corvanelle", "", true, "Corvanelle110.zip"}}) {
        const auto page = VersionPage::read(expected.text);
        EXPECT_EQ(page.product, expected.product) << expected.text;
        EXPECT_EQ(page.isNewer(), expected.isNewer) << expected.text;
        EXPECT_EQ(page.archiveName(), expected.archive);
    }
}

TEST(Release, ComparesAsNumbersAndIsStatedOnceInAProgramFile)
{
    using release::Release;
    // Sorted as text, 10.00 would come before 2.00. A release without a letter comes before the
    // same number with one.
    const QStringList ascending = {"0.99Z", "1.09", "1.09A", "1.09C", "1.09D", "1.10", "1.10A", "2.00", "10.00"};
    for (qsizetype i = 0; i < ascending.size(); ++i) {
        ASSERT_TRUE(Release::parse(ascending[i])) << ascending[i].toStdString();
        EXPECT_EQ(Release::parse(ascending[i])->text(), ascending[i]);
        if (i > 0) {
            EXPECT_LT(*Release::parse(ascending[i - 1]), *Release::parse(ascending[i])) << ascending[i].toStdString();
        }
    }
    // The accepted form is strict: two digits after the point, at most one capital letter, and
    // nothing before or after.
    for (const char* other : {"1.1A", "1.1", "1.090", "1.09 ", " 1.09", "1.09c", "1.09CD", "1,09", "V1.09", ""})
        EXPECT_FALSE(Release::parse(other)) << other;

    const auto stated = [](const QByteArray& bytes) {
        const auto found = release::statedIn(bytes, "Corvanelle");
        return found ? found->text() : QString("none");
    };
    using namespace Qt::Literals::StringLiterals;
    // The literal is split after \x7F because the E of ELF would otherwise be read as another hex
    // digit, and the _ba suffix keeps the zero bytes. An unfinished statement is passed over and a
    // repeated one is accepted, but two different releases, or a statement without its line end,
    // give none.
    for (const auto& [bytes, text] : std::initializer_list<std::pair<QByteArray, QString>>{
             {"\x7F"
              "ELF\0Corvanelle release \0Corvanelle release 1.10A\n\0"_ba,
              "1.10A"},
             {"Corvanelle release 1.10A\nCorvanelle release 1.10A\n", "1.10A"},
             {"Corvanelle release 1.10A\nCorvanelle release 1.08\n", "none"},
             {"Corvanelle release 1.1A\n", "none"},
             {"Corvanelle release 1.10A", "none"},
             {"Other release 1.10A\n", "none"}})
        EXPECT_EQ(stated(bytes), text) << bytes.toStdString();

    QFile program(QCoreApplication::applicationDirPath() + "/Corvanelle.EXE");
    ASSERT_TRUE(program.open(QFile::ReadOnly));
    EXPECT_EQ(release::statedIn(program.readAll(), systemName), programRelease());
}

// Is itself the download watcher that checkForUpdate() asks for, with empty handlers, since these
// tests look at the outcome and not at the progress.
class UpdateRules : public test::Office, private DownloadWatcher {
protected:
    UpdateRules()
    {
        test::installHelper(app.workstation, "ZAMPA.EXE");
        test::installHelper(app.workstation, "CorvanelleUpdater.EXE");
        // Comes after the helpers are installed, because it looks for the zip program among them.
        findZipProgram(app.workstation);
        makeFile(folder + "Corvanelle.EXE", "the old program");
        test::writeProgram(newProgram, "1.10A", R"(cd "${0%/*}"; mv Corvanelle.PAR STARTED)");
        Publisher::announce("1.10", "A");
        // The name must be the one that follows from the announced 1.10 and A, or the download
        // would not find the archive.
        archive = Publisher::publish("Corvanelle110A.zip", newProgram);
    }

    void check(std::chrono::milliseconds patience = 60s)
    {
        // Replaces the whole queue, so an answer that the previous check did not use cannot serve
        // this one.
        dialogs.answers = {answer};
        checkForUpdate(app, console, *this, patience);
    }

    void expectNothingInstalled(const QString& box, std::chrono::milliseconds patience = 60s)
    {
        SCOPED_TRACE(box.toStdString());
        // Taken before the check, so that a refusal which altered the setting would be noticed.
        const QString updateLocation = app.workstation.ini.updateLocation;
        check(patience);
        const QString shown = dialogs.last().caption + ": " + dialogs.last().text;
        // Compares only the beginning, so callers can leave out text that varies, such as the
        // page's contents.
        EXPECT_TRUE(shown.startsWith(box)) << shown.toStdString();
        EXPECT_FALSE(app.ending || files::exists(folder + "Corvanelle.PAR"));
        EXPECT_THAT(desktop.started, IsEmpty());
        EXPECT_EQ(app.workstation.ini.updateLocation, updateLocation);
    }

    void expectFailedVerification()
    {
        expectNothingInstalled("Problem: The downloaded update failed verification");
        // Neither the rejected archive nor its signature may stay in the temporary folder.
        EXPECT_THAT(files::list(app.workstation.tempDir), IsEmpty());
    }

    // Constructed before the constructor's body runs, which needs the server's folder and key in
    // order to publish.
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

// The update is this very build, stating a later release, which is to take over the hand-over as it starts.
TEST_F(UpdateRules, ASignedUpdateReplacesTheProgramWhichStartsAgain)
{
    const QByteArray stamp = release::stampOf(systemName, programRelease());
    const QByteArray build = files::read(test::builtProgram("Corvanelle.EXE"));
    ASSERT_EQ(build.count(stamp), 1); // and the new stamp is as long, so that nothing else moves
    // Replaces the stamp in a copy, since replace() changes the array it is called on.
    files::write(newProgram, QByteArray(build).replace(
                                 stamp, release::stampOf(systemName, {.major = 1, .minor = 10, .letter = 'A'})));
    ASSERT_TRUE(files::makeExecutable(newProgram));
    Publisher::publish("Corvanelle110A.zip", newProgram);
    // A folder that nothing has used yet: the tables that appear in it at the end show that the
    // restarted program received this setting.
    app.workstation.docLocation = "C:\\Handed\\";

    check();

    EXPECT_TRUE(app.ending);
    // The ini file carries an extra last line during the hand-over. It must be gone once the new
    // program has taken over.
    EXPECT_TRUE(files::read(iniFile(app.workstation)).endsWith("\r\nTEMPDIR"));
    ASSERT_THAT(desktop.started, ElementsAre(ElementsAre(folder + "CorvanelleUpdater.EXE")));
    // The desktop only records what was to be started, so the test runs the updater itself and
    // waits for its status.
    const test::ProcessGroup updater(files::hostPath(desktop.started[0][0]), {});
    EXPECT_EQ(updater.status(), 0);
    EXPECT_TRUE(files::sameContent(folder + "Corvanelle.EXE", newProgram));
    EXPECT_FALSE(files::exists(folder + "Corvanelle.PAR") || files::read(iniFile(app.workstation)).contains("TEMPDIR"));
    // The new program may still be starting when the updater has ended, so its first table is
    // waited for.
    EXPECT_TRUE(test::eventually([] { return files::exists("C:\\Handed\\WORDS1.DBF"); }));
}

// With the program goes its signature, by which the other workstations install it when they start.
TEST_F(UpdateRules, PassesTheUpdateOnToOtherWorkstationsOrSaysThatItCannot)
{
    // The -l option makes minisign write its legacy signature format, which must be accepted like
    // the default one.
    test::sign(archive, {"-s", "known.key", "-l"});
    // A file stands where the update folder should be, so the copy fails although the update
    // itself is in order.
    app.workstation.ini.updateLocation = makeFile("C:\\Blocked") + '\\';
    expectNothingInstalled("Problem: Unable to copy the new system executable to C:\\Blocked\\");

    app.workstation.ini.updateLocation = "C:\\Updates\\";
    check();
    EXPECT_TRUE(app.ending && files::sameContent("C:\\Updates\\Corvanelle.EXE", newProgram));
    EXPECT_TRUE(files::sameContent("C:\\Updates\\Corvanelle.EXE.minisig", newProgram + ".minisig"));
    EXPECT_EQ(newerProgramWaits(app.workstation).isNewer, true);
}

// Whoever may write to the update folder would otherwise choose what every workstation runs.
TEST_F(UpdateRules, StartUpInstallsOnlyALaterReleaseThatTheKeySigned)
{
    app.workstation.ini.updateLocation = "C:\\Updates\\";
    const QString offered = "C:\\Updates\\Corvanelle.EXE";
    const QString found =
        "The update folder C:\\Updates\\ holds a Corvanelle.EXE other than the one that this workstation runs, but ";
    const QString notInstalled = "\n\nIt has not been installed, and Corvanelle starts as it is.";
    // Turns the result into one text: "newer", the refusal, or nothing when there is no reason to
    // tell the user. A program cannot be both newer and refused.
    const auto waiting = [&] {
        const WaitingProgram waiting = newerProgramWaits(app.workstation);
        EXPECT_TRUE(!waiting.isNewer || waiting.refusal.isEmpty());
        return waiting.isNewer ? QString("newer") : waiting.refusal;
    };
    test::makeOtherKey("other");
    const QStringList known = {"-s", "known.key"};
    struct Case {
        const char* release;
        QStringList signing;
        QString outcome;
    };
    // An earlier release and the running one, 1.09B and 1.09C, are passed over in silence even
    // when signed. 1.1A is signed too, but it is no valid release text and is refused with a
    // message.
    for (const Case& expected :
         std::initializer_list<Case>{{"1.10A", {}, "no signature Corvanelle.EXE.minisig beside it." + notInstalled},
                                     {"1.10A",
                                      {"-s", "other.key"},
                                      "its signature Corvanelle.EXE.minisig is not that of this workstation's "
                                      "update key." +
                                          notInstalled},
                                     {"1.09B", known, ""},
                                     {"1.09C", known, ""},
                                     {"1.1A", known, "it states no release of Corvanelle." + notInstalled},
                                     {"1.10", known, "newer"},
                                     {"1.09D", {"-s", "known.key", "-l"}, "newer"}}) {
        SCOPED_TRACE(expected.release);
        test::writeProgram(offered, expected.release);
        // A signature left from the previous case would turn the unsigned case into one with a
        // wrong signature.
        files::erase(offered + ".minisig");
        if (!expected.signing.isEmpty())
            test::sign(offered, expected.signing);
        const bool told = !expected.outcome.isEmpty() && expected.outcome != "newer";
        EXPECT_EQ(waiting(), (told ? found : "") + expected.outcome);
    }

    // One added byte is enough to make the signature of the last case invalid.
    files::write(offered, files::read(offered) + ' ');
    EXPECT_TRUE(waiting().contains("is not that of this workstation's update key"));
    test::writeProgram(offered, "1.10");
    test::sign(offered);
    // This file holds the public key, so even a properly signed program can no longer be checked.
    files::erase(folder + "CorvanelleUpdate.INI");
    EXPECT_TRUE(waiting().contains("this workstation has no key to check its signature with"));

    // The program that every workstation has installed stays in the folder, and is not read at every start.
    ASSERT_TRUE(files::copy(folder + "Corvanelle.EXE", offered, files::Existing::Replace));
    EXPECT_EQ(waiting(), "");
    // Without the updater a waiting program could not be installed, so nothing is said, not even
    // about the missing key.
    files::erase(folder + "CorvanelleUpdater.EXE");
    test::writeProgram(offered, "1.10");
    EXPECT_EQ(waiting(), "");
}

TEST_F(UpdateRules, DownloadsNothingUnlessANewerVersionIsOfferedAndWanted)
{
    const QString page = Publisher::root + "CorvanelleLatest.html";
    answer = Answer::No;
    expectNothingInstalled("Download Update: There is an Update available (in Zip format)\nDo you want to install it");

    answer = Answer::Yes;
    Publisher::announce("1.09", "C");
    expectNothingInstalled("System up-to-date: No Update found:\nPRODUCT: Corvanelle\nVERSION: 1.09\nSUBVER : C");
    // This is no valid release text, so it counts as no update and its path characters do not
    // reach a request.
    Publisher::announce("2/../../x?", "A");
    expectNothingInstalled("System up-to-date: No Update found:");
    // The product name must match in letter case too. The later version number does not help.
    files::write(page, "PRODUCT: CORVANELLE\nVERSION: 2.00");
    expectNothingInstalled("Problem: Update for WRONG PRODUCT found:");

    dialogs.takeTexts();
    files::erase(page);
    expectNothingInstalled("Problem?: No Update Information found:");
    EXPECT_TRUE(dialogs.takeTexts().first().startsWith("Error:\n"));

    files::write(folder + "CorvanelleUpdate.INI", "Server=http://127.0.0.1/\nPublicKey=none");
    expectNothingInstalled("Problem: No update server has been set");
    // Every request was for the version page, so no archive was fetched in any of these cases.
    EXPECT_THAT(server.requests, testing::Each("/CorvanelleLatest.html"));
}

TEST_F(UpdateRules, RefusesAnArchiveThatTheKnownKeyDidNotSignAsItIs)
{
    files::write(archive, files::read(archive) + ' ');
    expectFailedVerification();

    files::erase(archive + ".minisig");
    expectFailedVerification();

    test::makeOtherKey("other");
    // Signs the archive as it now stands, so the key is the only thing wrong.
    test::sign(archive, {"-s", "other.key"});
    expectFailedVerification();
}

TEST_F(UpdateRules, InstallsOnlyALaterProgramSignedBesideItInTheArchive)
{
    app.workstation.ini.updateLocation = "C:\\Updates\\";
    // The archive is signed but the program inside it is not. Both signatures are needed.
    Publisher::publish("Corvanelle110A.zip", newProgram, false);
    expectNothingInstalled("Problem: The downloaded update holds no Corvanelle.EXE signed beside it as "
                           "Corvanelle.EXE.minisig, and has not been installed.");
    // The page and the archive name still say 1.10A. The release stated in the program itself
    // decides.
    test::writeProgram(newProgram, "1.09C");
    Publisher::publish("Corvanelle110A.zip", newProgram);
    expectNothingInstalled("Problem: The downloaded update holds no later release than this one.");
    EXPECT_FALSE(files::exists(app.workstation.tempDir + "Corvanelle.EXE") || files::folderExists("C:\\Updates\\"));
}

TEST_F(UpdateRules, AnOldArchiveCannotPassAsANewOne)
{
    const QString old = Publisher::publish("Corvanelle108A.zip", newProgram);
    // Offers a properly signed older archive under the new name. The signature text names the file
    // it was made for, so the two do not agree.
    files::write(archive, files::read(old));
    files::write(archive + ".minisig", files::read(old + ".minisig"));
    expectFailedVerification();

    // Correcting the name by hand does not help, because minisign's signature also covers the
    // comment that holds it.
    files::write(archive + ".minisig", files::read(old + ".minisig").replace("Corvanelle108A", "Corvanelle110A"));
    expectFailedVerification();

    // With the dot removed, 10.8 and A would lead to the genuine Corvanelle108A.zip. It is stopped
    // earlier, because 10.8A is not a valid release.
    Publisher::announce("10.8", "A");
    expectNothingInstalled("System up-to-date: No Update found:");
}

TEST_F(UpdateRules, AFailedDownloadOrExtractionEndsInAMessage)
{
    server.manner = Publisher::Manner::CutsArchive;
    expectNothingInstalled("Problem: Error:\nConnection closed");

    server.manner = Publisher::Manner::Sound;
    // A program left by an earlier attempt must not be taken for the one extracted now, as the
    // next archive holds only a text file.
    makeFile(app.workstation.tempDir + "Corvanelle.EXE", "left from before");
    Publisher::publish("Corvanelle110A.zip", makeFile("C:\\README.TXT"));
    expectNothingInstalled("Problem: Unable to extract system executable successfully");

    files::erase(archive);
    expectNothingInstalled("Problem: Error:\n");

    server.manner = Publisher::Manner::WithholdsArchive;
    // The server keeps the connection open and sends nothing, so the check ends only when its
    // patience does. One second replaces the usual sixty.
    check(1s);
    EXPECT_TRUE(dialogs.last().text.endsWith("The server did not answer in time"));
    EXPECT_FALSE(app.ending);
}

} // namespace
} // namespace corvanelle
