/*
 * Fills the recipient and addressee tables, in bulk or through registered documents, builds the
 * distributed and awaiting lists from them, and checks what each list keeps, opens and writes
 * back. A list holds the rows it loaded, so a test of changes made meanwhile builds the list first
 * and alters the tables afterwards. Within each group of rows the newest number stands first.
 */
#include "distributing.h"
#include "distribution/worklists.h"
#include "library/storedfiles.h"
#include "library/texts.h"
#include "platform/files/files.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The list's numbers as runs, with "*" after those that are picked: "9-4* 3-1".
QString runsOf(const WorkList& list)
{
    const std::vector<Row> rows = list.rows().toVector();
    const auto number = [&](std::size_t at) { return val(rows[at][kalin::DOCNO]); };
    QStringList runs;
    // Each pass takes one run and leaves last on its final row, so the next run starts at ++last.
    // Rows 5*, 4*, 3, 1 give "5-4* 3-3 1-1": 3 differs in its pick, and 1 comes after a gap.
    for (std::size_t first = 0, last = 0; first < rows.size(); first = ++last) {
        const bool picked = rows[first][kalin::FLAG];
        while (last + 1 < rows.size() && number(last + 1) == number(last) - 1 && rows[last + 1][kalin::FLAG] == picked)
            ++last;
        runs << QString("%1-%2%3").arg(number(first)).arg(number(last)).arg(picked ? "*" : "");
    }
    return runs.join(' ');
}

class WorkLists : public Office {
protected:
    void distributeRange(int first, int last, const Values& values = {})
    {
        // No document is registered here under these numbers, yet the list shows the rows.
        for (int number = first; number <= last; ++number)
            distribute(app, {Direction::Outgoing, paddedNumber(number)}, "ADMIN", values);
    }

    void addressRange(int first, int last, Progress progress)
    {
        for (int number = first; number <= last; ++number) {
            // INCOMING set to true is what marks the addressee's row as reviewed.
            project().kalrecd().append({{kalrecd::DOCNO, paddedNumber(number)},
                                        {kalrecd::NAMEREF, "ADMIN"},
                                        {kalrecd::INCOMING, progress == Progress::Done}});
        }
    }
};

TEST_F(WorkLists, DistributedKeepsTheOldestPendingAndTheNewestDealtWith)
{
    distributeRange(1, 100, {{kalis::READ_DOC, clock.today()}});
    distributeRange(101, 400);
    distributeRange(401, 1300, {{kalis::DEALTWITH, true}});
    // The list holds 1000 rows: 300 unread and 100 read, all pending, leave room for the newest
    // 600 of the 900 dealt with, 1300 down to 701.
    EXPECT_EQ(runsOf(DistributedList(app, Direction::Outgoing)), "400-101* 100-1 1300-701");

    distributeRange(1301, 2000);
    // Now 1100 are pending. The newest 100 of them, 1901 to 2000, fall away, and no row dealt with
    // gets in.
    EXPECT_EQ(runsOf(DistributedList(app, Direction::Outgoing)), "1900-1301* 400-101* 100-1");
    EXPECT_EQ(runsOf(DistributedList(app, Direction::Incoming)), "");
}

TEST_F(WorkLists, AwaitingKeepsTheNewestOfBothKinds)
{
    addressRange(1, 400, Progress::Pending);
    addressRange(401, 1300, Progress::Done);
    EXPECT_EQ(runsOf(AwaitingList(app)), "400-1* 1300-701");

    addressRange(1301, 2000, Progress::Pending);
    // Here the oldest 100 of the 1100 pending give way: 700 newer rows and 300 older ones make up
    // the 1000.
    EXPECT_EQ(runsOf(AwaitingList(app)), "2000-1301* 400-101*");
}

