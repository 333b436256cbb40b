/*
 * Checks that a category's description and the folders named after it change together: documents
 * lie in folders such as Plans or INCOMING\77\Plans, and a rename must take the category's files
 * along or leave everything as it was. The tests rename either directly with renameTo or through
 * the dialogs with editTo. Afterwards expectEveryFileFound works out the paths afresh from the
 * stored records, so a record and its file that have drifted apart show up. The rest covers
 * reserved names and the adding and deleting of categories.
 */
#include "database/creation.h"
#include "library/documentlookups.h"
#include "library/parameters.h"
#include "library/storedfiles.h"
#include "platform/files/files.h"
#include "reference/categories.h"
#include "reference/categoryrename.h"
#include "reference/categoryrules.h"
#include "support/faults.h"
#include "support/forms/driver.h"
#include "support/secondprocess.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

const Assignment ofCategory{kalin::CATEGORY, "00"};

class Categories : public Office {
protected:
    // Its code makes it the first of the list.
    Categories() { addCategory("00", "Plans"); }

    // Looks the row up again on each call, so that a test sees what is stored now and not what it
    // was before a rename.
    Row category() { return project().kalcat().find(KALCAT, QString("00")); }
    QString description() { return category()[kalcat::DESCRIP]; }

    // An empty result means that the rename went through; a value is the folder move that could
    // not be made, and the description then stays as it was.
    std::optional<FolderMove> renameTo(const QString& description)
    {
        return renameCategory(project(), category(), description, [] {});
    }

    // Goes through the outgoing and the incoming table. The test files hold their own document's
    // name as text, so a path that leads to another document's file fails as well as one that
    // leads nowhere.
    void expectEveryFileFound()
    {
        for (const Direction direction : {Direction::Outgoing, Direction::Incoming}) {
            for (const Row& row : documentTable(project(), direction).rows()) {
                const Document document{direction, row};
                EXPECT_EQ(files::read(documentFile(project(), document).path), documentName(row).text().toUtf8());
                for (const Row& attachment : attachmentsOf(project(), document.key()))
                    EXPECT_TRUE(attThere(project(), attachment));
            }
        }
    }

    // Types a description into Edit Category and saves it. Returns the boxes that were shown, without the questions.
    QStringList editTo(const QString& description, const std::deque<Answer>& answers)
    {
        dialogs.answers = answers;
        const auto edit = [&](Driver& dialog) {
            dialog.type("Description", description);
            dialog.click("Save");
            // Without answers the test expects a refusal before any question, which leaves the
            // dialog open for another try; once questions have been answered it must have closed.
            EXPECT_EQ(dialog.isOpen(), answers.empty());
        };
        drive([this] { showCategories(app); }, {"CATEGORIES", [&](Driver& list) {
                                                    list.click("Edit Category", {"EDITCATEGORY", edit});
                                                }});
        EXPECT_TRUE(dialogs.answers.empty());
        QStringList boxes = dialogs.takeBoxes();
        // The questions are already accounted for by the answers used up, so only messages are
        // left to compare.
        boxes.removeIf([](const QString& box) { return box.startsWith("Change Category Description"); });
        return boxes;
    }

    const QString root = dataLocation + "Attachments\\";
};

TEST(CategoryNames, AreReservedByTheirFirstEightCharacters)
{
    // Case and outer spaces do not count. "Secure  store" is cut to "Secure  " and so equals
    // SECURE, while "Secure store" below is cut to "Secure s" and is free.
    for (const QString name : {"INCOMING", "Incoming mail", "secure", "Secure  store", " Users"})
        EXPECT_TRUE(isReservedCategoryName(name)) << name.toStdString();
    for (const QString name : {"Secure store", "User", "Income", ""})
        EXPECT_FALSE(isReservedCategoryName(name)) << name.toStdString();
}

