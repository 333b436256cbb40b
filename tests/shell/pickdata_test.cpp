/*
 * Covers the list of databases: choosing one, adding entries by hand, as a new database or by
 * scanning folders, deleting, searching, and giving up when the list cannot be used. The fixture
 * fills the list with three entries, and pick opens the form, runs a script and returns the chosen
 * row. For additions, add wraps pick and goes through the form for new databases. Results are read
 * back by opening the list again, so they show what was stored and not just what the form
 * displayed.
 */
#include "platform/files/files.h"
#include "shell/shellforms.h"
#include "support/forms/driver.h"

#include <QCoreApplication>

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

class DatabaseListForm : public Office {
protected:
    DatabaseListForm()
    {
        // Added out of alphabetical order, so that a sorted grid shows the form's own doing. Only
        // the entries are made here, not the folders they point to.
        for (const QString& name : QStringList{"MILL LANE", "BRIDGE", "OLD MILL"})
            list().add(name, "C:\\Sites\\" + name + '\\');
    }

    // Opens the list anew on each call, and value() throws if that fails, so a test cannot go on
    // without a list.
    DatabaseList list() { return DatabaseList::open(app.workstation.docLocation).value(); }

    // The row stays empty when the form is left without a choice, which lets callers test it as
    // false.
    Row pick(const Script& script, const QString& autoProject = {})
    {
        Row chosen;
        drive([&] { chosen = showPickData(app, autoProject); }, {"PICKDATA", script});
        return chosen;
    }

    // The first script runs in the form for new databases; the second runs in the list after that
    // form has closed. The second may be left out, so it is tested before it is called.
    void add(const Script& script, const Script& afterwards = {})
    {
        pick([&](Driver& form) {
            form.click("Add", {"NEWPROJ", script});
            if (afterwards)
                afterwards(form);
        });
    }
};

TEST_F(DatabaseListForm, StartsOnTheDatabaseChosenLastAndMakesItsFolder)
{
    // The stored name is padded with spaces to 60 characters and must still match the entry MILL
    // LANE.
    app.workstation.ini.lastProject = QString("MILL LANE").leftJustified(60);
    const Row chosen = pick([](Driver& form) {
        EXPECT_THAT(form.grid().column("Description"), ElementsAre("BRIDGE", "MILL LANE", "OLD MILL"));
        EXPECT_FALSE(form.isEnabled("Data Path") || form.isShown("Save") || form.isShown("Pick Folder"));
        // With Pick Folder hidden, the path field takes up the room and is as wide as the
        // description.
        EXPECT_EQ(form.control("Data Path").width(), form.control("Description").width());
        form.click("Select Database");
    });
    EXPECT_EQ(chosen[dtafiles::DESC], "MILL LANE");
    EXPECT_TRUE(files::folderExists("C:\\Sites\\MILL LANE\\"));
}

TEST_F(DatabaseListForm, WaitsWhenTheSwitchNamesNoListedFolder)
{
    dialogs.answers = {Answer::No, Answer::Yes};
    const auto quit = [](Driver& form) {
        EXPECT_FALSE(form.isEnabled("Select Database"));
        form.press(Qt::Key_Escape);
        EXPECT_TRUE(form.isOpen());
        form.press(Qt::Key_Escape);
    };
    EXPECT_FALSE(pick(quit, "C:\\SITES\\BRIDGE"));
}

TEST_F(DatabaseListForm, StaysOpenOnARowThatLeadsNowhere)
{
    list().add("A BLANK", "");
    list().add("A LOST DRIVE", "T:\\P1\\");
    pick([](Driver& form) {
        form.grid().doubleClick("Description");
        form.grid().select("Description", "A LOST DRIVE");
        form.click("Select Database");
        EXPECT_TRUE(form.isOpen());
    });
    EXPECT_EQ(dialogs.takeTexts(), QStringList(2, "System Problem - Unable to Access/Create Folder"));
}

TEST_F(DatabaseListForm, HasAHandMadeEntryCompletedBeforeItIsSaved)
{
    // Going back after choosing the second option leaves a half-made entry in the list form, ready
    // to be completed.
    const auto takeMeBack = [](Driver& form) {
        form.click("2. Specify Details On Database List (normally for Existing Databases)");
        form.click("Take Me Back and Let Me Look for The Database");
    };
    add(takeMeBack, [](Driver& form) {
        EXPECT_EQ(form.selected("Description"), "<NEW DATABASE>");
        const QWidget& path = form.control("Data Path");
        EXPECT_TRUE(form.isShown("Pick Folder") && form.control("Description").width() > path.width());
        // While the entry is incomplete, neither this nor Save gets away from it: each gives a
        // message and the form stays in editing.
        form.click("Abandon Changes");
        form.click("Save");
        form.type("Description", "bridge");
        // The description bridge is already taken at this point, yet the complaint is about drive
        // A. The path is checked first, and the duplicate is reported only once the path has been
        // put right.
        form.type("Data Path", "a:\\x");
        form.click("Save");
        form.type("Data Path", "s:\\wharf");
        form.click("Save");
        form.type("Description", "wharf");
        form.click("Save");
        EXPECT_EQ(form.grid().current("Description"), "WHARF");
    });
    QStringList openings;
    // Long messages are cut to 24 characters, enough to tell the four refusals apart and check
    // their order.
    for (const QString& text : dialogs.takeTexts())
        openings << text.left(24);
    EXPECT_THAT(openings, ElementsAre("You must change the proj", "You must change the desc",
                                      "Corvanelle will not allo", "Sorry a Database with th"));
    EXPECT_EQ(list().rows().last()[dtafiles::PATH], "S:\\WHARF\\");
}