TEST_F(WorkLists, OnlyTheDistributedListStopsAtTwentyDocuments)
{
    for (int count = 0; count < 21; ++count)
        distribute(app, addIncoming().key(), "ADMIN");

    DistributedList list(app, Direction::Incoming);
    list.view({});
    ASSERT_THAT(desktop.opened, SizeIs(20));
    // Opening goes from 21 downwards, so the twentieth is 2 and document 1 is left out.
    EXPECT_EQ(desktop.opened.last(), app.workstation.tempDir + "00000002.PDF");
    EXPECT_THAT(dialogs.takeBoxes(),
                ElementsAre("More than 20 documents selected: Corvanelle opened the first 20 Documents only."));

    // The picks outlast a view. Without 21 exactly 20 remain, which is within the limit and brings
    // no message.
    list.setPicked(list.rows().first(), false);
    list.view({});
    AwaitingList(app).view({});
    EXPECT_THAT(desktop.opened, SizeIs(20 + 20 + 21));
    EXPECT_THAT(dialogs.takeBoxes(), IsEmpty());
}

TEST_F(WorkLists, TheFirstViewThatOpensIsStampedAndNoOther)
{
    const Document missing = addIncoming();
    const Document document = addIncoming();
    distribute(app, missing.key(), "ADMIN");
    distribute(app, document.key(), "ADMIN");
    // The row stays without its file; a view that cannot open the document must not count as a
    // reading.
    files::erase(documentFile(project(), missing).path);
    DistributedList list(app, Direction::Incoming);

    desktop.works = false;
    list.view({});
    AwaitingList(app).view({});
    EXPECT_THAT(recipientsOf(project(), document), ElementsAre("ADMIN info"));

    desktop.works = true;
    const QDate firstDay = clock.today();
    list.view({});
    clock.time = clock.time.addDays(1);
    list.view({});
    EXPECT_EQ(recipientRow(project(), document.key(), "ADMIN")[kalis::READ_DOC], firstDay);
    // The list's own copy of the row carries the stamp as well as the table, and the view a day
    // later has moved neither.
    EXPECT_EQ(list.rows().first()[kalis::READ_DOC], firstDay);
    EXPECT_THAT(recipientsOf(project(), missing), ElementsAre("ADMIN info"));
}

TEST_F(WorkLists, APrivateOrSecureDocumentOpensForItsRecipientAndItsAddressee)
{
    for (const bool secure : {false, true}) {
        const Document document =
            addIncoming({{kalrecd::NAMEREF, "ANN"}, {kalrecd::DOCPUBLIC, false}, {kalrecd::DOCHIDDEN, secure}});
        distribute(app, document.key(), "BOB");
    }

    logIn("BOB");
    DistributedList(app, Direction::Incoming).view({});
    logIn("ANN");
    AwaitingList(app).view({});

    EXPECT_THAT(dialogs.takeBoxes(), IsEmpty());
    // Two documents, each opened once by BOB as recipient and once by ANN as addressee.
    ASSERT_THAT(desktop.opened, SizeIs(4));
    EXPECT_TRUE(files::isReadOnly(desktop.opened.last()));
}

TEST_F(WorkLists, ARowWhoseDocumentHasGoneCanStillBeDealtWith)
{
    distributeRange(7, 7);
    DistributedList list(app, Direction::Outgoing);

    list.setDealtWith(list.rows().first(), true);

    EXPECT_TRUE(distributedToUser(app, Direction::Outgoing, Progress::Pending).empty());
}

TEST_F(WorkLists, ChangesToWhatHasGoneMeanwhileTouchNothingElse)
{
    const Document other = addIncoming();
    const Document gone = addIncoming();
    distribute(app, gone.key(), "ADMIN");
    distribute(app, gone.key(), "ANN");
    DistributedList distributed(app, Direction::Incoming);
    AwaitingList awaiting(app);
    // Both lists already hold their rows, which from here on have no counterpart in the tables.
    // The other document is still there, so a change that fell on the wrong row would show.
    project().kalis().remove(recipientRow(project(), gone.key(), "ADMIN"));
    project().kalrecd().remove(gone.row);

    distributed.setDealtWith(distributed.rows().first(), true);
    // The list marks its own row although no stored row is left to update.
    EXPECT_TRUE(distributed.rows().first()[kalis::DEALTWITH]);
    EXPECT_THAT(recipientsOf(project(), gone), ElementsAre("ANN info"));

    EXPECT_FALSE(awaiting.review(awaiting.rows().first()));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("This document is no longer in the register."));
    EXPECT_FALSE(isReviewed(project(), other));
}

} // namespace
} // namespace corvanelle::test
