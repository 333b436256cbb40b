/*
 * Works the maintenance forms through their buttons and checks the labels, messages, tables and
 * ini lines that result. open() shows a form together with a set of visits, each of which names a
 * window and the script to run in it. Folder picks and answers are queued in dialogs before the
 * click that uses them, and are taken in order. Settings are checked by their line number in the
 * ini file, so these tests also fix the order of its lines.
 */
#include "database/creation.h"
#include "library/inifile.h"
#include "library/parameters.h"
#include "maintenance/installhelper.h"
#include "maintenance/maintenanceforms.h"
#include "maintenance/publisher.h"
#include "support/forms/driver.h"
#include "support/updatekey.h"

namespace corvanelle::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MaintenanceForms : public Office {
protected:
    QString iniLine(int number) const
    {
        return QString(files::read(iniFile(app.workstation))).split("\r\n").value(number - 1);
    }

    void open(void (*show)(App&), const Visits& visits)
    {
        drive([&] { show(app); }, visits);
    }

    // Back-up and restore run in a console that waits for a key, so this visit goes with each
    // click that starts one.
    const Visit pause{"CONSOLE", [](Driver& console) { console.press(Qt::Key_X); }};
};

TEST_F(MaintenanceForms, BackUpAndThenRestoreWhichEndsTheProgram)
{
    installHelper(app.workstation, "ZAMPA.EXE");
    files::makeFolder("C:\\Disc\\");
    setNotesByRef(project(), parameter::secureRoot, "C:\\Secure\\");
    // A hidden document, with a secure folder set, brings up the one label about files that the
    // back-up leaves out.
    addOutgoing({{kalin::DOCPUBLIC, false}, {kalin::DOCHIDDEN, true}});
    const auto backUp = [&](Driver& form) {
        EXPECT_THAT(form.labels().filter("not included in the back-up"), testing::SizeIs(1));
        form.click("Back-Up Data", pause); // there is no drive A:
        EXPECT_THAT(form.labels(), Contains("Back-Up Unsuccessful"));

        // The empty pick stands for a cancelled picker, which leaves the destination blank. The
        // second pick then fills it.
        dialogs.picks = {std::nullopt, "C:\\Disc\\"};
        form.click("Browse");
        EXPECT_EQ(form.text("Where to Back-Up to:"), "");
        form.click("Browse");
        form.click("Back-Up Data", pause);
        EXPECT_THAT(form.labels(), Contains("Back-Up Completed"));
    };
    open(showBackup, {{"BACKUP", backUp}});
    // The zip program was found in the program folder and stored, without a visit to the form that
    // asks for it.
    EXPECT_EQ(iniLine(8), "ZAMPA.EXE");

    dialogs.answers = {Answer::Yes};
    open(showRestore, {{"RESTORE", [&](Driver& form) { form.click("Restore Data", pause); }}});
    EXPECT_EQ(dialogs.last().text, "Sorry - You Now Have To Exit and ReLoad Corvanelle System");
    EXPECT_TRUE(app.ending);
}

TEST_F(MaintenanceForms, WithoutAZipProgramTheUserIsAskedForOne)
{
    setNotesByRef(project(), parameter::linkedRegister, "C:\\Tarvolis\\"); // which holds no documents
    // No script is given for this form, so no program is chosen and the restore form does not
    // open.
    open(showRestore, {{"ZIPLOC"}});
    EXPECT_THAT(dialogs.takeBoxes(),
                ElementsAre("Can't back-up Without ZAMPA: Corvanelle Needs to know the location of the ZAMPA program"));

    dialogs.picks = {makeFile("C:\\Tools\\CONVERT.BAT")};
    const auto locate = [](Driver& form) {
        form.click("Browse");
        form.click("Save");
    };
    const auto look = [](Driver& form) { EXPECT_THAT(form.labels().filter("not included"), IsEmpty()); };
    // The visits come in this order: the location form opens first and, once a program is saved,
    // the back-up form follows.
    open(showBackup, {{"ZIPLOC", locate}, {"BACKUP", look}});
    EXPECT_EQ(iniLine(7) + '|' + iniLine(8), "C:\\Tools\\|CONVERT.BAT");
}