TEST_F(DatabaseListForm, DeletesOnlyTheEntryAndPacksTheListLater)
{
    // Points at a real database, so the check at the end can show that deleting an entry leaves
    // the files alone.
    list().add("ZED", dataLocation);
    dialogs.answers = {Answer::Yes};
    pick([](Driver& form) {
        form.grid().select("Description", "ZED");
        form.click("Delete");
        EXPECT_EQ(form.text("Description"), "OLD MILL");
    });
    // The deleted row is no longer counted when the list is opened again, leaving the fixture's
    // three.
    EXPECT_EQ(list().table().rowCount(), 3);
    EXPECT_TRUE(isDatabase(dataLocation));
}

TEST_F(DatabaseListForm, NumbersANewDatabaseUnderTheBasePath)
{
    app.workstation.ini.basePath = "C:\\Sites\\";
    add([](Driver& form) {
        const QString create = "Ok Create Me a New Database";
        // Pressed with nothing filled in, which brings the first of the three messages below.
        form.click(create);
        form.typeOn("p 1.2");
        form.press(Qt::Key_Tab);
        // Lets events queued by the change of field run before typing goes on. The number is
        // proposed as the start of the title, and quay must be added to it, not replace it.
        QCoreApplication::processEvents();
        form.typeOn("quay");
        EXPECT_EQ(form.text("Database Title or Description"), "P 1.2 QUAY");
        EXPECT_EQ(form.text("Data Path"), "C:\\Sites\\P_1_2\\");

        // Refused although no entry is called just MILL, because it is the beginning of MILL LANE.
        // The longer MILL LANE 2 is not the beginning of any entry and passes.
        form.type("Database Title or Description", "mill");
        form.click(create);
        form.type("Database Title or Description", "mill lane 2");
        // Under the base path this gives C:\Sites\BRIDGE\, which is already listed, so the number
        // is refused even with a new description.
        form.type("Database Number or Abbreviation", "bridge");
        form.click(create);
        form.type("Database Number or Abbreviation", "ml2");
        form.click(create);
    });
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("You Must Specify a Unique Database Abbreviation",
                                                 "A Database with this Description Already Exists",
                                                 "An Entry For This Database Already Exists"));
    EXPECT_EQ(list().findDescription("MILL LANE 2")[dtafiles::PATH], "C:\\Sites\\ML2\\");
}

TEST_F(DatabaseListForm, ScansAFolderForDatabases)
{
    // Both folders get a full copy of the test database, so they differ from it only in name and
    // in whether they are listed.
    for (const char* name : {"Listed", "Dotted.old"}) {
        for (const QString& file : files::list(dataLocation))
            makeFile(QString("C:\\Projects\\%1\\%2").arg(name, file), files::read(dataLocation + file));
    }
    list().add("LISTED", "C:\\Projects\\Listed\\");
    makeFile("C:\\Projects\\Damaged\\Corvanelle.DBC");
    add([](Driver& form) {
        form.click("3. Add All Databases below specified Data Path");
        form.type("Data Path", "c:\\projects");
        form.click("Start looking for Databases");
    });
    // Of the four folders, P1 is added, Listed is known already and Damaged has no data, which
    // makes three. Dotted.old appears in none of the counts: a folder with a dot in its name is
    // passed over.
    EXPECT_EQ(dialogs.last().text, "Located :3 'Real' Possibilities.\nAdded :1 Database(s) to the list.\n"
                                   "1 Database(s) were found, but already existed in the list.\n"
                                   "1 Folder(s) without any data to add.");
    EXPECT_EQ(list().findDescription("TEST PROJECT")[dtafiles::PATH], "C:\\PROJECTS\\P1\\");
}

TEST_F(DatabaseListForm, FindsTheNextMatchOrStaysWhereItWas)
{
    pick([](Driver& form) {
        QStringList found;
        // The order is BRIDGE, MILL LANE, OLD MILL, and the text may stand anywhere in the
        // description. Searching from the current row begins after it, so the third search finds
        // nothing and stays on OLD MILL.
        for (const char* from : {"First", "Current", "Current"}) {
            form.click("Find", {"FINDDATA", [&](Driver& finder) {
                                    finder.type("Description", "mill");
                                    finder.click(QString("Search From %1 Project").arg(from));
                                }});
            found << form.text("Description");
        }
        EXPECT_THAT(found, ElementsAre("MILL LANE", "OLD MILL", "OLD MILL"));
    });
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Cannot Locate Any Projects "));
}

TEST_F(DatabaseListForm, EndsTheProgramWithoutAUsableList)
{
    // Must last through the loop: the first pass fails because the file is held, the second
    // because the folder does not exist.
    const auto locked = files::hold(app.workstation.docLocation + "CovaFiles.DBC", files::Sharing::Exclusive);
    for (const QString& folder : {app.workstation.docLocation, QString("T:\\Desk\\")}) {
        app.workstation.docLocation = folder;
        drive([&] { std::ignore = showPickData(app, {}); }, Visits());
        // Reads the flag and resets it, so the second pass cannot succeed on what the first one
        // left behind.
        EXPECT_TRUE(std::exchange(app.ending, false));
    }
    EXPECT_EQ(dialogs.messages.at(0).caption, "File: C:\\$WorkStation\\CovaFiles.dbc is Not Available.");
    EXPECT_EQ(dialogs.messages.at(1).caption, "Folder : T:\\Desk\\ Does not exist.");
}

} // namespace
} // namespace corvanelle::test
