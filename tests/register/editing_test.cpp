/*
 * Edits registered letters and received documents and checks what a save does to the row, the main
 * file and the attachments. Scripts go through edit, which opens the form for the given caller and
 * hands back the saved document; one that tests false means the save was refused. The folder on
 * disk follows the company, job, category and secrecy of the document, so changing one of these
 * also moves files. What is allowed depends on the caller, the direction and the user's rights,
 * and the tests vary these.
 */
#include "distribution/distributionforms.h"
#include "registeroffice.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString missingWarning = "The underlying document cannot be found, it may not be available to you or it may be "
                               "missing.\nCHECK WITH DOCUMENT ORIGINATOR BEFORE CONTINUING";

class Editing : public RegisterOffice {
protected:
    Document edit(const Document& document, Caller caller, const Script& script)
    {
        // The form's name is put together from both choices: an outgoing letter from the Hub gives
        // EDITDOCUMENT, a received one from the result list RESUINCOMING.
        const QString name = QString(caller == Caller::Hub ? "EDIT" : "RESU") +
                             (document.direction == Direction::Outgoing ? "DOCUMENT" : "INCOMING");
        Document saved;
        drive([&] { saved = editDocument(app, document.key(), caller); }, {name, script});
        return saved;
    }

    Document recategorise(const Document& document, Caller caller = Caller::Hub)
    {
        // The category is part of the folder path, so this edit calls for a file move and not just
        // a changed row.
        return edit(document, caller, [](Driver& form) {
            form.type("Category", "NEW");
            form.click("Save");
        });
    }
};

TEST_F(Editing, AChangeOfCompanyMovesTheFilesAndLeavesTheReference)
{
    // The title of 120 characters must come through the form uncut, though it is never touched
    // there.
    const Document letter = addOutgoing({{kalin::MADEBY, "ANN"}, {kalin::DOCTITLE, QString(120, 'x')}});
    const Row attachment = addAttachment(letter);

    const Document saved = edit(letter, Caller::Hub, [&](Driver& form) {
        EXPECT_EQ(form.focused(), "Title/Subject");
        form.type("Contact", "");
        form.click("Save");
        form.type("Contact", "smith");
        form.type("Company", "other");
        form.type("Job No.", "ab12");
        // Another change reaches the row while the form is open. The save must leave COMMENTS
        // alone, since the form did not alter it.
        project().kalin().update(letter.row, {{kalin::COMMENTS, "from elsewhere"}});
        form.click("Save");
    });

    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("You must complete the Name of the Recipient"));
    // The job number is put in capitals and the company code filled with underscores to eight
    // characters: OTHER gains three.
    EXPECT_EQ(documentFile(project(), saved).path, root + R"(AB12\General\OTHER___\00000001.DOC)");
    EXPECT_EQ(contentOf(saved), "00000001.DOC");
    EXPECT_TRUE(attThere(project(), attachment));
    EXPECT_EQ(saved.contact(), "SMITH");
    EXPECT_EQ(saved[kalin::DEPT], "QS");
    // The reference stays as it was even though company and job have changed.
    for (const TextField& kept : {kalin::DOCREF, kalin::DOCTITLE, kalin::ENTEREDBY, kalin::KEYWORD1})
        EXPECT_EQ(saved[kept], letter[kept]);
    EXPECT_EQ(saved[kalin::COMMENTS], "from elsewhere");
}

TEST_F(Editing, OnlyOwnersChangeTheCorrespondentAndOnlyFromTheHub)
{
    const auto enabled = [&](const Document& document, Caller caller) {
        // Starts with all five boxes and drops the disabled ones, so what remains is the list of
        // boxes the user may change, in this order.
        QStringList boxes{"Company", "Contact", "Document Type", "Originator", "Addressee"};
        edit(document, caller,
             [&](Driver& form) { boxes.removeIf([&](const QString& box) { return !form.isEnabled(box); }); });
        return boxes;
    };
    const Document own = addIncoming({{kalrecd::NAMEREF, "ANN"}});

    // For a received document NAMEREF makes ANN the owner; her code in MADEBY does not. Having
    // entered a private letter opens Contact alone.
    EXPECT_THAT(enabled(own, Caller::Hub), ElementsAre("Company", "Contact"));
    EXPECT_THAT(enabled(own, Caller::ResultList), IsEmpty());
    EXPECT_THAT(enabled(addIncoming({{kalrecd::MADEBY, "ANN"}}), Caller::Hub), IsEmpty());
    EXPECT_THAT(enabled(addOutgoing({{kalin::ENTEREDBY, "ANN"}, {kalin::DOCPUBLIC, false}}), Caller::Hub),
                ElementsAre("Contact"));
}

TEST_F(Editing, FromAListKeywordsAreNotOfferedAndNumbersAreAligned)
{
    const Document saved = edit(addOutgoing(), Caller::ResultList, [](Driver& form) {
        form.type("Keyword 2", "unheard");
        form.type("Enquiry No.", "e12");
        form.click("Save");
    });

    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    // Numbers are aligned to the right in ten places: E12 gets seven blanks in front.
    EXPECT_EQ(saved[kalin::ENQNO], "       E12");
    EXPECT_EQ(saved[kalin::KEYWORD2], "UNHEARD");
}

