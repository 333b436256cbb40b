/*
 * Exercises the editor of a document's distribution: who may do what in it, the default
 * distribution it offers, and how recipients and texts are stored or purged. A test adds a
 * document, logs a user in where that matters and runs a script in the form. The results are
 * mostly checked in the stored rows afterwards, because some effects come about when the form is
 * left. A second desk plays another user who writes to the same rows meanwhile.
 */
#include "distributing.h"
#include "distribution/distributionforms.h"
#include "distribution/editor.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const QString notes = "Document Comments / Notes :";
const QString remarks = "Comments/Remarks";
const QString question = "No Existing Distribution: Do you want to use the 'Default Distribution' as a basis";

class Editors : public Office {
protected:
    Editors()
    {
        // The default distribution is built from these marks: ANN gets a row without a reason, BOB
        // one for action, CAT one for information and DAN none. ANN's bare row is purged when the
        // editor closes.
        addUser("ANN", {{kalusr::STD_DIST, true}});
        addUser("BOB", {{kalusr::STD_ACTN, true}});
        addUser("CAT", {{kalusr::STD_COPY, true}});
        addUser("DAN");
    }

    void edit(const Document& document, const Script& script = {})
    {
        const bool incoming = document.direction == Direction::Incoming;
        drive([&] { showDistribution(app, document.key()); }, {incoming ? "INCOMINGDIST" : "DOCUMENTDIST", script});
    }
};

// What the user can do while the first row is current.
QString powersIn(Driver& form)
{
    const auto writable = [&](const QString& box) { return form.isEnabled(box) && !form.isReadOnly(box); };
    QStringList powers;
    const auto note = [&](const char* power, bool held) { held ? powers << power : powers; };
    note("reads", !form.text(notes).isEmpty() || !form.text(remarks).isEmpty());
    note("notes", writable(notes));
    note("adds", form.isShown("Add Recipient"));
    note("deletes", form.isShown("Delete Recipient"));
    note("reasons", form.grid().colour(0, "Action") == colour::cyan);
    // The caption names the current recipient and changes with his mark, so this finds the box
    // just while ANN's row is current and not dealt with.
    note("marks", form.isEnabled("ANN has Not 'Dealt With' this"));
    note("remarks", writable(remarks));
    return powers.join(' ');
}

TEST_F(Editors, WhatAUserMayDoWithAPrivateDocumentDependsOnHisPart)
{
    const Document document = addIncoming({{kalrecd::NAMEREF, "OWNER"},
                                           {kalrecd::ENTEREDBY, "ENTERER"},
                                           {kalrecd::DOCPUBLIC, false},
                                           {kalrecd::COMMENTS, "A claim"}});
    distribute(app, document.key(), "ANN", {{kalis::COMMENTS, "Too dear"}});
    distribute(app, document.key(), "BOB");

    // The powers stand in the order in which powersIn() notes them, joined by spaces. JONES, who
    // has no part in the document, has the empty string.
    struct Case {
        const char* user;
        const char* inEditor;
        const char* inView;
    };
    for (const Case& each : {
             Case{"ADMIN", "reads notes adds deletes reasons marks remarks", "reads adds"},
             Case{"OWNER", "reads notes adds deletes reasons", "reads notes adds"},
             Case{"ENTERER", "reads notes adds deletes reasons", "reads adds"},
             Case{"ANN", "reads adds marks remarks", "reads adds marks remarks"},
             Case{"BOB", "reads adds", "reads adds"},
             Case{"JONES", "", ""},
         }) {
        SCOPED_TRACE(each.user);
        logIn(each.user);
        edit(document, [&](Driver& form) { EXPECT_EQ(powersIn(form), each.inEditor); });
        drive([&] { showRecipientsView(app, document); },
              {"DISTRIBUTION", [&](Driver& form) { EXPECT_EQ(powersIn(form), each.inView); }});
    }
    // Opening and leaving the forms as all these users has not altered the notes.
    EXPECT_EQ(findDocument(project(), document.key())[kalrecd::COMMENTS], "A claim");
    EXPECT_TRUE(isReviewed(project(), document));
}

