/*
 * Imports from a second database into the current one and checks which rows come across and what
 * the user is told. The constructor gives the two databases rows that overlap, and run() passes a
 * choice to importFrom() while it collects the step texts. The tests read whole columns back in
 * record order, so an expected list shows the rows that were there first and then the added ones.
 */
#include "database/creation.h"
#include "database/password.h"
#include "library/lookups.h"
#include "maintenance/importrules.h"
#include "platform/files/files.h"
#include "support/office/office.h"

namespace corvanelle {
namespace {

using test::column;
using testing::ElementsAre;

class ImportRules : public test::Office {
protected:
    // The source has the first structure, whose users have fewer columns and passwords in clear.
    ImportRules()
    {
        createDatabase(source, {.structure = firstStructure});
        Database other(source);
        // BOTH will exist on both sides, NEW only in the source, and GONE only as a removed
        // company.
        for (const char* company : {"BOTH", "NEW", "GONE"})
            other.kalcomp().append(
                {{kalcomp::COMPREF, company}, {kalcomp::NAME, "Theirs"}, {kalcomp::COMMENTS, "firm"}});
        // The contact of GONE is still added below, which leaves a contact without a company. No
        // expected list contains it.
        other.kalcomp().remove(other.kalcomp().find(KALCOMP1, "GONE"));
        for (const char* company : {"BOTH", "NEW", "GONE"})
            other.kalcont().append(
                {{kalcont::COMPREF, company}, {kalcont::NAMEREF, "JO"}, {kalcont::COMMENTS, "person"}});
        // ADM is the beginning of the existing ADMIN and still counts as a new user, while ADMIN2
        // is not brought in.
        for (const char* user : {"ADMIN2", "ADM", "BOB"})
            other.kalusr().append({{kalusr::NAMEREF, user}, {kalusr::PASSWORD, "SECRET"}, {kalusr::SUPERUSER, true}});

        addCompany("BOTH");
        // JOHN begins with the source's JO, so a search that accepted a partial name would take JO
        // for a contact already present.
        addContact("BOTH", "JOHN");
        addUser("BOB");
    }

    RunOutcome run(const ImportChoice& choice)
    {
        return importFrom(app, source, choice, [this](const QString& step) { steps << step; });
    }

    QStringList companies(const TextField& field) { return column(project().kalcomp().rows(), field); }
    QStringList contacts(const TextField& field) { return column(project().kalcont().rows(), field); }
    QStringList users() { return column(project().kalusr().rows(), kalusr::NAMEREF); }

    const QString source = "C:\\Projects\\P2\\";
    QStringList steps;
};

TEST_F(ImportRules, AddsOnlyNewCompaniesAndContactsHoweverOftenItRuns)
{
    // The second pass finds its own additions in place and must leave the same lists as the first.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(run({.contactComments = true}), RunOutcome::Completed);

        EXPECT_THAT(companies(kalcomp::NAME), ElementsAre("BOTH Ltd", "Theirs"));
        EXPECT_THAT(companies(kalcomp::COMMENTS), ElementsAre("", ""));
        EXPECT_THAT(contacts(kalcont::COMPREF), ElementsAre("BOTH", "BOTH", "NEW"));
        EXPECT_THAT(contacts(kalcont::COMMENTS), ElementsAre("", "person", "person"));
    }
    // Each pass reports two steps, so leaving out the first two shows those of the second pass
    // alone.
    EXPECT_THAT(steps.mid(2), ElementsAre("Importing Companies", "Importing Contacts"));
    EXPECT_THAT(users(), ElementsAre("ADMIN", "BOB"));
    EXPECT_EQ(app.workstation.ini.exportPath, source);
}

TEST_F(ImportRules, NewUsersGetFirstPasswordsThatAreShownOnce)
{
    EXPECT_EQ(run({.companies = false, .users = true}), RunOutcome::Completed);
    // ADM exists by now, so this run adds nobody and shows no password, which keeps the message
    // count at one.
    EXPECT_EQ(run({.companies = false, .users = true}), RunOutcome::Completed);

    EXPECT_THAT(users(), ElementsAre("ADMIN", "BOB", "ADM"));
    ASSERT_EQ(dialogs.messages.size(), 1U);
    // The copyable text is the user's name, a tab and the password, so first() and last() take it
    // apart.
    const QStringList shown = dialogs.last().copyable.split('\t');
    const Row added = findUser(project(), shown.first());
    EXPECT_TRUE(added[kalusr::SUPERUSER] && isPasswordHash(added[kalusr::PASSWORD]));
    EXPECT_TRUE(passwordMatches(added[kalusr::PASSWORD], shown.last()));
    EXPECT_FALSE(passwordMatches(added[kalusr::PASSWORD], "SECRET"));
    // BOB is a superuser in the source, but an existing user keeps the rights held here.
    EXPECT_FALSE(findUser(project(), "BOB")[kalusr::SUPERUSER]);
    EXPECT_FALSE(files::read(app.workstation.tempDir + "TMPUSR.DBF").contains("SECRET"));
    // With companies switched off, contacts are not imported either, although the choice does not
    // mention them.
    EXPECT_THAT(contacts(kalcont::NAMEREF), ElementsAre("JOHN"));
}

TEST_F(ImportRules, AMissingTableIsReportedAndPassedOver)
{
    files::erase(source + "KALCONT.DBF");
    files::erase(source + "KALUSR.DBF");
    EXPECT_EQ(run({.companyComments = true, .users = true}), RunOutcome::Completed);
    // KALCONT is still missing in the next run, yet only KALCOMP is reported: without companies
    // the import does not get as far as contacts.
    files::erase(source + "KALCOMP.DBF");
    EXPECT_EQ(run({}), RunOutcome::Completed);

    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("Contacts Data File Not Found (KALCONT)", "User Data File Not Found (KALUSR)",
                            "Companies Data File Not Found (KALCOMP)"));
    EXPECT_THAT(companies(kalcomp::COMMENTS), ElementsAre("", "firm"));
}

TEST_F(ImportRules, ATableThatCannotBeReadFailsTheRunAndAddsNothing)
{
    const QByteArray whole = files::read(source + "KALCOMP.DBF");
    // Three kinds of damage: bytes that are no table, a table that has lost its last 300 bytes,
    // and a sound table with the wrong columns.
    for (const QByteArray& content : {QByteArray("no table"), whole.chopped(300), files::read(source + "KALHOL.DBF")}) {
        files::write(source + "KALCOMP.DBF", content);

        EXPECT_EQ(run({}), RunOutcome::Failed);

        EXPECT_TRUE(dialogs.takeTexts().value(0).startsWith("Import Failed - Unable to Read KALCOMP"));
        EXPECT_THAT(companies(kalcomp::COMPREF), ElementsAre("BOTH"));
    }
}

TEST_F(ImportRules, RefusesTheDataFolder)
{
    // The path in small letters still counts as the data folder. The run is refused before any
    // step, so an empty callback will do.
    EXPECT_EQ(importFrom(app, dataLocation.toLower(), {}, {}), RunOutcome::NotRun);

    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Error: Current and Import Paths are the same!"));
}

} // namespace
} // namespace corvanelle
