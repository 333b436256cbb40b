/*
 * Runs the step that brings a user into a database: loading the project record or making it
 * through a form, then warning of an overdue back-up. The fixture's select opens that step and
 * lists the forms expected on the way, so a call without visits expects no form at all. Tests on a
 * new database call enterNewDatabase first, because the form comes up only while the project
 * record is still to be made.
 */
#include "database/creation.h"
#include "library/parameters.h"
#include "settings/projectrecord.h"
#include "settings/settingsforms.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

class SelectDatabase : public Office {
protected:
    void enterNewDatabase()
    {
        createDatabase("C:\\Projects\\St. Ann Road\\");
        enter("C:\\Projects\\St. Ann Road\\");
        project().settings = {.title = "Flats"};
    }

    void select(const Visits& visits = {})
    {
        drive([this] { showMenuProj(app); }, visits);
    }

    const Visit acknowledged{"WARNBACK", [](Driver& warning) { warning.click("Ok"); }};
};

TEST_F(SelectDatabase, AnExistingRecordIsLoadedWithoutAForm)
{
    setDescByRef(project(), parameter::dateFormat, "US");
    setDescByRef(project(), parameter::inhibitDays, "FRI,");
    // Cleared so that the values checked below can only have come from the stored record.
    project().settings = {};
    select();

    const ProjectSettings& settings = project().settings;
    EXPECT_EQ(settings.number, "P1");
    EXPECT_EQ(settings.title, "TEST PROJECT");
    EXPECT_EQ(settings.inhibitDays, "FRI,");
    EXPECT_EQ(settings.dateFormat, DateFormat::American);
    EXPECT_TRUE(settings.recvMail);
}

TEST_F(SelectDatabase, TheFirstUserMakesTheRecord)
{
    enterNewDatabase();
    const auto create = [this](Driver& form) {
        // The number is proposed from the folder name: St. Ann Road is put in capitals, its full
        // stop and spaces become underscores, and ten characters are kept.
        EXPECT_EQ(form.text("Database"), "ST__ANN_RO");
        EXPECT_EQ(form.text("Title"), "FLATS");
        EXPECT_FALSE(form.isShown("Select Database"));
        // The blank number is refused with a message. The second is trimmed, put in capitals and
        // has its slash and inner space replaced, so it is stored as A_1_B.
        for (const QString number : {" ", " a/1 b"}) {
            form.type("Database", number);
            form.click("Save Database Details");
        }
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Database Must Be Entered"));
        EXPECT_EQ(form.focused(), "Select Database");
        form.click("Edit Database Details", {{"EDITPROJ"}, acknowledged});
        EXPECT_FALSE(form.isOpen());
    };
    select({{"MENUPROJ", create}});
    EXPECT_EQ(project().settings.number, "A_1_B");
    EXPECT_EQ(getDescByRef(project(), parameter::dateFormat), "UK");
}

TEST_F(SelectDatabase, OnlyASuperUserEditsTheDetailsAndLeavingWithoutARecordSelectsNothing)
{
    enterNewDatabase();
    dialogs.answers = {Answer::Yes};
    select({{"MENUPROJ", [](Driver& form) { form.press(Qt::Key_Escape); }}});
    EXPECT_EQ(project().settings.number, "");

    app.user.superUser = false;
    const auto create = [this](Driver& form) {
        form.click("Save Database Details");
        EXPECT_FALSE(form.isEnabled("Edit Database Details"));
        form.press(Qt::Key_Return, acknowledged);
    };
    select({{"MENUPROJ", create}});
    // The record was made through the form above, so a second one is refused.
    EXPECT_FALSE(createProjectRecord(app, project().settings.number, "AGAIN"));
}

TEST_F(SelectDatabase, ABackUpIsOverdueAfterSevenDays)
{
    EXPECT_FALSE(needsBackupWarning(app));
    setFlagByRef(project(), parameter::backupWarning, true);
    // The first two dates are one day apart and lie on either side of the limit. Read day first,
    // 02/27/2024 has no such month, and a date that cannot be read counts as overdue.
    const std::vector<std::pair<QString, bool>> cases{
        {"27/02/2024", false}, {"26/02/2024", true}, {"02/27/2024", true}, {"", true}};
    for (const auto& [last, overdue] : cases) {
        setDescByRef(project(), parameter::lastBackup, last);
        EXPECT_EQ(needsBackupWarning(app), overdue) << last.toStdString();
    }
}

TEST_F(SelectDatabase, TheWarningReturnsUntilItIsTurnedOff)
{
    setFlagByRef(project(), parameter::backupWarning, true);
    setDescByRef(project(), parameter::lastBackup, "01/01/2024");
    select({acknowledged});

    const auto turnOff = [](Driver& warning) {
        EXPECT_EQ(warning.labels().filter("This project has not been backed up since 01/01/2024.\n").size(), 1);
        // Escape leaves the warning open, so the two clicks that follow still reach it.
        warning.press(Qt::Key_Escape);
        warning.click("Don't show me this again");
        warning.click("Ok");
    };
    select({{"WARNBACK", turnOff}});
    select();
}

} // namespace
} // namespace corvanelle::test
