/*
 * Drives the edit forms that open from a result list and compares the stored rows, the files and
 * the message boxes with what the user should be left with. A Visit pairs the name of an expected
 * form with the script to run while it is open, so nested scripts mirror nested forms: search,
 * list, edit form. The tests change rows or files behind an open list, save, and then read the row
 * again, because their own Document still holds the values from before.
 */
#include "library/storedfiles.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "search/searchforms.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

const QString missingWarning = "Problem: The underlying document cannot be found, it may not be available to you or it "
                               "may be missing.\nCHECK WITH DOCUMENT ORIGINATOR BEFORE CONTINUING";

// The edit forms of the result lists, reached as a user reaches them.
class ResultEdits : public Office {
protected:
    ResultEdits()
    {
        addCategory("GEN", "General");
        addCategory("NEW", "New Matters");
    }

    // Clicks Search with no criteria typed and runs the script on the list that opens. Each
    // direction has its own pair of form names, so both names are chosen from it.
    void inResults(Direction direction, const Script& script)
    {
        const bool outgoing = direction == Direction::Outgoing;
        const Visit list{outgoing ? "RESULTS" : "RESULTSINCOMING", script};
        drive([&] { showSearch(app, direction, {}); },
              {outgoing ? "SEARCH" : "SEARCHINCOMING", [&](Driver& search) { search.click("Search", list); }});
    }

    static Visit editing(Direction direction, const Script& script)
    {
        return {direction == Direction::Outgoing ? "RESUDOCUMENT" : "RESUINCOMING", script};
    }

    // Types the category in small letters, while the tests expect NEW in the row. Save may be
    // refused here; the form then stays open and the caller can correct something and save again.
    static Script recategorise()
    {
        return [](Driver& form) {
            form.type("Category", "new");
            form.click("Save");
        };
    }
};

TEST_F(ResultEdits, OpenOnTheStoredRowAndShowTheSavedOneInTheList)
{
    const Document letter = addOutgoing();
    const Document copy = addCopy(letter);
    const QString file = documentFile(project(), letter).path;

    inResults(Direction::Outgoing, [&](Driver& list) {
        // The list has already read its rows, so it goes on showing Title 1 while the form must
        // show the new title.
        project().kalin().update(letter.row, {{kalin::DOCTITLE, "Retitled elsewhere"}});
        list.grid().select("Ref. No.", letter.number());
        list.click("Edit Document Details", editing(Direction::Outgoing, [](Driver& form) {
                       EXPECT_EQ(form.text("Title/Subject"), "Retitled elsewhere");
                       EXPECT_FALSE(form.isShown("Copy of"));
                       form.type("Their Ref.", "not kept");
                       form.press(Qt::Key_Escape);
                   }));
        // Escape stores nothing and does not refresh the list's row either, so the old title is
        // still there.
        EXPECT_EQ(list.grid().current("Title"), "Title 1");
        EXPECT_EQ(reread(project(), letter)[kalin::OTHREF], letter[kalin::OTHREF]);

        list.grid().select("Ref. No.", copy.number());
        list.click("Edit Document Details", editing(Direction::Outgoing, [](Driver& form) {
                       EXPECT_EQ(form.text("Copy of"), "00000001");
                       recategorise()(form);
                   }));
        EXPECT_EQ(list.grid().current("Category"), "NEW");

        // Removed from another desk while this list still shows the row, so the selection below
        // succeeds and only the edit is refused.
        secondDesk().project().kalin().remove(letter.row);
        list.grid().select("Ref. No.", letter.number());
        list.click("Edit Document Details"); // no form opens on it
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(documentGone));
    });

    EXPECT_EQ(reread(project(), copy)[kalin::CATEGORY], "NEW");
    // Moving the copy to NEW must leave the original's file at its path, and so must the removal
    // of the original's row.
    EXPECT_TRUE(files::exists(file));
}

TEST_F(ResultEdits, AnIncomingDocumentMovesWithItsAttachmentsBelowIncoming)
{
    const Document received = addIncoming();
    const Row attachment = addAttachment(received);
    const QString before = documentFile(project(), received).path;
    const QString after = QString(before).replace(R"(\General\)", R"(\New Matters\)");
    // Dropping the last character, the separator, turns the folder's path into a plain file name,
    // so the folder cannot be made while this file exists.
    const QString blocker = makeFile(files::folderOf(after).chopped(1)); // a file where the new folder would be

    inResults(Direction::Incoming, [&](Driver& list) {
        list.click("*Attachments...", {"DOCATTS"});
        list.click("Edit Document Details", editing(Direction::Incoming, [&](Driver& form) {
                       EXPECT_TRUE(form.isShown("Pick Enquiry") && form.isShown("Pick Job"));
                       form.click("Pick Enquiry"); // no register: nothing opens
                       form.type("Date", "");
                       // An empty date is refused before anything is stored, and the cursor
                       // returns to the box to be filled.
                       form.click("Save");
                       EXPECT_EQ(form.focused(), "Date");
                       form.type("Date", "01022024");
                       recategorise()(form);
                       // The blocked move must hold back the whole save: the new date is not
                       // stored although only the category needs the move.
                       EXPECT_EQ(reread(project(), received)[kalrecd::DATERECD], received[kalrecd::DATERECD]);
                       files::erase(blocker);
                       // The form still holds the typed date and category, so the same save
                       // succeeds once the blocker is gone.
                       form.click("Save");
                   }));
        EXPECT_EQ(list.grid().current("Category"), "NEW");
    });

    EXPECT_THAT(dialogs.takeBoxes(),
                ElementsAre("Problem: You must complete the Date Raised", "System Problem: Unable to Move Document."));
    // The path is worked out from the row, so the saved row is needed to find the file in its new
    // folder.
    const Document saved = reread(project(), received);
    EXPECT_EQ(documentFile(project(), saved).path, after);
    EXPECT_TRUE(documentFile(project(), saved).exists && attThere(project(), attachment));
    EXPECT_FALSE(files::exists(before));
}

TEST_F(ResultEdits, AMissingDocumentKeepsItsFolderButTakesOtherChanges)
{
    const Document lost = addOutgoing();
    addCopy(lost); // never listed
    files::erase(documentFile(project(), lost).path);

    drive([this] { showMissingDocs(app); },
          {"MISSINGDOCS", [](Driver& check) {
               check.click("Search", {"LOSTDOCS", [](Driver& list) {
                                          const Visit edit = editing(Direction::Outgoing, [](Driver& form) {
                                              form.type("Keyword 2", "slates");
                                              form.type("Title/Subject", "Lost letter");
                                              recategorise()(form);
                                              // With no file to move, the change to NEW is refused
                                              // with the warning. Going back to GEN lets the title
                                              // and the keyword through.
                                              EXPECT_TRUE(form.isOpen());
                                              form.type("Category", "gen");
                                              form.click("Save");
                                          });
                                          list.click("Edit Document Details", edit);
                                          EXPECT_THAT(list.grid().column("Title"), ElementsAre("Lost letter"));
                                      }});
           }});

    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre(missingWarning));
    const Document saved = reread(project(), lost);
    // Joined to check two columns at once: the category is unchanged and the keyword is stored in
    // capitals.
    EXPECT_EQ(saved[kalin::CATEGORY] + saved[kalin::KEYWORD2], "GENSLATES");
}

} // namespace
} // namespace corvanelle::test
