#include "library/filing.h"
#include "library/relocation.h"
#include "platform/base/error.h"
#include "platform/files/paths.h"
#include "registeroffice.h"
#include "support/faults.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

using Viewing = RegisterOffice;

// Three views open the same path, since a copy has no file of its own and opens that of its
// original. The protection is checked after each, so the order of the views matters.
TEST_F(Viewing, TheHubProtectsTheFileFromAllButItsOwners)
{
    const Document letter = addOutgoing({{kalin::MADEBY, "BOB"}});
    const QString file = documentFile(project(), letter).path;

    // ANN owns the copy but BOB owns the original, and it is the original's owner who counts: the
    // file stays read-only for her.
    viewDocument(app, addCopy(letter, {{kalin::MADEBY, "ANN"}}).key(), Caller::Hub);
    EXPECT_TRUE(files::isReadOnly(file));
    logIn("BOB");
    // Ownership alone does not lift the protection. BOB gets a writable file from the hub, but not
    // from a result list.
    viewDocument(app, letter.key(), Caller::ResultList);
    EXPECT_TRUE(files::isReadOnly(file));
    viewDocument(app, letter.key(), Caller::Hub);
    EXPECT_FALSE(files::isReadOnly(file));
    EXPECT_EQ(desktop.opened, QStringList(3, file));
}

// The clock moves on a day before each view, so the date tells which view left the stamp. The
// third view is on 8 March 2024; the fourth, on 9 March, must leave that date standing.
TEST_F(Viewing, OnlyAnIncomingDocumentThatOpenedIsStampedAndOnlyOnce)
{
    const Document letter = addOutgoing();
    const Document received = addIncoming({{kalrecd::DOCPUBLIC, false}});
    distribute(letter, "ANN");
    distribute(received, "ANN");
    const auto viewAndStamp = [&](const Document& document) {
        clock.time = clock.time.addDays(1);
        viewDocument(app, document.key(), Caller::Hub);
        // The row is read again after the view and is the one for ANN, who is logged in. A null
        // date means not stamped.
        return recipientRow(project(), document.key(), "ANN")[kalis::READ_DOC];
    };

    EXPECT_EQ(viewAndStamp(letter), QDate());
    // With the desktop failing, the document does not open and the recipient must not count as
    // having read it.
    desktop.works = false;
    EXPECT_EQ(viewAndStamp(received), QDate());
    desktop.works = true;
    EXPECT_EQ(viewAndStamp(received), QDate(2024, 3, 8));
    EXPECT_EQ(viewAndStamp(received), QDate(2024, 3, 8));
}

TEST_F(Viewing, NothingOpensOnWhatHasBecomePrivateOrGone)
{
    const Document letter = addOutgoing();
    const DocumentKey copy = addCopy(letter).key();
    // The table is changed directly after the copy was made. Three of the calls below go through
    // the copy's key, so they are refused only if the original's present row is looked up.
    project().kalin().update(letter.row, {{kalin::DOCPUBLIC, false}});

    viewDocument(app, copy, Caller::Hub);
    showDocumentAttachments(app, copy, Caller::ResultList);
    copyDocumentTo(app, copy);
    editDocument(app, letter.key(), Caller::ResultList);
    EXPECT_EQ(dialogs.takeTexts(), QStringList(4, "Sorry - This document is private."));

    // Without its original the copy can still be found but leads nowhere, which gives a different
    // message from a key whose own row is gone.
    project().kalin().remove(letter.row);
    viewDocument(app, copy, Caller::Hub);
    viewDocument(app, letter.key(), Caller::Hub);
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("Sorry, unable to locate Original Document No:00000001", documentGone));
    EXPECT_THAT(desktop.opened, IsEmpty());
}

class Removal : public RegisterOffice {
protected:
    Removal() { logIn("ADMIN"); }

    // Returns what removeDocument returned, after checking that true goes with a row that is gone
    // and false with one still there. Answers left in the queue fail the test, so the list passed
    // in also states how many questions must at least be asked.
    bool remove(const Document& document, const std::deque<Answer>& answers, Caller caller = Caller::Hub)
    {
        dialogs.answers = answers;
        const bool removed = removeDocument(app, document.key(), caller);
        EXPECT_EQ(removed, !reread(project(), document));
        EXPECT_THAT(dialogs.answers, IsEmpty());
        return removed;
    }

    // Members are initialised after the base constructor and before the body of Removal(), so this
    // letter is recorded while ANN is logged in, not ADMIN. The path below is derived from it and
    // must stay declared after it.
    const Document letter = addOutgoing();
    const QString file = documentFile(project(), letter).path;
};

TEST_F(Removal, TheFilesGoBackUnderFreeNamesAndTheRowsGo)
{
    const Document received = addIncoming();
    for (const Document& document : {letter, received}) {
        addAttachment(document);
        distribute(document, "BOB");
    }
    // A read-only file must still be movable, and must arrive writable.
    files::setReadOnly(file, true);
    // With the plain name and (2) taken, the letter gets (1), the lowest free suffix. The
    // attachment's own name is taken too, so it becomes 00000001(Att 00000001)(1).PDF.
    for (const char* taken : {"00000001.DOC", "00000001(2).DOC", "00000001(Att 00000001).PDF"})
        makeFile(incoming + taken, "there before");

    EXPECT_TRUE(remove(letter, {Answer::Yes}));

    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Delete Document No. [00000001]",
                                                 "Document moved to :\n[" + incoming + "00000001(1).DOC]"));
    EXPECT_EQ(files::read(incoming + "00000001(Att 00000001)(1).PDF"), "00000001(Att 00000001).PDF");
    EXPECT_FALSE(files::isReadOnly(incoming + "00000001(1).DOC"));
    EXPECT_THAT(files::list(getDocumentLocation(project(), letter)), IsEmpty());
    // Both documents had a row in each of these tables. Just one may remain in each, that of the
    // incoming document.
    EXPECT_THAT(column(project().kalis().rows(), kalis::COMPREF), ElementsAre(""));
    EXPECT_THAT(column(project().kalatt().rows(), kalatt::COMPREF), ElementsAre(""));
}

