/*
 * Runs the functions that add, stamp and purge a document's recipients against the project's
 * tables, in places from a second desk on the same data. A document is keyed by direction and
 * number together, so two tests keep an incoming document beside an outgoing one to show that its
 * rows stay untouched.
 */
#include "distributing.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Recipients = Office;

TEST_F(Recipients, TheDefaultDistributionTakesTheFlaggedUsersOnceAndInOneDirection)
{
    addUser("A", {{kalusr::STD_DIST, true}});
    addUser("B", {{kalusr::STD_ACTN, true}});
    addUser("C", {{kalusr::STD_COPY, true}});
    addUser("D");
    const Document outgoing = addOutgoing();
    const Document incoming = addIncoming();

    makeDefaultDistribution(app, outgoing);
    // The second run comes from another desk and must find the rows of the first, or A, B and C
    // would each be listed twice.
    makeDefaultDistribution(secondDesk().app, outgoing);

    EXPECT_THAT(recipientsOf(project(), outgoing), ElementsAre("A", "B action", "C info"));
    EXPECT_EQ(recipientRow(project(), outgoing.key(), "B")[kalis::ISSUDATE], clock.today());
    EXPECT_THAT(recipientsOf(project(), incoming), IsEmpty());
}

TEST_F(Recipients, OnlyTheAddresseeReviewsADocumentByTheDefaultDistribution)
{
    const Document own = addIncoming();
    const Document others = addIncoming({{kalrecd::NAMEREF, "ANN"}});

    makeDefaultDistribution(app, own);
    makeDefaultDistribution(app, others);

    EXPECT_TRUE(isReviewed(project(), own));
    EXPECT_FALSE(isReviewed(project(), others));
}

TEST_F(Recipients, AUserIsAddedOnceEvenWhenAnotherCodeBeginsWithHis)
{
    const Document document = addOutgoing();
    // ANNE goes in first, so a search for ANN that accepted a leading match would find this row
    // and add nothing. The later ANN as info is ignored: the reason given first stays.
    addRecipient(app, document.key(), "ANNE", Reason::Info);
    addRecipient(app, document.key(), "ANN", Reason::Action);
    addRecipient(secondDesk().app, document.key(), "ANN", Reason::Info);

    EXPECT_THAT(recipientsOf(project(), document), ElementsAre("ANN action", "ANNE info"));
}

TEST_F(Recipients, ARemovedDocumentLeavesNoneToTheNextOfItsNumber)
{
    addUser("A", {{kalusr::STD_DIST, true}});
    const Document removed = addOutgoing();
    project().kalin().remove(removed.row);

    // A row written for the removed document would pass to the next one given its number.
    makeDefaultDistribution(app, removed);
    EXPECT_FALSE(addRecipient(app, removed.key(), "ANN", Reason::Info));

    EXPECT_TRUE(project().kalis().rows().empty());
}

TEST_F(Recipients, ThePurgeKeepsEveryRowThatSaysSomething)
{
    const Document document = addOutgoing();
    const Document sameNumber = addIncoming();
    // A row distributed without values counts as info, so that reason has to be switched off
    // before a row can be empty. INFO below keeps it and survives on that alone.
    const Assignment noReason{kalis::STD_COPY, false};
    distribute(app, document.key(), "ACTION", {noReason, {kalis::STD_ACTN, true}});
    distribute(app, document.key(), "DONE", {noReason, {kalis::DEALTWITH, true}});
    distribute(app, document.key(), "EMPTY", {noReason});
    distribute(app, document.key(), "INFO");
    distribute(app, document.key(), "READ", {noReason, {kalis::READ_DOC, clock.today()}});
    distribute(app, document.key(), "REMARKS", {noReason, {kalis::COMMENTS, "Seen"}});
    distribute(app, sameNumber.key(), "EMPTY", {noReason});

    purgeEmptyRows(project(), document.key());

    EXPECT_THAT(column(distributionOf(project(), document.key()), kalis::NAMEREF),
                ElementsAre("ACTION", "DONE", "INFO", "READ", "REMARKS"));
    EXPECT_THAT(recipientsOf(project(), sameNumber), ElementsAre("EMPTY"));
}

TEST_F(Recipients, MerelyLookingWritesNothingToAViewOnlyDatabase)
{
    const DocumentKey document = addIncoming().key();
    // Written before the database turns view-only. With no reason, reading or remark, the row is
    // one that a purge would otherwise remove.
    distribute(app, document, "ADMIN", {{kalis::STD_COPY, false}});
    project().setViewOnly();

    stampFirstRead(app, document);
    markReviewed(project(), document);
    purgeEmptyRows(project(), document);

    EXPECT_THAT(recipientsOf(project(), findDocument(project(), document)), ElementsAre("ADMIN"));
}

} // namespace
} // namespace corvanelle::test
