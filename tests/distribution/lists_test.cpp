/*
 * Works through the lists of documents distributed to the user and of those awaiting distribution.
 * Scripts view, mark and comment on rows inside a list and check its colours, order and current
 * row at once, while stored rows and opened files are checked after it closes. Some scripts open
 * the distribution forms from the list, so a change made there must show in the list on return.
 * The notifier is asked too, since its signals have to clear when the work is done.
 */
#include "distributing.h"
#include "distribution/distributionforms.h"
#include "distribution/notification.h"
#include "platform/files/files.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString notes = "Document Comments / Notes :";
const QString myRemarks = "My Comments / Notes";

class Lists : public Office {
protected:
    Lists()
    {
        addUser("ANN", {{kalusr::STD_ACTN, true}});
        addUser("BOB");
    }

    void browse(Direction direction, const Script& script)
    {
        const bool incoming = direction == Direction::Incoming;
        drive([&] { showDistributedToMe(app, direction); }, {incoming ? "INCOMINGDOCS" : "OUTGOINGDOCS", script});
    }
};

TEST_F(Lists, ARecipientReadsRemarksAndDealsWithALetterAndHisMarkClears)
{
    const Document letter = addOutgoing({{kalin::DOCPUBLIC, false}, {kalin::COMMENTS, "Please price"}});
    addAttachment(letter);
    // Leaving the form at once keeps the default distribution, which here is ANN's row for action.
    // Her poll must then find what another desk stored.
    drive([&] { distributeNewDocument(secondDesk().app, letter); }, Visit{"DOCUMENTDIST"});
    logIn("ANN");
    Notifier poll;
    EXPECT_TRUE(poll.check(app).outgoing);

    browse(Direction::Outgoing, [&](Driver& list) {
        EXPECT_TRUE(list.isTicked("Action"));
        EXPECT_EQ(list.text(notes), "Please price");
        EXPECT_TRUE(list.isReadOnly(notes));
        // D/W is cyan while the letter is unread, yellow once it is viewed and green once it is
        // dealt with. Viewing also stamps the date of first reading.
        for (const QString heading : {"D/W", "Att"})
            EXPECT_EQ(list.grid().colour(0, heading), colour::cyan) << heading.toStdString();

        list.click("View Document(s)");
        EXPECT_EQ(list.text("First Read"), "05/03/2024");
        EXPECT_EQ(list.grid().colour(0, "D/W"), colour::yellow);
        // The asterisk belongs to the button's name when there is something behind it: here an
        // attachment, in other tests a distribution.
        list.click("*Attachments...", Visit{"DOCATTS"});

        list.type(myRemarks, " Priced ");
        list.click("Mark as 'Dealt With'");
        EXPECT_EQ(list.grid().colour(0, "D/W"), colour::green);
        EXPECT_EQ(list.grid().current("Comm"), "remarks");
    });

    // This is an ASSERT because the next check takes the first entry, which must exist. The letter
    // is opened from the temporary directory, as a read-only file.
    ASSERT_THAT(desktop.opened, ElementsAre(app.workstation.tempDir + "00000001.DOC"));
    EXPECT_TRUE(files::isReadOnly(desktop.opened.first()));
    EXPECT_THAT(recipientsOf(project(), letter), ElementsAre("ANN action read done"));
    EXPECT_EQ(recipientRow(project(), letter.key(), "ANN")[kalis::COMMENTS], "Priced");
    EXPECT_FALSE(poll.check(app).any());
}

TEST_F(Lists, ADoubleClickViewsWhatIsPickedAndOtherwiseItsOwnRow)
{
    distribute(app, addIncoming().key(), "ADMIN");
    distribute(app, addIncoming().key(), "ADMIN", {{kalis::READ_DOC, clock.today()}});
    const QString temp = app.workstation.tempDir;

    browse(Direction::Incoming, [&](Driver& list) {
        list.grid().doubleClick("Title");
        // Document 1 was the one viewed, yet document 2 is current afterwards.
        EXPECT_EQ(list.grid().current("Ref. No."), "00000002");
        list.click("Go To Last");
        list.grid().click("Pick");
        list.click("Go To First");
        // Document 2 is picked in the last row and the cursor is back on document 1: the pick
        // decides what is opened.
        list.click("View Document");
    });

    EXPECT_THAT(desktop.opened, ElementsAre(temp + "00000001.PDF", temp + "00000002.PDF"));
}

