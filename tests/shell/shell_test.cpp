/*
 * Runs the whole shell against a sandboxed workstation and checks which screens come up, which
 * boxes appear and which files are left. Each test hands run() or enter() its visits in the order
 * in which the screens are to come, with what to do on each. Run starts from a bare workstation,
 * while Entry first makes a database, lists it and starts the shell straight into it. Tests that
 * start the shell again after it has ended set app.ending back to false first, and locks held by
 * others come from a second process.
 */
#include "database/creation.h"
#include "database/databaselist.h"
#include "library/parameters.h"
#include "maintenance/maintenancelock.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "recordingalerts.h"
#include "shell/shell.h"
#include "support/forms/driver.h"
#include "support/secondprocess.h"
#include "support/updatekey.h"

#include <QFile>
#include <QMainWindow>
#include <QMenu>

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

const QString program = "C:\\Corvanelle\\";
const QString folder = "C:\\Projects\\P1\\";

// The screen sits inside the main window, so the parent has to be closed to end the run; closing
// the screen itself would not be the same.
void closeMainWindow(Driver& form)
{
    form.form().parentWidget()->close();
}

// Has no action of its own and stands last in each run that uses it: the shell got as far as the
// list of databases and no further.
const Visit leaveList{"PICKDATA"};
// Fits the database that Entry makes, whose password is "SECRET": typed in small letters it is
// accepted too.
const Visit asAdmin{"SECURITY", [](Driver& form) {
                        form.type("User I.D.", "admin");
                        form.type("Password", "secret");
                        form.click("Enter System");
                    }};

class Run : public testing::Test, public Sandbox, public Desk {
protected:
    // runShell() must return true here even when it turns the user away or hands over to the
    // updater. An empty list of visits means that no screen is expected.
    void run(const QStringList& arguments, const Visits& visits)
    {
        drive([&] { EXPECT_TRUE(runShell(app, alerts, arguments)); }, visits);
    }

    // Reads the file anew on each call, so it shows what the shell has written by then.
    QStringList iniLines() const { return QString(files::read(program + "Corvanelle.INI")).split("\r\n"); }

    RecordingAlerts alerts;
};

TEST_F(Run, LeadsFromAnEmptyWorkstationToTheMainMenu)
{
    // The workstation's folders are removed so that the shell has to make them itself, which is
    // checked at the end.
    for (const QString& made : {app.workstation.docLocation, app.workstation.tempDir, app.workstation.ini.incoming})
        files::eraseTree(made);
    const auto addDatabase = [](Driver& list) {
        // The pair given with the click is the screen that the click opens; it is dealt with
        // before the list goes on.
        list.click("Add", {"NEWPROJ", [](Driver& form) {
                               form.type("Database Number or Abbreviation", "p7");
                               form.type("Database Title or Description", "mill lane");
                               form.click("Ok Create Me a New Database");
                           }});
        list.click("Select Database");
    };
    const auto firstLogIn = [&](Driver& form) {
        form.type("User I.D.", "admin");
        // The first password is not known beforehand: it is taken from the last box, at the moment
        // when the form is up.
        form.type("Password", dialogs.last().copyable);
        form.press(Qt::Key_Return);
    };
    const auto clicking = [](const QStringList& buttons) {
        // The buttons are captured by value, because the returned function is called long after
        // the parameter has gone.
        return [buttons](Driver& form) {
            for (const QString& button : buttons)
                form.click(button);
        };
    };
    const auto firstRecord = [](Driver& form) {
        form.click("Save Database Details");
        form.click("Select Database", {"WARNBACK", [](Driver& warning) { warning.click("Ok"); }});
    };
    const auto menu = [](Driver& form) {
        EXPECT_EQ(form.caption(), "Corvanelle Main Menu - Name: MILL LANE User: ADMIN    (SuperUser)");
        form.click("Switch to an Alternative Database");
    };
    const auto secondLogIn = [](Driver& form) {
        // The code of the earlier log-in is filled in again, so the cursor waits at the password.
        EXPECT_EQ(form.text("User I.D."), "ADMIN");
        EXPECT_EQ(form.focused(), "Password");
        form.click("Return To Database List");
    };
    run({}, {{"AASPLASH"},
             {"PICKDATA", addDatabase},
             {"DATAMAKE", clicking({"Ok - Create The New Database"})},
             {"MAKETABL", clicking({"Continue"})},
             {"SECURITY", firstLogIn},
             {"STRUCTUR", clicking({"Update Structure Now", "Done"})},
             {"MENUPROJ", firstRecord},
             {"MENUMAIN", menu},
             {"PICKDATA", clicking({"Select Database"})},
             {"SECURITY", secondLogIn},
             leaveList});

    // The abbreviation typed as "p7" names the folder in capitals, just as "mill lane" becomes
    // "MILL LANE".
    const QString made = program + "Covadata\\P7\\";
    // The INI file holds the description padded with blanks to 60 characters, so the bare text
    // would not match a line.
    EXPECT_THAT(iniLines(), IsSupersetOf({made, program + "Covadata\\", QString("MILL LANE").leftJustified(60)}));
    EXPECT_THAT(files::list(made, "*", files::Entries::Folders), ElementsAre("Attachments", "Templates"));
    EXPECT_TRUE(files::folderExists(app.workstation.tempDir) && files::folderExists(app.workstation.ini.incoming));
    EXPECT_TRUE(files::exists(app.workstation.docLocation + "WORDS1.DBF"));
    EXPECT_TRUE(files::read(program + "WHOOSH.WAV").startsWith("RIFF"));
    // Octal 177 is the byte 0x7F, with which an ELF program begins, so these must be real programs
    // for the host and not mere placeholders.
    for (const char* helper : {"ZAMPA.EXE", "CorvanelleUpdater.EXE", "CorvanelleWriter.EXE", "CorvanelleSound.EXE"})
        EXPECT_TRUE(files::isExecutable(program + helper) && files::read(program + helper).startsWith("\177ELF"));
}

