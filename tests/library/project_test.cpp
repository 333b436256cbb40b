/*
 * Checks how users share a project and the helpers that read and write its tables: parameters,
 * look-ups of names and events, and the colours of rows in lists. The groups are all aliases of
 * one office fixture, so a test starts with a project whose user is already present. A second
 * desk, or a further Project on the same data folder, plays another user. A claim lasts as long as
 * its ExclusiveUse object, so blocks and the order of declarations decide what the others can do.
 */
#include "library/colours.h"
#include "library/lookups.h"
#include "library/parameters.h"
#include "support/office/office.h"

namespace corvanelle::test {
namespace {

using Presence = Office;

TEST_F(Presence, AClaimNeedsTheOthersOutAndThenKeepsThemOut)
{
    Desk& other = secondDesk();
    // With two users present neither can claim. The second attempt is the probe for the first: had
    // the refused claim dropped its own user's presence, the other desk would now be alone and
    // succeed.
    EXPECT_FALSE(ExclusiveUse(project()));
    EXPECT_FALSE(ExclusiveUse(other.project())) << "a refused claim must leave its user present";

    other.app.leaveProject();
    Project newcomer(dataLocation);
    {
        // The claim ends with this block. The same newcomer is turned away inside it and let in
        // right after it.
        const ExclusiveUse claim(project());
        ASSERT_TRUE(claim);
        EXPECT_FALSE(newcomer.enter());
    }
    EXPECT_TRUE(newcomer.enter());
    EXPECT_FALSE(ExclusiveUse(newcomer)) << "a claim that has ended must leave its user present";
}

TEST_F(Presence, AClaimThatCannotBeGivenBackEndsQuietlyAndTheNextClaimIsPresentAgain)
{
    project().closeTables();
    {
        // Declared before the claim and so destroyed after it: the folder is still away when the
        // claim tries to give itself back, and returns only afterwards.
        std::optional<FolderAway> away;
        const ExclusiveUse claim(project());
        ASSERT_TRUE(claim);
        away.emplace(dataLocation); // as the share goes away before the claim ends
    }

    std::optional<Project> newcomer(std::in_place, dataLocation);
    EXPECT_TRUE(newcomer->enter()) << "the claim must not come back with the share";
    EXPECT_FALSE(ExclusiveUse(project()));
    newcomer.reset();
    // This claim ends with the statement, and now the folder is there, so the user's presence can
    // be restored. The refusal of the claim for later, which never enters, shows that it was.
    EXPECT_TRUE(ExclusiveUse(project()));
    Project later(dataLocation);
    EXPECT_FALSE(ExclusiveUse(later)) << "the user is present again";
}

using Parameters = Office;

TEST_F(Parameters, AMissingRowReadsEmptyAndIsMadeOnceByItsWriters)
{
    EXPECT_EQ(getDescByRef(project(), parameter::lastBackup), "");
    EXPECT_FALSE(getFlagByRef(project(), parameter::backupWarning));

    const int before = project().kalpm().rowCount();
    setFlagByRef(project(), parameter::backupWarning, true);
    // The text is cut to 30 characters and the cut text is returned. Both parameters share one
    // row: the flag's writer makes it and this one, at the other desk, has to find it, so the
    // count rises by one and not by two.
    EXPECT_EQ(setDescByRef(secondDesk().project(), parameter::lastBackup, QString(31, 'x')), QString(30, 'x'));
    EXPECT_TRUE(getFlagByRef(project(), parameter::backupWarning));
    EXPECT_EQ(project().kalpm().rowCount(), before + 1);

    setNotesByRef(project(), parameter::secureRoot, "S:\\Secure\\");
    setCommentByRef(project(), parameter::documentRoot, "S:\\Store\\");
    // Both roots are kept in this row, one in NOTES and the other in COMMENT, so neither writer
    // may disturb the other's field.
    const Row stored = project().kalpm().find(KALPM, QString("0"), QString("-4"));
    EXPECT_EQ(stored[kalpm::NOTES], "S:\\Secure\\");
    EXPECT_EQ(stored[kalpm::COMMENT], "S:\\Store\\");
}

TEST_F(Parameters, ListsOfADesignator)
{
    // Added out of order, so that the list below shows the sorting by code.
    for (const char* code : {"03", "01", "02"})
        setDescByRef(project(), {{code, "S"}}, QString("Reason ") + code);
    setMappedToByRef(project(), {"02", "S"}, "IN");
    project().kalpm().update(findParameterRow(project(), {"03", "S"}), {{kalpm::DEFAULT, true}});

    EXPECT_EQ(getAllDesc(project(), "S"), "[01]-Reason 01, [02]-Reason 02, [03]-Reason 03");
    // 03 is left out because the given text names it. 02 is not named there and differs from 01 by
    // its mapping to IN. 07 has no row and does no harm.
    EXPECT_EQ(getAllDrgRese(project(), "07,03"), "01-Reason 01");
    EXPECT_EQ(getDefault(project(), "S"), "03");
    EXPECT_EQ(getDefault(project(), "0"), "");
}

using LookUps = Office;

TEST_F(LookUps, FindTheWholeCodeOrTheFirstThatBeginsWithALeadingText)
{
    addUser("BOBBY", {{kalusr::TITLE, "Mr"}});
    addUser("BOBBIE");
    EXPECT_EQ(getUserFullName(project(), "BOBBY"), "Mr Bobby User");
    EXPECT_EQ(getUserFullSansTitle(project(), "BOBBY"), "Bobby User");
    // A plain text has to be the whole code. Leading takes the first match in order of code, not
    // of adding: BOBBIE comes before BOBBY though it was added later, and BOB, once it exists,
    // comes before both.
    EXPECT_EQ(getUserFullName(project(), "BOB"), "");
    EXPECT_EQ(getUserForename(project(), Leading{"BOB"}), "Bobbie");
    addUser("BOB");
    EXPECT_EQ(getUserForename(project(), Leading{"BOB"}), "Bob");
    addCompany("ACME");
    EXPECT_EQ(getCompName(project(), Leading{"AC"}), "ACME Ltd");
    EXPECT_EQ(getCompName(project(), "AC"), "");

    addContact("ACME", "ANN", {{kalcont::GREETING, "Annie"}});
    // The same contact code under two companies. This one has no greeting, so its full name with
    // the title is used instead.
    addContact("BOLT", "ANN", {{kalcont::TITLE, "Dr"}});
    EXPECT_EQ(getContGreeting(project(), "ACME", "ANN"), "Annie");
    EXPECT_EQ(getContGreeting(project(), "BOLT", "ANN"), "Dr Ann Contact");
    EXPECT_EQ(getContTitle(project(), "BOLT", Leading{"A"}), "Dr");

    project().kalcinte().append(
        {{kalcinte::COMPREF, "ACME"}, {kalcinte::NAMEREF, "ANN"}, {kalcinte::INTEREST, "GOLF"}});
    EXPECT_TRUE(isInterested(project(), "ACME", "ANN", Leading{"GOL"}));
    EXPECT_FALSE(isInterested(project(), "ACME", "ANN", QString("GOL")));
    EXPECT_FALSE(isInterested(project(), "BOLT", "ANN", QString("GOLF")));
}

TEST_F(LookUps, EventsByTheirRightAlignedNumber)
{
    // The number fills eight characters with the 1 at the right, and the same text links the event
    // to its organiser.
    const QString event = "       1";
    project().kalevent().append(
        {{kalevent::EVENTNO, event}, {kalevent::STARTDATE, QDate(2024, 3, 8)}, {kalevent::STARTTIME, "09:30"}});
    project().kalorgan().append({{kalorgan::EVENTNO, event}, {kalorgan::NAMEREF, "BOBBY"}});
    project().settings.dateFormat = DateFormat::American;

    EXPECT_EQ(getEventStart(project(), event), "03/08/2024 - 09:30");
    EXPECT_TRUE(isOrganiser(project(), event, "BOBBY"));
    EXPECT_FALSE(isOrganiser(project(), event, "BOB"));
}

using RowColours = Office;

TEST_F(RowColours, TheCompanyIsTestedBeforeTheContact)
{
    const Row letter = project().kalin().append({{kalin::COMPREF, "ACME"}, {kalin::NAMEREF, "ANN"}});
    EXPECT_EQ(docStatRow(letter, "ACME", "ANN"), colour::yellow);
    // The contact matches here as in the line above, so silver comes from the company alone.
    EXPECT_EQ(docStatRow(letter, "BOLT", "ANN"), colour::silver);
    EXPECT_EQ(incStatRow(letter, "ACME", "ANN"), colour::white) << "an incoming document's contact is its MADEBY";
}

TEST_F(RowColours, ADistributedItemShowsItsStateOnlyToItsRecipient)
{
    const Row item = project().kalis().append({{kalis::NAMEREF, "BOB"}});
    EXPECT_EQ(incomingStatRow(item, "BOB"), colour::cyan);
    // with() gives a changed copy and leaves item as it was. The rows dealt with below therefore
    // have no read date, and green does not depend on one.
    EXPECT_EQ(incomingStatRow(item.with({{kalis::READ_DOC, clock.today()}}), "BOB"), colour::yellow);
    EXPECT_EQ(incomingStatRow(item.with({{kalis::DEALTWITH, true}}), "BOB"), colour::green);
    EXPECT_EQ(incomingStatRow(item.with({{kalis::DEALTWITH, true}}), "ANN"), colour::grey);
}

TEST_F(RowColours, AnAwaitedDocumentCountsOnlyItsOwnRecipients)
{
    const Row waiting = project().kalrecd().append({{kalrecd::DOCNO, "00000001"}});
    const Row reviewed = waiting.with({{kalrecd::INCOMING, true}});
    // This row carries the document's number but names no recipient, just underscores for a
    // company. With it alone the colours are cyan and silver; the row for BOB below turns them
    // yellow and green.
    project().kalis().append({{kalis::DOCNO, "00000001"}, {kalis::COMPREF, "________"}});
    EXPECT_EQ(awaitingStatRow(project(), waiting), colour::cyan);
    EXPECT_EQ(awaitingStatRow(project(), reviewed), colour::silver);

    project().kalis().append({{kalis::DOCNO, "00000001"}, {kalis::NAMEREF, "BOB"}});
    EXPECT_EQ(awaitingStatRow(project(), waiting), colour::yellow);
    EXPECT_EQ(awaitingStatRow(project(), reviewed), colour::green);
}

} // namespace
} // namespace corvanelle::test