TEST_F(Lists, ARowMovesWithItsMarkAlsoWhenThatIsSetInTheRecipientsView)
{
    const Document older = addIncoming();
    const Document newer = addIncoming();
    distribute(app, older.key(), "ADMIN");
    distribute(app, newer.key(), "ADMIN");
    // BOB's row has no reason. The recipients view leaves it in place, where the distribution
    // editor would purge it on closing.
    distribute(app, newer.key(), "BOB", {{kalis::STD_COPY, false}});
    const auto reopen = [](Driver& view) {
        view.click("ADMIN has 'Dealt With' this");
        view.type("Comments/Remarks", "Not yet");
        view.press(Qt::Key_Escape);
    };

    browse(Direction::Incoming, [&](Driver& list) {
        list.type(notes, "Urgent");
        // The list opens on Title 2, and dealing with that sends it below Title 1. The current row
        // goes along, so the next button opens the distribution of Title 2, and clearing the mark
        // there brings it up again.
        list.grid().click("D/W");
        EXPECT_THAT(list.grid().column("Title"), ElementsAre("Title 1", "Title 2"));
        list.click("*Distribution...", {"DISTRIBUTION", reopen});
        EXPECT_THAT(list.grid().column("Title"), ElementsAre("Title 2", "Title 1"));
        EXPECT_EQ(list.text(myRemarks), "Not yet");
        // Among the details, above the row of buttons.
        const auto top = [&](const QString& name) { return list.control(name).mapTo(&list.form(), QPoint()).y(); };
        EXPECT_LT(top("Legend..."), top("My Comments / Notes") + list.control("My Comments / Notes").height());
        EXPECT_LT(top("Legend..."), top("Go To First"));
        list.click("Legend...", Visit{"LEGENDINCOMING"});
    });

    EXPECT_THAT(recipientsOf(project(), newer), ElementsAre("ADMIN info", "BOB"));
    EXPECT_THAT(column(project().kalrecd().rows(), kalrecd::COMMENTS), ElementsAre("", "Urgent"));
}

// A database open for viewing only refuses the mark, and so would a share that is away: the ticks show what is stored.
TEST_F(Lists, ARefusedDealtWithShowsTheStoredValueAgain)
{
    const Document letter = addIncoming();
    distribute(app, letter.key(), "ADMIN");
    // This has to follow the setup, which still needs to store its rows.
    project().setViewOnly();

    browse(Direction::Incoming, [&](Driver& list) {
        list.click("Mark as 'Dealt With'");
        EXPECT_FALSE(list.isTicked("Mark as 'Dealt With'"));
        EXPECT_EQ(list.grid().colour(0, "D/W"), colour::cyan);
        list.click("*Distribution...", {"DISTRIBUTION", [](Driver& view) {
                                            // The refused click leaves the caption with its "Not",
                                            // so the box is found under the same name again.
                                            view.click("ADMIN has Not 'Dealt With' this");
                                            EXPECT_FALSE(view.isTicked("ADMIN has Not 'Dealt With' this"));
                                        }});
    });

    EXPECT_EQ(dialogs.takeTexts().size(), 2);
    EXPECT_THAT(recipientsOf(project(), letter), ElementsAre("ADMIN info"));
}

TEST_F(Lists, OpeningItsDistributionReviewsADocumentWhateverTheAnswer)
{
    const Document first = addIncoming();
    const Document second = addIncoming();
    const Document third = addIncoming();
    distribute(app, first.key(), "BOB");

    const auto review = [&](Driver& list) {
        // The current row has a colour of its own in Att and Title, while Pick still shows the
        // state. From the top the rows are Title 3 and Title 2, cyan as neither has recipients,
        // then Title 1, yellow because BOB is on it.
        for (const QString heading : {"Att", "Title"})
            EXPECT_EQ(list.grid().colour(0, heading), colour::currentRow) << heading.toStdString();
        EXPECT_EQ(list.grid().colour(0, "Pick"), colour::cyan);
        EXPECT_EQ(list.grid().colour(1, "Title"), colour::cyan);
        EXPECT_EQ(list.grid().colour(2, "Title"), colour::yellow);
        dialogs.answers = {Answer::No, Answer::Yes};
        list.click("Distribution...", Visit{"INCOMINGDIST"});
        // Refusing the default reviews Title 3 and moves it down, so the first row is now Title 2,
        // which gets the Yes.
        list.click("Go To First");
        list.click("Distribution...", Visit{"INCOMINGDIST"});
        list.click("Go To First");
        EXPECT_THAT(list.grid().column("Title"), ElementsAre("Title 1", "Title 3", "Title 2"));
        // Once reviewed, a document is silver without recipients and green with them.
        EXPECT_EQ(list.grid().colour(1, "Title"), colour::silver);
        EXPECT_EQ(list.grid().colour(2, "Title"), colour::green);
        // Title 1 is the last one not reviewed. Opening its editor is enough, and the notifier
        // then finds nothing awaiting.
        list.click("*Distribution...", Visit{"INCOMINGDIST"});
        list.click("Legend...", Visit{"LEGENDAWAITINGDIST"});
    };
    drive([&] { showAwaitingDist(app); }, {"AWAITINGDIST", review});

    EXPECT_THAT(recipientsOf(project(), second), ElementsAre("ANN action"));
    EXPECT_THAT(recipientsOf(project(), third), IsEmpty());
    EXPECT_FALSE(Notifier().check(app).awaiting);
}

TEST_F(Lists, TheButtonsOfAnEmptyListDoNothing)
{
    const auto pressAll = [](Driver& list) {
        // No document exists in this test, so the buttons have no current row to work on. They
        // must open no form and show no message.
        for (const char* button : {"View Document", "Attachments...", "Distribution...", "Go To First", "Go To Last"})
            list.click(button);
    };
    browse(Direction::Outgoing, pressAll);
    drive([&] { showAwaitingDist(app); }, {"AWAITINGDIST", pressAll});

    EXPECT_THAT(dialogs.takeBoxes(), IsEmpty());
}

} // namespace
} // namespace corvanelle::test
