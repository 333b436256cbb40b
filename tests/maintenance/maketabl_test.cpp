/*
 * Tests the form that makes the tables of a new database or packs those of an existing one, and
 * the warning about a lost data folder. create() enters an empty folder and lets the form begin by
 * itself, while pack() opens it on the current database and clicks the button. Packing ends the
 * program and making a new database does not, so app.ending is checked along with the tables and
 * messages.
 */
#include "database/password.h"
#include "maintenance/maintenancelock.h"
#include "maintenance/structureforms.h"
#include "platform/files/files.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MakeTablesForm : public Office {
protected:
    const QString newFolder = "C:\\Projects\\New\\";

    void pack()
    {
        drive([&] { showMakeTabl(app, MakeTables::OnRequest); },
              {"MAKETABL", [](Driver& form) { form.click("Do It!"); }});
    }

    void create(const Script& script)
    {
        // The folder must exist and be the current project before the form opens, because AtOnce
        // starts the work without a click.
        files::makeFolder(newFolder);
        app.enterProject(newFolder);
        drive([&] { showMakeTabl(app, MakeTables::AtOnce); }, {"MAKETABL", script});
    }
};

TEST_F(MakeTablesForm, MakesANewDatabaseAndShowsItsFirstPasswordOnce)
{
    create([](Driver& form) {
        EXPECT_EQ(form.text("Document Categories"), "Done:      54 Records");
        EXPECT_EQ(form.text("Others"), "");
        EXPECT_EQ(form.focused(), "Continue");
        form.click("Continue");
    });
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The message is the one place where the password can be read, so it is checked against the
    // stored value.
    EXPECT_TRUE(passwordMatches(project().kalusr().row(1)[kalusr::PASSWORD], dialogs.last().copyable));
    EXPECT_EQ(project().structureVersion(), "1.00");
    EXPECT_FALSE(app.ending || files::exists(newFolder + "LOCKED.DCT"));
}

TEST_F(MakeTablesForm, LeavesNoHalfMadeDatabase)
{
    makeFile(defaultsFolder(app.workstation) + "KALHOL.DBF", "not a table");
    create({});
    EXPECT_THAT(dialogs.last().text.toStdString(), HasSubstr("KALHOL.DBF"));
    // Tables made before the bad defaults file was reached must be gone too, here KALUSR.DBF.
    EXPECT_FALSE(isDatabase(newFolder) || files::exists(newFolder + "KALUSR.DBF"));
}

TEST_F(MakeTablesForm, PacksEveryTableAndEndsTheProgram)
{
    for (Table* table : {&project().kalcomp(), &project().kalkeyw()}) {
        // Leaves one removed row and one live row in each table. rowCount() counts removed rows as
        // well, so the total falls from 4 to 2 only if both tables are packed.
        table->remove(table->append({}));
        table->append({});
    }
    for (const char* name : {"a.BAK", "b.zip", "c.TBK", "kept.TXT"})
        makeFile(dataLocation + name);
    pack();

    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Quit: " + mustReload));
    EXPECT_TRUE(app.ending);
    EXPECT_EQ(project().kalcomp().rowCount() + project().kalkeyw().rowCount(), 2);
    // The pattern "?.*" matches the one-letter names a, b and c, so any back-up file left behind
    // would show up in the list.
    EXPECT_THAT(files::list(dataLocation, "?.*") + files::list(dataLocation, "*.TXT"), ElementsAre("kept.TXT"));
}

TEST_F(MakeTablesForm, MendsWhatItCanAndNamesWhatItCannot)
{
    addCompany("ACME");
    // The tables must be closed before their files are overwritten or erased beneath them.
    project().closeTables();
    QByteArray index = files::read(dataLocation + "KALCOMP.CDX");
    // Keeps the first 1024 bytes and fills the rest with 0x7F, so the index begins as before but
    // its contents are useless. The later find() by KALCOMP1 works only if it has been rebuilt.
    files::write(dataLocation + "KALCOMP.CDX", index.replace(1024, index.size(), QByteArray(index.size(), '\x7F')));
    files::erase(dataLocation + "KALIN.DBF");
    files::erase(dataLocation + "KALEVENT.DBF");
    pack();

    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_THAT(dialogs.messages[0].text.toStdString(), HasSubstr("KALEVENT.DBF"));
    EXPECT_TRUE(project().kalcomp().find(KALCOMP1, "ACME"));
    EXPECT_TRUE(project().kalin().has(kalin::ATTEXT)) << "made at the database's own structure";
}

TEST_F(MakeTablesForm, DoesNothingBesideALockOrAnotherUser)
{
    project().kalcomp().remove(addCompany("GONE"));
    // The lock file is recognised although its name is in small letters here.
    makeFile(dataLocation + "locked.dct");
    pack();
    EXPECT_FALSE(app.ending);

    files::erase(dataLocation + "locked.dct");
    secondDesk();
    pack();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(unableToLock, projectInUse));
    EXPECT_TRUE(app.ending);
    // The removed row is still counted, which shows that neither attempt packed the table.
    EXPECT_EQ(project().kalcomp().rowCount(), 1);
}

TEST_F(MakeTablesForm, WarningOfALostFolderEndsTheProgramOnlyWhenConfirmed)
{
    dialogs.answers = {Answer::No, Answer::Yes};
    drive([&] { showDataWarn(app, dataLocation); }, {"DATAWARN", [](Driver& form) {
                                                         form.click("Quit System for Now");
                                                         EXPECT_TRUE(form.isOpen());
                                                         // Escape asks the same question as the button. The
                                                         // first answer was No, so the form is still open to
                                                         // receive the key.
                                                         form.press(Qt::Key_Escape);
                                                     }});
    EXPECT_TRUE(app.ending);
}

} // namespace
} // namespace corvanelle::test
