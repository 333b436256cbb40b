/*
 * Exercises the utilities hub: which buttons a user gets, which form each one opens, and what the
 * settings changed there do to files and to later databases. Tests open the hub through inHub,
 * which runs a script against it and counts the calls to the announcement callback. Button rights
 * depend on the user, on a marker file on disk and on whether incoming mail is recorded, so the
 * tests set these before opening the hub or change them while it is open. saveDefaults builds on
 * inHub, and the last two tests call it twice because the second save has to replace the first.
 */
#include "database/creation.h"
#include "library/inifile.h"
#include "library/parameters.h"
#include "library/workingdays.h"
#include "platform/files/files.h"
#include "settings/projectrecord.h"
#include "settings/settingsforms.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// The buttons for back-up, restore, import and saving defaults are reached by clicking this
// caption first.
const QString transfers = "Import / Export Back-Up & Restore";

class OtherUtilities : public Office {
protected:
    void inHub(const Script& script)
    {
        drive([this] { showOthUtils(app, [this] { ++announcements; }); }, {"OTHUTILS", script});
    }

    // Queues a Yes for the question asked on saving and drops the first text shown, so the caller
    // gets only the messages about the outcome.
    QStringList saveDefaults()
    {
        dialogs.answers = {Answer::Yes};
        inHub([](Driver& hub) {
            hub.click(transfers);
            hub.click("Save Settings as Defaults for New Projects");
        });
        return dialogs.takeTexts().mid(1);
    }

    int announcements = 0;
};

TEST_F(OtherUtilities, EachClassOfUserHasItsOwnButtons)
{
    const QString outgoing = "Outgoing Document Types";
    const QString incoming = "Incoming Document Types";
    const QStringList administered{"Change Project Details", "Document Categories", outgoing, incoming};
    const QStringList gated = administered + QStringList{"Users",     "Departments",         "Keywords",
                                                         "Interests", "Change Database No.", "Import Data"};
    struct Case {
        User user;
        bool marker;
        QStringList enabled;
    };
    // A super user gets the whole gated list with or without the marker. A user with event rights
    // gets two buttons, and the marker adds nothing. A user with no rights gets nothing until the
    // marker exists, and then the four administered buttons.
    const std::vector<Case> cases{{{.superUser = true}, false, gated},
                                  {{.superUser = true, .allowEvents = true}, true, gated},
                                  {{.allowEvents = true}, false, {outgoing, "Interests"}},
                                  {{.allowEvents = true}, true, {outgoing, "Interests"}},
                                  {{}, false, {}},
                                  {{}, true, administered}};

    const QString marker = "C:\\Corvanelle\\ADMINISTER.TXT";
    for (const Case& entry : cases) {
        for (const bool recvMail : {false, true}) {
            // The entry is a reference into the vector, so subtracting the start of the data gives
            // its index for the failure message.
            SCOPED_TRACE(testing::Message() << "case " << &entry - cases.data() << ", incoming " << recvMail);
            app.user = entry.user;
            project().settings.recvMail = recvMail;
            // The file outlives a pass of the loop, so it is removed before each one and made
            // again only where the case asks for it.
            files::erase(marker);
            if (entry.marker)
                makeFile(marker);
            inHub([&](Driver& hub) {
                QStringList enabled = gated;
                // Starts from all the gated captions and takes out the disabled ones; what remains
                // is compared without regard to order.
                enabled.removeIf([&](const QString& caption) { return !hub.control(caption).isEnabled(); });
                EXPECT_THAT(enabled, UnorderedElementsAreArray(entry.enabled));
                EXPECT_EQ(hub.isShown("Interests"), entry.enabled.contains("Interests"));
                // Enabled and shown are separate matters: with incoming mail off, a super user's
                // button for incoming types still counts as enabled above but is hidden.
                EXPECT_EQ(hub.isShown(incoming), recvMail);
                EXPECT_EQ(hub.isShown("Turn Notification Sound OFF"), recvMail);
                EXPECT_TRUE(hub.isEnabled("Pack and Reindex") && hub.control("Restore Data").isEnabled());
            });
        }
    }
}

TEST_F(OtherUtilities, AMarkerPlacedMeanwhileCountsOnTheReturnToTheHub)
{
    app.user = {};
    inHub([](Driver& hub) {
        EXPECT_FALSE(hub.control("Document Categories").isEnabled());
        // Made while the hub is already open. Rights are worked out again when the calendar
        // closes, so the button comes alive without reopening the hub.
        makeFile("C:\\Corvanelle\\ADMINISTER.TXT");
        hub.click("Calendar", {"CALENDAR", [](Driver& calendar) { calendar.press(Qt::Key_Escape); }});
        EXPECT_TRUE(hub.control("Document Categories").isEnabled());
    });
}

