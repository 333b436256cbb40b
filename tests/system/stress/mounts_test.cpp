#include "database/creation.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/tables/table.h"
#include "support/programs.h"
#include "system/stress/mounts.h"

#include <QFile>

#include <gmock/gmock.h>

// Two client mounts of one share, as two machines have: what is done through one must be seen through the other at
// once, though each client caches file data, lengths and names of its own.
namespace corvanelle::test {
namespace {

constexpr auto NUMBER = textField("NUMBER", 8);
constexpr auto TITLE = textField("TITLE", 40);
constexpr auto NOTES = memoField("NOTES");
constexpr std::array<AnyField, 2> fields = {NUMBER, TITLE};
constexpr Tag byNumber{"NUMBER", "NUMBER"};

class TwoMounts : public testing::Test {
protected:
    void SetUp() override
    {
        if (clientMounts().size() < 2)
            GTEST_SKIP() << "needs two client mounts of one share";
        for (const QString& folder : {one, other})
            files::eraseTree(folder);
        ASSERT_TRUE(files::makeFolder(one));
    }

    // The same folder, reached through each mount.
    const QString one = onMount(0, "Probe\\");
    const QString other = onMount(1, "Probe\\");
};

TEST_F(TwoMounts, SeeEachOthersContentLengthAndNames)
{
    files::File writer(one + "A.TXT", files::File::Mode::CreateNew);
    writer.write(0, "AAAA");
    writer.sync();
    const files::File reader(other + "A.TXT", files::File::Mode::Read);
    std::array<char, 12> read{};
    ASSERT_EQ(reader.read(0, read), 4u); // the other client now has it cached

    writer.write(0, "BBBBCCCCDDDD");
    writer.sync();
    EXPECT_EQ(reader.size(), 12);
    ASSERT_EQ(reader.read(0, read), 12u);
    EXPECT_EQ(std::string(read.data(), read.size()), "BBBBCCCCDDDD");

    // A name taken away while the file lives on under another is gone for the other client too.
    ASSERT_TRUE(files::place(one + "A.TXT", one + "B.TXT"));
    ASSERT_TRUE(files::exists(other + "B.TXT"));
    ASSERT_TRUE(files::erase(one + "B.TXT"));
    EXPECT_FALSE(files::exists(other + "B.TXT"));
    EXPECT_TRUE(files::exists(other + "A.TXT"));
}

// Erasing goes by the name on the server: a client that still knows the name as another file's must leave it alone.
TEST_F(TwoMounts, EraseOnlyTheFileThatTheyKnowByItsName)
{
    files::write(one + "A.TXT", "first");
    ASSERT_EQ(files::read(other + "A.TXT"), "first"); // the other client now knows the name as the first file's
    ASSERT_TRUE(files::move(one + "A.TXT", one + "B.TXT"));
    files::write(one + "A.TXT", "second");

    EXPECT_FALSE(files::erase(other + "A.TXT"));
    EXPECT_EQ(files::read(one + "A.TXT"), "second");
}

TEST_F(TwoMounts, SeeEachOthersRowsThoughTheyTrustTheirCaches)
{
    Table writer = Table::create(one + "PROBE.DBF", Access::Shared, fields, {&byNumber, 1});
    const Row first = writer.append({{NUMBER, "00000001"}, {TITLE, "First"}});
    Table reader(other + "PROBE.DBF", Access::Shared, {&byNumber, 1});
    ASSERT_EQ(reader.find(byNumber, "00000001")[TITLE], "First");

    // A change that leaves every key as it was, and then one that adds a row beyond the other's known end.
    writer.update(first, {{TITLE, "Changed"}});
    EXPECT_EQ(reader.find(byNumber, "00000001")[TITLE], "Changed");
    for (int number = 2; number <= 300; ++number)
        writer.append({{NUMBER, QString::number(number).rightJustified(8, '0')}, {TITLE, "More"}});
    EXPECT_EQ(reader.find(byNumber, "00000300")[TITLE], "More");
    EXPECT_EQ(reader.rowCount(), 300);
}

// The other's client has cached the page at the memo file's end, where the next memos go, and beyond what it knew of
// the file's length.
TEST_F(TwoMounts, SeeEachOthersMemosThoughTheyTrustTheirCaches)
{
    Table writer =
        Table::create(one + "PROBE.DBF", Access::Shared, std::array<AnyField, 2>{NUMBER, NOTES}, {&byNumber, 1});
    const Row first = writer.append({{NUMBER, "00000001"}, {NOTES, "First"}});
    Table reader(other + "PROBE.DBF", Access::Shared, {&byNumber, 1});
    ASSERT_EQ(reader.find(byNumber, "00000001")[NOTES], "First");

    writer.append({{NUMBER, "00000002"}, {NOTES, "Second"}});
    writer.update(first, {{NOTES, "Changed"}});
    EXPECT_EQ(reader.find(byNumber, "00000002")[NOTES], "Second");
    EXPECT_EQ(reader.find(byNumber, "00000001")[NOTES], "Changed");
    const QString longer = QString("A memo longer than a read ahead. ").repeated(100);
    writer.update(first, {{NOTES, longer}});
    EXPECT_EQ(reader.find(byNumber, "00000001")[NOTES], longer);
}

// A table closed on one machine and opened again there must be read as it is now, after another machine has packed it
// or made a new one in its place: the first machine's client may still know the name as the old file's. A process
// that kept the descriptors of the files it closed read the old table here.
TEST_F(TwoMounts, OpenAgainTheTablesThatTheyClosedAsTheyAreNow)
{
    std::optional<Table> kept = Table::create(one + "PROBE.DBF", Access::Shared, fields, {&byNumber, 1});
    kept->append({{NUMBER, "00000001"}, {TITLE, "First"}});
    kept.reset();
    {
        Table packer(other + "PROBE.DBF", Access::Exclusive, {&byNumber, 1});
        const Row first = packer.find(byNumber, "00000001");
        packer.remove(first);
        packer.append({{NUMBER, "00000002"}, {TITLE, "Second"}});
        packer.pack();
    }
    kept.emplace(one + "PROBE.DBF", Access::Shared, std::array{byNumber});
    EXPECT_EQ(kept->rowCount(), 1);
    EXPECT_FALSE(kept->find(byNumber, "00000001"));
    EXPECT_EQ(kept->find(byNumber, "00000002")[TITLE], "Second");

    kept.reset();
    Table::create(other + "PROBE.DBF", Access::Shared, fields, {&byNumber, 1}).append({{NUMBER, "00000003"}});
    kept.emplace(one + "PROBE.DBF", Access::Shared, std::array{byNumber});
    EXPECT_EQ(kept->rowCount(), 1);
    EXPECT_TRUE(kept->find(byNumber, "00000003"));
}

// One machine's main menu sets the tables aside, their files open, while the other has the database to itself, packs
// one table and makes another anew: the first must then read both as they are now, though the files that it kept open
// kept the old ones alive, and its client may still know the names as the old files'.
TEST_F(TwoMounts, TakeUpTheTablesThatTheySetAsideAsTheyAreNow)
{
    createDatabase(one);
    Database first(one);
    Database second(other);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const int rows = first.kalcat().rowCount();
        ASSERT_EQ(first.kalhol().rowCount(), round == 1 ? 0 : 1);
        first.setTablesAside();
        ASSERT_TRUE(second.exclusively([&] {
            second.kalcat().remove(second.kalcat().row(rows));
            second.kalcat().pack();
            createTable(second, kalhol::table, Seed());
            second.kalhol().append({{kalhol::HDATE, QDate(2030, 1, round)}});
        }));
        EXPECT_EQ(first.kalcat().rowCount(), rows - 1);
        EXPECT_EQ(first.kalhol().rowCount(), 1);
        EXPECT_TRUE(first.kalhol().find(KALHOL, QDate(2030, 1, round)));
    }
}

// A server that restarts forgets every client's locks, and may leave its descriptors dead; a machine whose client of
// the server dies, and is mounted again at the same place, keeps descriptors that lead nowhere. Either way a table goes
// on at its next operation, and holds its file again, so that another machine still finds it in use.
TEST_F(TwoMounts, GoOnWithTheirTablesWhenTheServerRestartsOrTheirClientIsMountedAgain)
{
    struct Fault {
        const char* what;
        const char* script; // that scripts/stress leaves for the tests
        QStringList arguments;
        int mount; // of the machine whose table goes on
    };
    for (const Fault& fault : {Fault{"the server restarts", "restart-server", {}, 0},
                               Fault{"the client is mounted again", "remount", {"2"}, 1}}) {
        SCOPED_TRACE(fault.what);
        const QString script = qEnvironmentVariable("CORVANELLE_STRESS_SIGNALS") + '/' + fault.script;
        if (!QFile::exists(script))
            GTEST_SKIP() << "needs scripts/stress to make the fault";
        const QString own = fault.mount == 0 ? one : other;
        const QString elsewhere = fault.mount == 0 ? other : one;
        Table table = Table::create(own + "PROBE.DBF", Access::Shared, fields, {&byNumber, 1});
        table.append({{NUMBER, "00000001"}, {TITLE, "Before"}});

        ASSERT_EQ(runProgram(script, fault.arguments, "Z:\\").status, 0);
        files::renewHolds(); // as the main menu does every two minutes
        EXPECT_NO_THROW(table.append({{NUMBER, "00000002"}, {TITLE, "After"}}));
        const Table seen(elsewhere + "PROBE.DBF", Access::Shared, {&byNumber, 1});
        EXPECT_EQ(seen.rowCount(), 2);
        EXPECT_EQ(seen.find(byNumber, "00000001")[TITLE], "Before");
        EXPECT_EQ(seen.find(byNumber, "00000002")[TITLE], "After");
        EXPECT_FALSE(files::hold(elsewhere + "PROBE.DBF", files::Sharing::Exclusive));
    }
}

} // namespace
} // namespace corvanelle::test
