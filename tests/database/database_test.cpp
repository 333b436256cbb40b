/*
 * Exercises creating a database, sharing it between several users of one folder, and storing
 * passwords. Two Database objects on the same folder stand for two users, so the tests can open
 * tables through one and try to have the database alone through the other. The order of opening,
 * setting aside and closing tables decides what the other may do. Creation is also cut off at each
 * step to see what is left behind.
 */
#include "database/creation.h"
#include "database/password.h"
#include "platform/base/error.h"
#include "platform/files/files.h"
#include "support/faults.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace corvanelle {
namespace {

const QString folder = "C:\\Projects\\P1\\";

class NewDatabase : public testing::Test, public test::Sandbox {
protected:
    // Constructed before any test has created the database, so making the object must not need the
    // files. The sandbox is a base class and therefore exists before this member and outlasts it.
    Database database{folder};
};

TEST_F(NewDatabase, OfTheFirstStructureHasOnlyWhatExistedThen)
{
    createDatabase(folder, {.structure = firstStructure, .adminPassword = "SECRET"});

    QList<int> rowCounts;
    for (const TableSpec* spec : allTables) {
        // Tables that came with later structures are not there and are skipped, so the counts
        // cover the twelve tables of the first structure, in the order of allTables.
        if (database.has(*spec))
            rowCounts << database.table(*spec).rowCount();
    }
    EXPECT_THAT(rowCounts, testing::ElementsAre(0, 0, 54, 1, 0, 0, 0, 1, 0, 0, 0, 0));
    EXPECT_EQ(database.container().tables().size(), 12);
    EXPECT_EQ(database.structureVersion(), "1.00");
    EXPECT_EQ(database.kalin().width(kalin::DOCTITLE), 80);
    EXPECT_FALSE(database.kalin().has(kalin::ATTEXT) || database.kalin().has(KALIN5) || database.kalis().has(KALIS3));

    const Row admin = database.kalusr().find(KALUSR, "ADMIN");
    EXPECT_TRUE(admin[kalusr::SUPERUSER]);
    // The password is stored as a hash, not as the text that was given.
    EXPECT_TRUE(isPasswordHash(admin[kalusr::PASSWORD]) && passwordMatches(admin[kalusr::PASSWORD], "SECRET"));
}

TEST_F(NewDatabase, TakesTheDefaultsButNotTheirVersion)
{
    // No structure is named here, while the database made from these defaults names the first one.
    // It must stay at 1.00 and take over just the rows.
    createDatabase("C:\\Defaults\\");
    Database defaults("C:\\Defaults\\");
    defaults.kalpm().append({{kalpm::DESIGNATOR, "0"}, {kalpm::CODE, "-4"}, {kalpm::COMMENT, "S:\\Store\\"}});
    defaults.kalhol().append({{kalhol::HDATE, QDate(2030, 12, 25)}});

    createDatabase(folder, {.structure = firstStructure, .defaultsFolder = "C:\\Defaults\\"});
    EXPECT_EQ(database.structureVersion(), "1.00");
    EXPECT_EQ(database.kalpm().rowCount(), 2);
    EXPECT_EQ(database.kalpm().find(KALPM, "0", "-4")[kalpm::COMMENT], "S:\\Store\\");
    EXPECT_TRUE(database.kalhol().find(KALHOL, QDate(2030, 12, 25)));
}

TEST_F(NewDatabase, OrdersItsDocumentsNewestFirst)
{
    createDatabase(folder);
    // Day 0 makes an invalid date, so the last but one row has neither a number nor a date.
    for (const auto& [number, day] : {std::pair{"00000001", 2}, {"00000010", 1}, {"", 0}, {"00000002", 2}})
        database.kalin().append({{kalin::DOCNO, number}, {kalin::DATERAISED, QDate(2030, 1, day)}});

    const auto numbersBy = [&](const Tag& tag) {
        QList<int> numbers;
        // The row without a number reads as 0, which lets it be told apart in the lists below.
        for (const Row& row : database.kalin().rows(tag))
            numbers << row[kalin::DOCNO].toInt();
        return numbers;
    };
    EXPECT_THAT(numbersBy(KALIN2), testing::ElementsAre(10, 2, 1, 0));
    // Orders by date first and by number within a date, both descending: 2 and 1 share the later
    // day, 10 has the earlier one, and the row without a date comes last. KALIN2 goes by number
    // alone.
    EXPECT_THAT(numbersBy(KALIN5), testing::ElementsAre(2, 1, 10, 0));
}

TEST_F(NewDatabase, IsHadExclusivelyOnlyWhileNobodyElseHasATableOpen)
{
    createDatabase(folder);
    Database other(folder);
    // Merely asking for a table opens it, and that is enough to keep the database from being had
    // alone. The function passed next must then not run at all.
    other.kalcat();
    EXPECT_FALSE(database.exclusively([] { FAIL(); }));

    other.closeTables();
    EXPECT_TRUE(database.exclusively([&] {
        database.kalcat().pack();
        // Even with its own tables closed the holder keeps the others out, because the hold is on
        // the database and not on single tables.
        database.closeTables();
        EXPECT_THROW(other.kalin(), Error);
    }));
    EXPECT_EQ(database.kalcat().rowCount(), other.kalcat().rowCount());
}

// As the main menu does whenever it becomes active: the files stay open, but the database is another's to have alone,
// and whatever he did with it meanwhile is what the tables show when they are taken up again.
TEST_F(NewDatabase, TakesUpTheTablesThatItSetAsideAsTheyAreNow)
{
    createDatabase(folder);
    Database other(folder);
    const Rows categories = database.kalcat().rows();
    database.setTablesAside();
    EXPECT_THROW(categories.first(), Error) << "a Rows ends with the table that it was read from";

    const Row removed = other.kalcat().row(1);
    other.kalcat().remove(removed);
    // This takes the table up again, so it sees the removal by the other and has to be set aside
    // once more before the other can have the database alone.
    EXPECT_FALSE(database.kalcat().row(1));
    database.setTablesAside();

    // A removed row still counts until the table is packed, which is why one row fewer is expected
    // afterwards.
    const int rowsBefore = other.kalcat().rowCount();
    other.closeTables();
    EXPECT_TRUE(other.exclusively([&] { other.kalcat().pack(); }));
    EXPECT_EQ(database.kalcat().rowCount(), rowsBefore - 1);
    database.setTablesAside();

    EXPECT_TRUE(other.exclusively([&] {
        // Replaces the table by a new one, so the tables set aside must not go on with the old
        // file.
        createTable(other, kalcat::table, Seed());
        other.kalcat().append({{kalcat::CATCODE, "NEWCAT"}});
    }));
    EXPECT_TRUE(database.kalcat().find(KALCAT, "NEWCAT"));
    EXPECT_EQ(database.kalcat().rowCount(), other.kalcat().rowCount());
    EXPECT_FALSE(other.exclusively([] { FAIL(); })) << "taken up, they keep the database from being had alone";

    database.setTablesAside();
    // With the file out of its place, a fresh opening could not find the table; the row is found
    // because the one set aside is taken up again.
    ASSERT_TRUE(files::move(folder + kalcat::table.fileName(), folder + "ELSEWHERE.DBF"));
    EXPECT_TRUE(database.kalcat().find(KALCAT, "NEWCAT")) << "while the stamp stands, nothing is looked up again";
}

// Over a share a listing of the folder is three calls of the server. While the stamp stands nobody can have swapped a
// table there, so the tables that open afresh look for a swap to finish in one listing; one that lies there is still
// finished as the table opens.
TEST_F(NewDatabase, LooksForSwapsToFinishInOneListingOfItsFolder)
{
    createDatabase(folder);
    {
        // Counts the listings while it is in scope, so the block ends before the files are touched
        // below.
        const test::FileCalls calls("P1");
        database.kalcat();
        database.kalcomp();
        database.kalin();
        EXPECT_EQ(calls.listings(), 2) << "one for the container as it opens, and one for its tables";
    }
    database.closeTables();

    // A swap that was left after its moment: the new table is in place, its new index is not yet.
    const QString table = folder + kalcat::table.fileName();
    const QString index = QString(table).replace(".DBF", ".CDX");
    ASSERT_TRUE(files::copy(index, index + ".swap"));
    ASSERT_TRUE(files::copy(table, table + ".new"));
    // Moving a copy over the table puts a new file with the same content in place, while the index
    // still waits under its .swap name.
    ASSERT_TRUE(files::move(table + ".new", table, files::Existing::Replace));
    // A new object has opened nothing yet, so asking it for the table goes through the opening
    // that finishes the swap.
    Database later(folder);
    later.kalcat();
    EXPECT_FALSE(files::exists(index + ".swap"));
}

TEST_F(NewDatabase, RefusesEveryWriteOnceItIsViewOnly)
{
    createDatabase(folder);
    // Opened before the restriction, whereas kalin is opened after it. Writing is refused for
    // both, and so is having the database alone, even for a function that does nothing.
    database.kalcat();
    database.setViewOnly();

    const auto isRefused = testing::Throws<Error>(testing::Property(&Error::number, ErrorNumber::WriteRefused));
    EXPECT_THAT([&] { database.kalcat().remove(database.kalcat().row(1)); }, isRefused);
    EXPECT_THAT([&] { database.kalin().append({}); }, isRefused);
    EXPECT_THAT([&] { return database.exclusively([] {}); }, isRefused);
}

TEST(BrokenCreation, NeverLeavesAUserTableWithoutItsAdministrator)
{
    const auto prepare = [] {
        files::makeFolder(folder);
        // Prepares a container without tables, so that the trial interrupts the creation of the
        // user table alone.
        Container::create(folder + containerName, Access::Exclusive);
    };
    const auto act = [] {
        Database database(folder);
        createTable(database, kalusr::table, Seed());
        return true;
    };
    const auto check = [&](bool succeeded) {
        Database database(folder);
        // If the table did not come into being, creating it again must work. If it is there after
        // a cut, it is not touched here, so its administrator must already be in it.
        if (!succeeded && !database.has(kalusr::table))
            act();
        EXPECT_TRUE(database.kalusr().find(KALUSR, "ADMIN"));
        EXPECT_THAT(database.container().tables(), testing::ElementsAre("KALUSR"));
    };
    test::tryEachStep(test::Fault::Die, {prepare, act, check});
}

TEST(Password, CountsByItsFirstTenCharactersInCapitals)
{
    const QString hash = hashPassword("Open Sesame Now");
    EXPECT_NE(hash, hashPassword("Open Sesame Now")) << "each hash has a salt of its own";
    // A stored password may be a hash or plain text, and both follow the same rule. The tenth
    // character of Open Sesame Now is the m, so open sesam! is cut to a match, while OPEN SESA is
    // one character short.
    for (const QString& stored : {hash, QString("OPEN SESAM")}) {
        EXPECT_TRUE(passwordMatches(stored, "open sesam!"));
        EXPECT_FALSE(passwordMatches(stored, "OPEN SESA"));
        EXPECT_FALSE(passwordMatches(stored, ""));
    }
    // Whoever reads the stored hash cannot use it as the password itself.
    EXPECT_FALSE(passwordMatches(hash, hash));
    // Trailing spaces do not count, neither in the choice of a password nor in its check.
    EXPECT_TRUE(passwordMatches(hashPassword("AB  "), "ab"));
}

TEST(Password, ChosenAtRandomHasNoLookAlikes)
{
    QSet<QString> passwords;
    for (int draw = 0; draw < 100; ++draw)
        passwords << randomPassword();
    EXPECT_EQ(passwords.size(), 100);
    // A hundred passwords of ten characters make 1000. I, O, 0 and 1 are left out, which leaves 32
    // characters and so many combinations that a repeat within a hundred draws is practically
    // impossible.
    EXPECT_THAT(passwords.values().join("").toStdString(), testing::MatchesRegex("[A-HJ-NP-Z2-9]{1000}"));
}

} // namespace
} // namespace corvanelle