TEST_F(Editing, AMissingFileStopsAllButASuperuserWithALetterInTheHub)
{
    const Document letter = addOutgoing();
    const Document received = addIncoming();
    const Row attachment = addAttachment(letter);
    files::erase(documentFile(project(), letter).path);
    files::erase(documentFile(project(), received).path);

    // With the letter's file gone, a save without changes and a new category for a mere copy still
    // succeed.
    EXPECT_TRUE(edit(letter, Caller::Hub, [](Driver& form) { form.click("Save"); }));
    EXPECT_TRUE(recategorise(addCopy(letter)));
    // From here on the category of the document itself changes. ANN is refused, and so is ADMIN
    // for the received document and from the result list; the letter edited by ADMIN in the Hub
    // goes through.
    EXPECT_FALSE(recategorise(letter));
    logIn("ADMIN");
    EXPECT_FALSE(recategorise(received));
    EXPECT_FALSE(recategorise(letter, Caller::ResultList));
    EXPECT_TRUE(recategorise(letter));

    EXPECT_EQ(dialogs.takeTexts(), QStringList(4, missingWarning) << "Unable to Move Document.");
    EXPECT_TRUE(attThere(project(), attachment));
}

TEST_F(Editing, AFailedMoveWritesNothingAndKeepsTheFormOpen)
{
    const Document letter = addOutgoing();
    // A plain file named NEW stands where the category's folder has to be made, so the move must
    // fail.
    makeFile(root + "NEW");

    edit(letter, Caller::Hub, [](Driver& form) {
        form.type("Title/Subject", "Changed");
        form.type("Category", "NEW");
        form.click("Save");
        EXPECT_TRUE(form.isOpen());
    });

    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("System Problem: Unable to Move Document."));
    // The new title was valid in itself, but it must not be stored when the move fails.
    EXPECT_EQ(reread(project(), letter)[kalin::DOCTITLE], "Title 1");
}

TEST_F(Editing, ASecureDocumentStaysSoForAUserWithoutThatRight)
{
    app.user.allowSecure = false;
    const Document letter = addOutgoing({{kalin::MADEBY, "ANN"}, {kalin::DOCPUBLIC, false}, {kalin::DOCHIDDEN, true}});

    const Document saved = edit(letter, Caller::Hub, [](Driver& form) {
        // The click on Public must not expose the document: it stays hidden and not public after
        // the save.
        form.click("Public");
        form.click("Save");
    });

    EXPECT_TRUE(saved[kalin::DOCHIDDEN]);
    EXPECT_FALSE(saved[kalin::DOCPUBLIC]);
}

TEST_F(Editing, APrivateOrSecureReceivedFileOpensWhereverAnEditTakesIt)
{
    const Document received =
        addIncoming({{kalrecd::NAMEREF, "ANN"}, {kalrecd::DOCPUBLIC, false}, {kalrecd::ATTEXT, "DOC"}});
    // Remembered before any edit, so the end of the test can show that the attachment has left its
    // first place.
    const QString attachment = attachmentFile(project(), received, addAttachment(received)).path;
    const QString file = documentFile(project(), received).path;
    // The row says DOC while the file on disk now ends in DOCX. Viewing and moving must both cope
    // with that difference.
    ASSERT_TRUE(files::move(file, file + 'X'));
    distribute(received, "ANN");

    const Visit viewAttachment{"DOCATTS", [](Driver& list) { list.click("View Attachment"); }};
    const Script viewBoth = [&](Driver& list) {
        // The two lists label this button differently, so the script presses whichever is shown.
        list.click(list.isShown("View Document") ? "View Document" : "View Document(s)");
        list.click("*Attachments...", viewAttachment);
    };
    const auto expectOpensIn = [&](const QString& folder) {
        desktop.opened.clear();
        for (const Caller caller : {Caller::Hub, Caller::ResultList}) {
            viewDocument(app, received.key(), caller);
            drive([&] { showDocumentAttachments(app, received.key(), caller); }, viewAttachment);
        }
        drive([&] { showDistributedToMe(app, Direction::Incoming); }, {"INCOMINGDOCS", viewBoth});
        drive([&] { showAwaitingDist(app); }, {"AWAITINGDIST", viewBoth});

        const QString attached = root + folder + "00000001(Att 00000001).PDF";
        const QStringList inPlace{root + folder + "00000001.DOCX", attached};
        // From the two distribution lists the main document opens as a copy in the temporary
        // folder, but its attachment opens in place. Eight files are expected in all, two for each
        // of the four ways in.
        const QStringList asCopy{app.workstation.tempDir + "00000001.DOCX", attached};
        EXPECT_EQ(desktop.opened, inPlace + inPlace + asCopy + asCopy);
    };

    expectOpensIn(R"(Users\ANN_____\INCOMING\General\ACME____\)");
    edit(received, Caller::Hub, [](Driver& form) {
        // A received document may be saved without a contact, whereas a letter is refused.
        form.type("Contact", "");
        form.click("Secure");
        form.click("Save");
    });
    expectOpensIn(R"(Secure\ANN_____\INCOMING\General\ACME____\)");
    // received still holds the row as first added. That is enough, because edit looks the document
    // up by its key.
    recategorise(received, Caller::ResultList);
    expectOpensIn(R"(Secure\ANN_____\INCOMING\NEW\ACME____\)");
    EXPECT_FALSE(files::exists(attachment));
}

} // namespace
} // namespace corvanelle::test