TEST_F(Run, TidiesUpAfterTheRunBefore)
{
    // Both this file and the -P switch name a folder. The one in the file must win, so C:\Switched
    // is never made, and the file must be gone after the run.
    makeFile(program + "Corvanelle.PAR", "C:\\Handed\\");
    // Read-only, because clearing the temporary folder must get rid of such a file too.
    files::setReadOnly(makeFile(app.workstation.tempDir + "COPY.DOC"), true);
    // Of two helpers that differ from the shell's own, this one must be left alone and the updater
    // must be replaced.
    makeFile(program + "ZAMPA.EXE", "the firm's own");
    makeFile(program + "CorvanelleUpdater.EXE", "out of date");
    run({"-PC:\\Switched"}, {{"AASPLASH"}, leaveList});

    EXPECT_TRUE(files::exists("C:\\Handed\\CovaFiles.DBC"));
    EXPECT_FALSE(files::exists(program + "Corvanelle.PAR") || files::folderExists("C:\\Switched\\"));
    EXPECT_THAT(files::list(app.workstation.tempDir), IsEmpty());
    EXPECT_EQ(files::read(program + "ZAMPA.EXE"), "the firm's own");
    EXPECT_NE(files::read(program + "CorvanelleUpdater.EXE"), "out of date");
}

TEST_F(Run, TouchesNothingWhileAnotherCopyRuns)
{
    const QString handOver = makeFile(program + "Corvanelle.PAR");
    const QString workTable = makeFile(app.workstation.tempDir + "TMPIS.DBF");
    // The claim is held by another process, as it would be by a second copy of the program.
    const auto other =
        SecondProcess::keeping([] { return files::hold(program + "Corvanelle.HDL", files::Sharing::Exclusive); });
    run({"-S"}, {});
    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Error: Unable to Access Corvanelle\nIt is Probably Already Loaded\n\n"
                                                 "Look on Your Taskbar"));
    // The run before would have used up the first and cleared the second; here they belong to the
    // copy that is running.
    EXPECT_TRUE(files::exists(handOver) && files::exists(workTable));
}