TEST_F(Editors, LeavingPurgesWhatIsEmptyAsItIsStoredThen)
{
    const Document document = addOutgoing();
    const auto shape = [&](Driver& form) {
        EXPECT_THAT(form.grid().column("Recipient"), ElementsAre("ANN", "BOB", "CAT"));
        form.grid().select("Recipient", "BOB");
        // Info replaces the action mark that BOB began with. The second click on Info clears that
        // as well and leaves his row without a reason.
        form.grid().click("Info");
        EXPECT_THAT(recipientsOf(project(), document), Contains("BOB info"));
        form.grid().click("Info");
        form.grid().select("Recipient", "CAT");
        form.grid().click("Action");
        // BOB reads the document at another desk after the form has loaded his row. The purge must
        // therefore look at the row as stored: the read stamp keeps it, while ANN's empty row
        // goes.
        stampFirstRead(secondDesk("BOB").app, document.key());
        form.press(Qt::Key_Escape);
    };
    drive([&] { distributeNewDocument(app, document); }, {"DOCUMENTDIST", shape});

    EXPECT_THAT(recipientsOf(project(), document), ElementsAre("BOB read", "CAT action"));
}

TEST_F(Editors, TheDefaultDistributionIsOfferedToTheOwnerAndTheEntererAndTakingItIsTheOwnersReview)
{
    addUser("ENT");
    struct Case {
        const char* user;
        bool offered;
        bool reviewed;
    };
    for (const Direction direction : {Direction::Outgoing, Direction::Incoming}) {
        const DirectionTraits& traits = traitsOf(direction);
        // ENT may accept the default distribution and so give the document recipients, yet that
        // does not count as a review; the same answer from DAN, the owner, does.
        for (const Case& each : {Case{"ADMIN", false, false}, Case{"BOB", false, false}, Case{"DAN", true, true},
                                 Case{"ENT", true, false}}) {
            SCOPED_TRACE(each.user);
            const Values parts{{traits.owner, "DAN"}, {kalin::ENTEREDBY, "ENT"}};
            const Document document = direction == Direction::Outgoing ? addOutgoing(parts) : addIncoming(parts);
            logIn(each.user);
            dialogs.answers = {Answer::Yes};
            edit(document);
            EXPECT_EQ(dialogs.takeBoxes(), each.offered ? QStringList{question} : QStringList());
            EXPECT_EQ(recipientsOf(project(), document).isEmpty(), !each.offered);
            EXPECT_EQ(isReviewed(project(), document), each.reviewed);

            // Once it has recipients, whoever opens its distribution has reviewed it.
            if (!each.offered)
                distribute(app, document.key(), "CAT");
            logIn("BOB");
            edit(document);
            EXPECT_TRUE(isReviewed(project(), document));
            // The next document is to be added by ADMIN, not by BOB.
            logIn("ADMIN");
        }
    }
}

TEST_F(Editors, TheDefaultDistributionIsOfferedForTheOriginal)
{
    const Document original = addOutgoing({{kalin::MADEBY, "DAN"}});
    const Document copy = addCopy(original);
    logIn("BOB");
    edit(copy);
    EXPECT_THAT(dialogs.takeBoxes(), IsEmpty());

    logIn("DAN");
    // DAN made the original, so he gets the offer on opening its copy. After No the editor is
    // empty, and "Delete Recipient" does nothing there, not even ask.
    dialogs.answers = {Answer::No, Answer::Yes};
    edit(copy, [](Driver& form) {
        EXPECT_FALSE(form.isEnabled("Dealt With"));
        form.click("Delete Recipient");
    });
    EXPECT_THAT(recipientsOf(project(), original), IsEmpty());

    edit(copy);
    // Both questions come from DAN's two visits, as the boxes were already taken after BOB's. The
    // recipients land on the original although the copy was opened.
    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre(question, question));
    EXPECT_THAT(recipientsOf(project(), original), ElementsAre("BOB action", "CAT info"));
}