TEST_F(MaintenanceForms, ALocationIsStoredOnlyBySave)
{
    struct Case {
        void (*show)(App&);
        QString form;
        int line;
        QString picked;
    };
    for (const Case& location : {Case{showLocIncoming, "LOCINCOMING", 12, "C:\\Scans\\"},
                                 Case{showWordLoc, "WORDLOC", 13, "Z:\\usr\\bin\\soffice"},
                                 Case{showCheckUpdateLocation, "CHECKUPDATELOCATION", 14, "S:\\Updates\\"}}) {
        // Opens the form afresh for each list of buttons and reads the line from disk, so it sees
        // what was stored and not what the form still shows.
        const auto lineAfter = [&](const QStringList& buttons) {
            const auto clickAll = [&](Driver& form) {
                for (const QString& button : buttons)
                    form.click(button);
            };
            open(location.show, {{location.form, clickAll}});
            return iniLine(location.line);
        };
        // The second Browse is cancelled. It must start in the folder of the first pick and leave
        // that pick in the form.
        dialogs.picks = {location.picked, std::nullopt};
        EXPECT_EQ(lineAfter({"Browse", "Browse", "Save"}), location.picked);
        EXPECT_EQ(dialogs.pickerStarts.last(), files::folderOf(location.picked));
        // Clear empties only the form. Closing without Save leaves the stored path as it was.
        EXPECT_EQ(lineAfter({"Clear", "Close"}), location.picked);
        EXPECT_EQ(lineAfter({"Clear", "Save"}), "");
        EXPECT_EQ(lineAfter({"Save"}), "");
    }
}

TEST_F(MaintenanceForms, ImportFollowsItsTicks)
{
    // The form takes its import folder from this setting, so it must be set before the form opens.
    app.workstation.ini.exportPath = "C:\\Other\\";
    createDatabase("C:\\Other\\");
    Database("C:\\Other\\").kalcomp().append({{kalcomp::COMPREF, "ACME"}, {kalcomp::COMMENTS, "kept"}});
    const auto import = [&](Driver& form) {
        form.click("Company related comments");
        // Company Details starts ticked, so this click takes the tick off, which also disables the
        // two choices that depend on it.
        form.click("Company Details");
        EXPECT_FALSE(form.isEnabled("Contact Details") || form.isEnabled("Company related comments"));
        form.click("Import Data");
        EXPECT_TRUE(project().kalcomp().rows().empty());

        // Ticking it again brings back the earlier choice of company comments, as the imported
        // "kept" shows.
        form.click("Company Details");
        form.click("Import Data");
        EXPECT_THAT(form.labels(), Contains("Import Completed"));
        EXPECT_THAT(column(project().kalcomp().rows(), kalcomp::COMMENTS), ElementsAre("kept"));

        files::write("C:\\Other\\KALCONT.DBF", "damaged");
        form.click("Import Data");
        EXPECT_THAT(form.labels(), Contains("Import Failed"));
    };
    open(showImportData, {{"IMPORTDATA", import}});
}

TEST_F(MaintenanceForms, TheProgressPanelFollowsTheDownload)
{
    installHelper(app.workstation, "ZAMPA.EXE");
    installHelper(app.workstation, "CorvanelleUpdater.EXE");
    const Publisher server(app.workstation);
    Publisher::announce("1.10", "A");
    // The archive is the right size for the progress figures but has no signature, so the download
    // completes and the program does not end.
    makeFile(Publisher::root + "shdata\\Corvanelle110A.zip", QByteArray(1'234'567, 'x'));
    // One answer for each click on the check button: the first declines, so no progress panel
    // appears.
    dialogs.answers = {Answer::No, Answer::Yes, Answer::Yes};

    const auto update = [&](Driver& form) {
        const QString check = "Check On-Line for an Update Now";
        form.click(check);
        EXPECT_FALSE(form.isShown("File Size"));

        form.click(check);
        EXPECT_TRUE(form.isShown("File Size"));
        EXPECT_EQ(form.text("Started Download at"), "10:30:00");
        EXPECT_EQ(form.text("Downloaded thus far"), "1,234,567 bytes (100%)");
        EXPECT_FALSE(app.ending);

        writeProgram("C:\\Corvanelle.EXE", "1.10A");
        // Replaces the unsigned archive under the same name with a real one, so the third check
        // gets as far as the console and ends the program.
        Publisher::publish("Corvanelle110A.zip", "C:\\Corvanelle.EXE");
        form.click(check, Visit{"CONSOLE"});
    };
    open(showOnlineUpdate, {{"ONLINEUPDATE", update}});
    EXPECT_TRUE(app.ending);
}

} // namespace
} // namespace corvanelle::test