TEST_F(Run, HandsOverToTheUpdaterButNotStraightAfterAFailedUpdate)
{
    // Thirteen empty lines put the update folder on the fourteenth line of the INI file.
    makeFile(program + "Corvanelle.INI", QByteArray("\r\n").repeated(13) + "C:\\Updates\\");
    test::trustUpdateKey(program);
    writeProgram("C:\\Updates\\Corvanelle.EXE", "1.10A");
    sign("C:\\Updates\\Corvanelle.EXE");
    makeFile(program + "Corvanelle.EXE");

    // No visits: the shell starts the updater and ends before any screen.
    run({"-S"}, {});
    // The hand-over has ended the application, and the next run has to start afresh.
    app.ending = false;
    // The workstation's program is still the old one, as after an update that failed. The shell
    // must open the list now; starting the updater again would go round for ever.
    run({"-S"}, {leaveList});
    // The outer list is the programs started, the inner one a command line: one start over both
    // runs, without arguments.
    EXPECT_THAT(desktop.started, ElementsAre(ElementsAre(program + "CorvanelleUpdater.EXE")));
    EXPECT_THAT(dialogs.takeBoxes(), IsEmpty());
}

TEST_F(Run, SaysWhyItStartsAsItIsWhenTheUpdateFolderHoldsAnUnsignedProgram)
{
    makeFile(program + "Corvanelle.INI", QByteArray("\r\n").repeated(13) + "C:\\Updates\\");
    test::trustUpdateKey(program);
    // Set up like the test before but for the signature, so only its absence can be the reason for
    // the refusal.
    writeProgram("C:\\Updates\\Corvanelle.EXE", "1.10A");
    makeFile(program + "Corvanelle.EXE");

    run({"-S"}, {leaveList});
    EXPECT_THAT(desktop.started, IsEmpty());
    EXPECT_THAT(dialogs.takeBoxes(),
                ElementsAre("Update Not Installed: The update folder C:\\Updates\\ holds a Corvanelle.EXE other than "
                            "the one that this workstation runs, but no signature Corvanelle.EXE.minisig beside it.\n\n"
                            "It has not been installed, and Corvanelle starts as it is."));
}

// The database, its project record and its entry in the list are all in place before the shell
// starts.
class Entry : public Run {
protected:
    Entry()
    {
        createDatabase(folder, {.adminPassword = "SECRET"});
        // This Database lasts for the one statement, so it holds nothing open when the shell
        // enters the folder.
        Database(folder).kalpj().append({{kalpj::PROJECTNO, "P1"}, {kalpj::PROJTITLE, "TEST PROJECT"}});
        DatabaseList::open(app.workstation.docLocation)->add("ONE", folder);
    }

    void enter(const Visits& visits) { run({"-S" + folder}, visits); }
};

// Alt with the letter that the Edit pad shows opens the pad, on a desktop without a window manager too: on the list
// of databases once an entry made on it is saved, at the log-in after it, and on the superuser's main menu.
TEST_F(Entry, TheEditPadOpensByTheLetterItShows)
{
    {
        // The inner block closes the database again before the shell opens it.
        Database database(folder);
        setNotesByRef(database, parameter::docSysPath, "C:\\Control\\");
    }
    makeFile("C:\\Control\\TALBERN.EXE"); // the menu's Document Control System takes D
    std::optional<DesktopWithoutWindowManager> desktop;
    const auto opensThePad = [](Driver& form) {
        // The letter is read from the title each time, since it may differ from screen to screen.
        // A title of "&Edit", for instance, gives Alt+E.
        const QString shown = editPad()->title();
        form.press(QKeySequence::mnemonic(shown)[0]);
        EXPECT_EQ(QApplication::activePopupWidget(), editPad())
            << form.form().objectName().toStdString() << " shows " << shown.toStdString();
        // An open menu would take the keys meant for the form in the next steps.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    };
    const auto addEntry = [&](Driver& list) {
        list.click("Add", {"NEWPROJ", [](Driver& form) {
                               form.click("2. Specify Details On Database List (normally for Existing Databases)");
                               form.click("Take Me Back and Let Me Look for The Database");
                           }});
        list.type("Description", "wharf");
        list.type("Data Path", folder);
        list.click("Save");
        opensThePad(list);
        list.click("Select Database");
    };
    const auto logIn = [&](Driver& form) {
        opensThePad(form);
        form.type("User I.D.", "admin");
        form.type("Password", "secret");
        form.press(Qt::Key_Return);
    };
    // The start with a database leads to its log-in first, so the list is reached by going back
    // from there.
    enter({{"SECURITY",
            [&](Driver& form) {
                desktop.emplace(); // once the main window has its pad
                form.click("Return To Database List");
            }},
           {"PICKDATA", addEntry},
           {"SECURITY", logIn},
           {"MENUMAIN", [&](Driver& menu) {
                opensThePad(menu);
                closeMainWindow(menu);
            }}});
}

TEST_F(Entry, IsBarredByAHeldMaintenanceLockButNotByAnAbandonedOne)
{
    // The lock lives in the other process until that is killed, which leaves it no chance to tidy
    // up.
    const auto other = SecondProcess::keeping([] { return MaintenanceLock(folder); });
    dialogs.answers = {Answer::Ok};
    // Neither the log-in nor the list may appear: a held lock ends the run after its box.
    enter({});
    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre(folder + "LOCKED.DCT exists: System Is Locked - Try Later"));

    other->kill();
    app.ending = false;
    // The holder is dead, so the file that it left bars nobody and is cleared away on entry.
    enter({{"SECURITY"}, leaveList});
    EXPECT_FALSE(files::exists(folder + "LOCKED.DCT"));
}