TEST_F(Removal, ALetterStaysWhileItHasCopies)
{
    Document copy;
    // Makes the copy while the question is on screen, so the Yes comes too late and the copies
    // have to be looked up again after it. The conditional keeps later messages from adding a
    // second copy.
    dialogs.whileShown = [&](const Message&) { copy = copy ? copy : addCopy(letter); };
    EXPECT_FALSE(remove(letter, {Answer::Yes}));
    EXPECT_FALSE(remove(letter, {}));
    EXPECT_EQ(dialogs.last().text, "Unable to delete - copied to:\n" + getCopiesTo(project(), letter.number()));

    EXPECT_TRUE(remove(copy, {Answer::Yes}));
    // The file belongs to the letter, so deleting a copy must leave it alone.
    EXPECT_TRUE(files::exists(file));
    // The letter has no copies any more, so this refusal is due to who is logged in.
    logIn("ANN");
    EXPECT_FALSE(remove(letter, {}));
}

// The refusals come first because they leave the row for the next attempt; the run with two Yes
// answers ends it.
TEST_F(Removal, AMissingFileNeedsAFurtherYes)
{
    files::erase(file);
    EXPECT_FALSE(remove(letter, {Answer::No}));
    EXPECT_FALSE(remove(letter, {Answer::Yes, Answer::No}));
    EXPECT_TRUE(remove(letter, {Answer::Yes, Answer::Yes}));
}

// No Yes is queued in either case: a missing file refuses the removal outright, and a present one
// lets it through.
TEST_F(Removal, TheIncomingResultListAsksNothing)
{
    const Document missing = addIncoming();
    files::erase(documentFile(project(), missing).path);
    EXPECT_FALSE(remove(missing, {}, Caller::ResultList));
    EXPECT_TRUE(remove(addIncoming(), {}, Caller::ResultList));
}

TEST_F(Removal, AFileThatCannotGoBackStaysInTheStore)
{
    // A file stands where the folder should be, so nothing can be moved there. The row goes all
    // the same and the message names the path where the file was left. The fixture's own incoming
    // member keeps the earlier folder.
    app.workstation.ini.incoming = makeFile("C:\\Blocked") + '\\';

    EXPECT_TRUE(remove(letter, {Answer::Yes}));
    EXPECT_EQ(dialogs.takeBoxes().last(), "Document Not Moved: Unable to move :\n[" + file + "]");
    EXPECT_TRUE(files::exists(file));
}

// Another workstation files an attachment to the document, or moves it, after the removal has listed its files and
// before it removes the rows: the removal takes back what it handed out, and every row keeps its file.
TEST_F(Removal, AChangeByAnotherWorkstationMeanwhileStopsIt)
{
    addAttachment(letter);
    Desk& other = secondDesk();
    const QString scan = makeFile("C:\\Scans\\scan.pdf");
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"an attachment filed",
         [&] {
             EXPECT_TRUE(fileAttachment(other.project(), letter.key(), {scan, Intake::Source::Erase}, {}).row);
         }},
        {"the document moved",
         [&] {
             EXPECT_TRUE(relocate(other.project(), reread(other.project(), letter), {{kalin::DOCPUBLIC, false}}).saved);
         }},
    };
    for (const auto& [change, meanwhile] : changes) {
        SCOPED_TRACE(change);
        // Runs the change when the removal reaches the incoming folder. It lives for one round, so
        // each change gets a hook of its own.
        const BeforeStep handingOut(files::hostPath(incoming).toStdString(), meanwhile);

        EXPECT_FALSE(remove(letter, {Answer::Yes}));

        // Without this the test could pass although the change never happened.
        EXPECT_TRUE(handingOut.ran());
        EXPECT_EQ(dialogs.last().text, "Unable to delete - Document No. [00000001] or its attachments were changed by "
                                       "another user meanwhile.\nNothing was deleted.");
        EXPECT_THAT(files::list(incoming), IsEmpty());
        // The move altered the row, and folder and file names follow from the row, so the old
        // letter would point to the wrong place.
        const Document now = reread(project(), letter);
        QStringList names{documentName(now.row).text()};
        for (const Row& attachment : attachmentsOf(project(), letter.key()))
            names << attachmentName(attachment).text();
        EXPECT_THAT(files::list(getDocumentLocation(project(), now)), UnorderedElementsAreArray(names));
    }
    // One attachment from the start and one filed in the first round; the second round only moves
    // the document.
    EXPECT_EQ(attachmentsOf(project(), letter.key()).toVector().size(), 2);
}

TEST_F(Removal, AViewOnlyDatabaseHandsNothingOut)
{
    project().setViewOnly();
    dialogs.answers = {Answer::Yes};

    // The error leaves removeDocument itself, and the incoming folder must be empty by then
    // although the answer was Yes.
    EXPECT_THROW(removeDocument(app, letter.key(), Caller::Hub), Error);
    EXPECT_THAT(files::list(incoming), IsEmpty());
}

} // namespace
} // namespace corvanelle::test