TEST_F(Editors, RecipientsAreAddedWithTheLastReasonAndDeletedAfterAsking)
{
    const Document document = addIncoming();
    distribute(app, document.key(), "CAT");
    const auto forAction = [](Driver& reason) {
        // Esc does not close this form: the clicks after it still reach it. The click on Info
        // leaves Action as the one reason.
        reason.press(Qt::Key_Escape);
        reason.click("Info");
        EXPECT_TRUE(reason.isTicked("Action"));
        reason.click("Ok");
    };
    edit(document, [&](Driver& form) {
        form.click("Add Recipient");
        form.type("Recipient", "nobody");
        form.click("Add Recipient");
        EXPECT_EQ(dialogs.last().caption, "No Recipient Selected");
        EXPECT_EQ(dialogs.takeTexts().size(), 2);

        // CAT has a row already, so no form asks for a reason, no message comes and no second row
        // is stored.
        form.type("Recipient", "cat");
        form.click("Add Recipient");
        form.type("Recipient", "ann");
        form.click("Add Recipient", {"DISTOPTN", forAction});
        form.type("Recipient", "dan");
        // Return accepts the reason as it stands, which is the one last given to ANN, so DAN is
        // added for action.
        form.click("Add Recipient", {"DISTOPTN", [](Driver& reason) { reason.press(Qt::Key_Return); }});
        EXPECT_THAT(recipientsOf(project(), document), ElementsAre("ANN action", "CAT info", "DAN action"));

        // DAN's row, just added, is current. The first answer keeps it, the second deletes it, and
        // CAT's row becomes the current one.
        dialogs.answers = {Answer::No, Answer::Yes};
        form.click("Delete Recipient");
        form.click("Delete Recipient");
        EXPECT_EQ(form.grid().current("Recipient"), "CAT");
    });

    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Are You Sure", "Are You Sure", "Recipient Deleted"));
    EXPECT_THAT(recipientsOf(project(), document), ElementsAre("ANN action", "CAT info"));
}

TEST_F(Editors, TextsGoTrimmedToTheirOwnRowsAndOnlyWhenChanged)
{
    const Document document = addOutgoing();
    distribute(app, document.key(), "ANN");
    distribute(app, document.key(), "BOB");
    const auto remarksOf = [&](const char* user) {
        return recipientRow(project(), document.key(), user)[kalis::COMMENTS];
    };

    edit(document, [&](Driver& form) {
        form.type(remarks, "  Chased by phone ");
        form.grid().select("Recipient", "BOB");
        EXPECT_THAT(form.labels(), Contains("BOB's Comments/Remarks:"));
        form.click("BOB has Not 'Dealt With' this");
        EXPECT_TRUE(form.isTicked("BOB has 'Dealt With' this"));

        // The box has the focus but gets no new text, while BOB stores remarks at another desk.
        // Writing the old text back on leaving would wipe out his words.
        form.focus(remarks);
        changeRecipient(secondDesk("BOB").project(), document.key(), "BOB", {{kalis::COMMENTS, "My own words"}});
        form.type(notes, " Reply by Friday ");
        // The notes box still has the focus when Esc closes the form, and its text must be stored
        // all the same.
        form.press(Qt::Key_Escape);
    });

    EXPECT_EQ(remarksOf("ANN"), "Chased by phone");
    EXPECT_EQ(remarksOf("BOB"), "My own words");
    EXPECT_EQ(findDocument(project(), document.key())[kalin::COMMENTS], "Reply by Friday");
    EXPECT_THAT(recipientsOf(project(), document), ElementsAre("ANN info", "BOB info done"));
}

} // namespace
} // namespace corvanelle::test