TEST_F(Categories, ARenameTakesAlongJobEnquiryAndIncomingFoldersWithAllThatTheyHold)
{
    // The job's folder exists before its documents do, so they go into this one, found by the
    // number at its start.
    files::makeFolder(root + "1234 New Office\\");
    addAttachment(addOutgoing({ofCategory}));
    addOutgoing({ofCategory, {kalin::JOBNO, "1234"}, {kalin::ENQNO, "9"}});
    addOutgoing({ofCategory, {kalin::ENQNO, "567"}});
    addIncoming({ofCategory});
    addAttachment(addIncoming({ofCategory, {kalin::JOBNO, "77"}}));
    makeFile(root + "1234 New Office\\Plans\\Sketches\\Roof.pdf");
    // A folder without files has to move too; moving file by file would leave it behind.
    files::makeFolder(root + "Plans\\Empty\\");
    // The target folder already exists here, so the rename has to merge into it and keep what it
    // holds.
    const QString present = makeFile(root + "INCOMING\\A_B\\ACME____\\Notes.txt");

    EXPECT_THAT(editTo("A/B", {Answer::Yes, Answer::Yes}), ElementsAre());
    EXPECT_EQ(description(), "A_B");
    expectEveryFileFound();
    EXPECT_TRUE(files::exists(root + "1234 New Office\\A_B\\Sketches\\Roof.pdf"));
    EXPECT_TRUE(files::folderExists(root + "A_B\\Empty\\"));
    EXPECT_TRUE(files::exists(present));
    for (const QString parent : {"", "1234 New Office\\", "E567\\", "INCOMING\\", "INCOMING\\77\\"})
        EXPECT_FALSE(files::folderExists(root + parent + "Plans\\")) << parent.toStdString();
    // A rename needs the database to itself; that another Project can enter shows that it has let
    // go again.
    EXPECT_TRUE(Project(dataLocation).enter());
}

TEST_F(Categories, ARenameLeavesWhatOthersKeepUnderTheSameName)
{
    // The name differs only in case, so both categories share one folder, and the job called Plans
    // below uses it as well. Only the documents of category 00 may leave it.
    addCategory("TWIN", "PLANS");
    const Document own = addOutgoing({ofCategory});
    addAttachment(addOutgoing({{kalin::CATEGORY, "TWIN"}}));
    addOutgoing({{kalin::JOBNO, "Plans"}});
    const QString formerFile = documentFile(project(), own).path;
    const QString linked = makeFile("C:\\Elsewhere\\Kept.txt");
    // A link inside the folder leads out of the project; what lies behind it must survive the
    // move.
    ASSERT_TRUE(QFile::link(home() + "/Elsewhere", home() + "/Projects/P1/Attachments/Plans/Link"));

    EXPECT_FALSE(renameTo("Sketches"));
    expectEveryFileFound();
    EXPECT_FALSE(files::exists(formerFile));
    EXPECT_TRUE(files::exists(linked));
}

TEST_F(Categories, OtherLetterCaseMovesNothingAndAnEmptyDescriptionGivesWayToTheCode)
{
    addOutgoing({ofCategory});
    for (const QString name : {"PLANS", "", "Plans"}) {
        EXPECT_FALSE(renameTo(name));
        EXPECT_EQ(description(), name);
        expectEveryFileFound();
    }
    // The loop ends on "Plans", so a folder left over from the empty description, or a second one
    // in other letter case, would show up here.
    EXPECT_THAT(files::list(root, "*", files::Entries::All), ElementsAre("Plans"));
}

TEST_F(Categories, AFileThatCannotMoveLeavesEverythingAsItWas)
{
    addOutgoing({ofCategory});
    const Document incoming = addIncoming({ofCategory});
    {
        // Held open only within this block, so that the next attempt can fail for no other reason
        // than the file in its way.
        const auto held = files::hold(documentFile(project(), incoming).path, files::Sharing::Shared);
        EXPECT_THAT(editTo("Sketches", {Answer::Yes, Answer::Yes}),
                    ElementsAre("System Problem: Unable to Move Folder:" + root + "INCOMING\\Plans\\\nTo:" + root +
                                "INCOMING\\Sketches\\"));
    }
    // The outgoing letter could have moved, but must not be parted from the incoming one that
    // could not.
    EXPECT_FALSE(files::folderExists(root + "Sketches\\"));

    // The outgoing letter would arrive under this very name, so the rename must give up and not
    // overwrite it.
    const QString namesake = makeFile(root + "Sketches\\ACME____\\00000001.DOC", "another letter");
    EXPECT_TRUE(renameTo("Sketches"));
    EXPECT_EQ(files::read(namesake), "another letter");
    EXPECT_EQ(description(), "Plans");
    expectEveryFileFound();
}

TEST_F(Categories, ANameThatWouldPassForAJobsFolderIsRefused)
{
    files::makeFolder(root + "1234 New Office\\");
    addOutgoing({{kalin::JOBNO, "1234"}});
    addOutgoing({ofCategory});

    // Job folders are recognised by their leading number, so "1234 Archive" could be taken for the
    // folder of job 1234.
    EXPECT_TRUE(renameTo("1234 Archive"));
    EXPECT_EQ(description(), "Plans");
    expectEveryFileFound();
}