TEST_F(Entry, IsRefusedWhileTheDatabaseIsClaimed)
{
    const auto other =
        SecondProcess::keeping([] { return files::hold(folder + "Corvanelle.HDL", files::Sharing::Exclusive); });
    // A claim on the database only sends the user back to the list, whereas one on the program's
    // own folder ends the run.
    enter({leaveList});
    EXPECT_THAT(
        dialogs.takeTexts(),
        ElementsAre("Unable to Access Corvanelle\nIt has been closed by an administrator\n\nPlease Try Later."));
}

TEST_F(Entry, GoesBackToTheListWithoutTheUserTableOrWhenNoDatabaseIsWanted)
{
    files::erase(folder + "KALUSR.DBF");
    const auto selectAgain = [](Driver& list) {
        // With the folder gone, selecting the entry offers to create the database. Escape
        // declines, and nothing may have been made by then.
        files::eraseTree(folder);
        list.click("Select Database");
    };
    enter({{"PICKDATA", selectAgain}, {"DATAMAKE", [](Driver& form) { form.press(Qt::Key_Escape); }}, leaveList});
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Unable to Access User Control File"));
    EXPECT_THAT(files::list(folder), IsEmpty());
}

TEST_F(Entry, IntoANewerDatabaseIsForViewingOnlyAndTheNextIsNot)
{
    const auto setVersion = [](const QString& version) {
        // Opened for this one change and closed again, so it can be used while the shell is
        // running.
        Database database(folder);
        setDescByRef(database, parameter::structureVersion, version);
    };
    const auto viewOnlyMenu = [&](Driver& menu) {
        // The append must fail, and guarded() lets the failure reach the user as a box, whose text
        // is checked next.
        menu.form().guarded([&] { project().kalcomp().append({}); });
        EXPECT_THAT(dialogs.last().text.toStdString(), testing::HasSubstr("viewing only"));
        // Makes the same database an ordinary one for the next entry, which must not inherit the
        // viewing only.
        setVersion("1.09");
        menu.click("Switch to an Alternative Database");
    };
    const auto usualMenu = [&](Driver& menu) {
        // Record number 1 also proves that the refused append left no row behind.
        EXPECT_EQ(project().kalcomp().append({}).number(), 1);
        closeMainWindow(menu);
    };
    setVersion("1.10");
    enter({asAdmin,
           {"STRUCTUR", [](Driver& form) { form.click("Done"); }},
           {"MENUMAIN", viewOnlyMenu},
           {"PICKDATA", [](Driver& list) { list.click("Select Database"); }},
           asAdmin,
           {"MENUMAIN", usualMenu}});
}

} // namespace
} // namespace corvanelle::test