TEST_F(OtherUtilities, EachButtonOpensItsForm)
{
    makeFile("C:\\Corvanelle\\ZAMPA.EXE");
    // Clicks each caption in turn and expects the form of that name to open from it.
    const auto visit = [](Driver& hub, const std::vector<std::pair<QString, QString>>& buttons) {
        for (const auto& [caption, form] : buttons)
            hub.click(caption, Visit{form});
    };
    inHub([&](Driver& hub) {
        visit(hub, {{"Calendar", "CALENDAR"},
                    {"Departments", "DEPARTMENTS"},
                    {"Change Password", "PASSWORD"},
                    {"Check for 'Missing' Documents", "MISSINGDOCS"},
                    {"Interests", "INTERESTS"},
                    {"Pack and Reindex", "MAKETABL"},
                    {"Change Database No.", "CHANPROJ"},
                    {"Outgoing Document Types", "DOCTYPES"},
                    {"Document Categories", "CATEGORIES"},
                    {"Incoming Document Types", "IDOCTYPES"},
                    {"Users", "USERS"},
                    {"Keywords", "KEYWORDS"}});
        hub.click(transfers);
        visit(hub, {{"Back-Up Data", "BACKUP"},
                    {"Restore Data", "RESTORE"},
                    {"Import Data", "IMPORTDATA"},
                    {"Default Location for Attachments", "LOCINCOMING"},
                    {"Location of Word program", "WORDLOC"},
                    {"Location of Zip program", "ZIPLOC"}});
        hub.click("System Updates");
        visit(hub, {{"Location to Check for Updates (locally)", "CHECKUPDATELOCATION"},
                    {"Check On-line for Updates", "ONLINEUPDATE"}});
    });
}

TEST_F(OtherUtilities, ChangedDetailsAreInForceAtOnce)
{
    const auto switchOff = [](Driver& details) {
        // The box starts ticked, so one click switches recording off. The hub must hide the button
        // as soon as the details form closes.
        details.click("Allow Recording of Incoming Correspondence");
        details.click("Save Database Details");
    };
    inHub([&](Driver& hub) {
        hub.click("Change Project Details", {"EDITPROJ", switchOff});
        EXPECT_FALSE(hub.isShown("Incoming Document Types"));
    });
}

TEST_F(OtherUtilities, TheSoundAndThePrinterAreRecorded)
{
    dialogs.answers = {Answer::No, Answer::Yes};
    // Only one printer is queued, so the second press of Select Printer has none to take, and the
    // line goes back to DEFAULT.
    dialogs.picks = {"Laser"};
    // Lines count from 1, and the file is read afresh on each call to see what was just written.
    // Splitting at the line feed leaves the carriage return, hence the \r in the expected values.
    const auto iniLine = [this](int line) { return files::read(iniFile(app.workstation)).split('\n')[line - 1]; };
    inHub([&](Driver& hub) {
        hub.click("Turn Notification Sound OFF");
        EXPECT_EQ(iniLine(11), "N\r");
        // Turning the sound off makes no announcement; only turning it on does.
        EXPECT_EQ(announcements, 0);
        hub.click("Turn Notification Sound ON");
        EXPECT_EQ(announcements, 1);

        hub.click("Select Printer");
        EXPECT_EQ(iniLine(4), "Laser\r");
        hub.click("Select Printer");
        EXPECT_EQ(iniLine(4), "DEFAULT\r");
    });
}

TEST_F(OtherUtilities, TheDefaultsSavedLastReachANewDatabase)
{
    // This holiday goes into the first set of defaults and is removed before the second save. If
    // saving merged with the older files instead of replacing them, 1 January would turn up in the
    // new database.
    const Row dropped = project().kalhol().append({{kalhol::HDATE, QDate(2024, 1, 1)}});
    saveDefaults();
    project().kalhol().remove(dropped);
    toggleHoliday(project(), {2024, 12, 25});
    project().kalpj().update(projectRecord(project()), {{kalpj::ADDRESS, "1 High St"}, {kalpj::LOGO, "logo"}});
    setNotesByRef(project(), parameter::secureRoot, "S:\\Secure\\");
    setDescByRef(project(), parameter::dateFormat, "US");
    EXPECT_THAT(saveDefaults(), ElementsAre("Saved Database Settings"));

    createDatabase("C:\\Projects\\P2\\", {.defaultsFolder = defaultsFolder(app.workstation)});
    enter("C:\\Projects\\P2\\");
    // Number and title come from this call, while address and logo must come from the defaults.
    // The settings are then loaded so that the date format can be checked as well.
    ASSERT_TRUE(createProjectRecord(app, "P2", "SECOND"));
    loadSettings(app);
    EXPECT_EQ(project().settings.title, "SECOND");
    EXPECT_EQ(project().settings.dateFormat, DateFormat::American);
    EXPECT_EQ(projectRecord(project())[kalpj::ADDRESS], "1 High St");
    EXPECT_EQ(projectRecord(project())[kalpj::LOGO], "logo");
    EXPECT_EQ(getNotesByRef(project(), parameter::secureRoot), "S:\\Secure\\");
    EXPECT_TRUE(isHoliday(project(), {2024, 12, 25}));
    EXPECT_FALSE(isHoliday(project(), {2024, 1, 1}));
}

TEST_F(OtherUtilities, OlderDefaultsDoNotPassForACopyThatFailed)
{
    // The first save puts a good copy in place. Were success judged by the file's presence alone,
    // the second save would seem to have worked.
    saveDefaults();
    const QString copy = "C:\\Corvanelle\\DEFAULTS\\KALPM.DBF";
    // Held open to the end of the test, which keeps the second save from overwriting this file.
    const Table held(copy, Access::ReadOnly);
    EXPECT_THAT(
        saveDefaults(),
        ElementsAre("Problem Copying File - It may be In Use, or the Destination Path may be invalid:\nSOURCE [" +
                    dataLocation + "KALPM.DBF]\nDESTINATION [" + copy + "]"));
}

} // namespace
} // namespace corvanelle::test