TEST_F(Categories, ARenameCutOffAtAnyStepLosesNoFileAndCanBeRepeated)
{
    // Each round builds a new database, lets the rename be cut off at one step and then checks the
    // outcome. The tables are closed before the check so that it reads what was really stored.
    const Trial trial{.prepare =
                          [this] {
                              app.leaveProject();
                              createDatabase(dataLocation);
                              enter(dataLocation);
                              addCategory("00", "Plans");
                              addAttachment(addOutgoing({ofCategory}));
                              addIncoming({ofCategory, {kalin::JOBNO, "77"}});
                              project().closeTables();
                          },
                      .act = [this] { return !renameTo("Sketches"); },
                      .check =
                          [this](bool succeeded) {
                              project().closeTables();
                              expectEveryFileFound();
                              // A rename that was cut off must go through when repeated; after a
                              // success the second call is skipped.
                              EXPECT_TRUE(succeeded || !renameTo("Sketches"));
                              EXPECT_EQ(description(), "Sketches");
                              expectEveryFileFound();
                          }};
    for (const Fault fault : {Fault::Fail, Fault::Die})
        EXPECT_GT(tryEachStep(fault, trial), 5);
}

TEST_F(Categories, TheRefusalsOfARename)
{
    addCategory("TWIN", "Sketches");
    EXPECT_THAT(editTo("Plans", {}),
                ElementsAre("Error: Sorry - You must enter a different description if you want to change it."));
    EXPECT_THAT(editTo("users", {}),
                ElementsAre("Error: Sorry - Document Categories 'Incoming', 'Secure' & 'Users' are not allowed"));
    EXPECT_THAT(editTo("Sketches", {}), ElementsAre("Error: Sorry - Document Category Already exists"));
    // The second question answered with No ends the rename without a message.
    EXPECT_THAT(editTo("New", {Answer::Yes, Answer::No}), ElementsAre());
    {
        // The other process keeps the project open until the end of this block; the refusals after
        // it have other causes.
        const auto colleague = SecondProcess::keeping([] {
            auto project = std::make_unique<Project>(dataLocation);
            EXPECT_TRUE(project->enter());
            return project;
        });
        EXPECT_THAT(editTo("New", {Answer::Yes}),
                    ElementsAre("Problem: Unable to Gain Exclusive Access to Corvanelle database\n"
                                "It is Probably being used by someone else.\n\nTry again later."));
    }
    addIncoming({ofCategory, {kalrecd::DOCPUBLIC, false}});
    // One answer is enough, because the refusal comes before the second question is asked.
    EXPECT_THAT(editTo("New", {Answer::Yes}),
                ElementsAre("Problem: Sorry, Private and/or Secure Documents Exist for this Category.\n"
                            "Unable to change Category Description"));
    EXPECT_EQ(description(), "Plans");
}

TEST_F(Categories, AddsWithASafeDescriptionAndDeletesOnlyWhatNoDocumentUses)
{
    setNotesByRef(project(), parameter::linkedRegister, "C:\\Tarvolis\\");
    addIncoming({ofCategory});
    // The document is removed again at once: a deleted record must not count as a use of 00A when
    // that category is deleted below.
    project().kalin().remove(addOutgoing({{kalin::CATEGORY, "00A"}}).row);

    const auto add = [this](Driver& dialog) {
        // The dialog opens with the values of the current category, so saving them unchanged meets
        // its own code.
        dialog.click("Save");
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Sorry - Document Category Already exists"));
        dialog.type("Document Category", "00a");
        dialog.type("Description", "..\\Up");
        dialog.click("Save");
    };
    const auto browse = [&](Driver& list) {
        EXPECT_FALSE(list.isShown("Edit Category"));
        list.click("Add Category", {"ADDCATEGORY", add});
        // Two dots and a backslash become three underscores, so the description cannot lead out of
        // the folder.
        EXPECT_EQ(list.grid().current("Description"), "___Up");

        // The first deletion takes the new category, which is current after the adding; the second
        // then meets 00, which the incoming document still uses.
        dialogs.answers = {Answer::Yes, Answer::Yes};
        list.click("Delete Category");
        list.click("Delete Category");
        EXPECT_THAT(dialogs.takeTexts(),
                    ElementsAre("Are You Sure", "Document Category Deleted", "Are You Sure",
                                "Unable to delete - Incoming Documents have been assigned to this category"));
        EXPECT_EQ(list.grid().current("Category"), "00");
    };
    drive([this] { showCategories(app); }, {"CATEGORIES", browse});
}

} // namespace
} // namespace corvanelle::test
