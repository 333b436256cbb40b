/*
 * Drives the form that gives a database a new number and checks the folder, the stored number and
 * the list of databases afterwards. The fixture first enters the database in the list, and
 * changeTo() queues the answers before it opens the form, because the questions come up while the
 * form is running. The tests then read the results from disk through newly opened objects.
 */
#include "database/databaselist.h"
#include "maintenance/renumber.h"
#include "maintenance/structureforms.h"
#include "platform/files/files.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ChangeOfNumber : public Office {
protected:
    ChangeOfNumber() { list().add("ONE", dataLocation.toUpper()); }

    DatabaseList list() { return DatabaseList::open(app.workstation.docLocation).value(); }
    // Opens whichever folder it is given, so a test can ask for the number at the old place or the
    // new one.
    static QString numberIn(const QString& folder) { return Database(folder).kalpj().row(1)[kalpj::PROJECTNO]; }

    void changeTo(const QString& number, const std::deque<Answer>& answers)
    {
        dialogs.answers = answers;
        drive([&] { showChanProj(app); }, {"CHANPROJ", [&](Driver& form) {
                                               EXPECT_EQ(form.selected("New Database Number"), "P1");
                                               form.type("New Database Number", number);
                                               form.click("Change Database Number");
                                           }});
    }
};

TEST_F(ChangeOfNumber, RenamesTheFolderByTheCleanedNumberAndTheListFollows)
{
    // The dots, backslash, colon and quotation mark each become an underscore and the letter a
    // capital: ..\p:"2 gives ___P__2.
    changeTo("..\\p:\"2", {Answer::Yes, Answer::Yes});
    const QString renamed = "C:\\Projects\\___P__2\\";
    EXPECT_EQ(numberIn(renamed), "___P__2");
    EXPECT_EQ(list().rows().first()[dtafiles::PATH], renamed);
    EXPECT_EQ(dialogs.messages.at(2).caption, "Changed");
    EXPECT_TRUE(app.ending);
}

TEST_F(ChangeOfNumber, RefusesABlankOrUnchangedNumber)
{
    changeTo(" ", {});
    // Differs from the current P1 only in letter case, which counts as the same number.
    changeTo("p1", {});
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("Database Must Be Entered", "Current and New Project Numbers are the same!"));
    EXPECT_FALSE(app.ending);
}

TEST_F(ChangeOfNumber, LeavesTheFolderWhileAnotherUserIsIn)
{
    secondDesk();
    changeTo("P2", {Answer::Yes, Answer::Yes});
    EXPECT_EQ(dialogs.messages.at(2).caption, "System Problem");
    // The number in the table has already changed when the folder turns out to be in use, so the
    // old folder now holds P2.
    EXPECT_EQ(numberIn(dataLocation), "P2");
}

TEST_F(ChangeOfNumber, SaysWhatItCouldNotChange)
{
    files::erase(dataLocation + "KALXREF.DBF");
    // Kept in a variable so that the list stays locked while changeTo() runs.
    const auto listHold = files::hold(app.workstation.docLocation + "CovaFiles.DBC", files::Sharing::Exclusive);
    changeTo("P2", {Answer::Yes, Answer::Yes});
    EXPECT_THAT(dialogs.messages.at(1).text.toStdString(), HasSubstr("KALXREF.DBF"));
    EXPECT_THAT(dialogs.messages.at(3).text.toStdString(), HasSubstr("list of Databases could not be changed"));
}

TEST_F(ChangeOfNumber, OffersARenameOnlyWhereThePathHoldsTheOldNumberAlone)
{
    // Makes the target of the last case exist beforehand, so P3 is refused.
    files::makeFolder("C:\\Projects\\P3\\");
    EXPECT_EQ(renumberedFolder("C:\\Projects\\p1\\", "P1", "P2"), "C:\\Projects\\P2\\");
    EXPECT_FALSE(renumberedFolder(dataLocation, "P1", "P"));
    EXPECT_FALSE(renumberedFolder(dataLocation, "Q1", "Q2"));
    EXPECT_FALSE(renumberedFolder(dataLocation, "P1", "P3"));
}

} // namespace
} // namespace corvanelle::test
