/*
 * Makes file operations fail at chosen steps and checks what state the table is left in. EachStep
 * runs one kind of write at a time against the Fault that is its parameter: prepare makes the
 * files, the act changes them, and the check compares what whatIsFound reads with the models of
 * before and after. The tests below it place a FaultAt themselves, to look at tables that stay
 * open and at the order of syncs.
 */
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "sample.h"
#include "support/faults.h"

#include <QFile>

namespace corvanelle::sample {
namespace {

using test::Fault;
using testing::AnyOf;
using testing::ElementsAre;

constexpr auto EXTRA = memoField("EXTRA");

class EachStep : public testing::TestWithParam<Fault> {
protected:
    // Forty letters, of which the second is deleted.
    void prepare()
    {
        // Row 2 is deleted but keeps its place, so the next row appended gets number 41, and a
        // pack has something to drop.
        before = make(40);
        Table table = open();
        table.remove(table.row(2));
        before.erase(2);
    }

    // Programs that read up to the end mark instead of counting must find the counted rows and no more.
    static void expectEndMarkAfterTheCountedRows()
    {
        QFile file(files::hostPath(tablePath));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const auto number = [&](int at, int size) {
            qint64 value = 0;
            for (int i = size - 1; i >= 0; --i)
                value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
            return value;
        };
        // The header's length plus count times row length: with 488 bytes of header and 40 rows of
        // 150, the mark is at offset 6488 in a file of 6489 bytes.
        const qint64 end = number(8, 2) + number(4, 4) * number(10, 2);
        EXPECT_EQ(bytes.size(), end + 1);
        EXPECT_EQ(bytes.at(end), '\x1A');
    }

    // A reader, who may mend nothing, and then a writer must find the same whole table, and it must take more rows.
    static Model whatIsFound()
    {
        // The reader comes first, because a writer's opening may mend the files and hide what a
        // reader would meet. The three rows added at the end stay in the table, so call this once
        // in a check; the model returned is without them.
        const Model found = contentOf(open(Access::ReadOnly));
        expectAgreement(open(Access::ReadOnly), found);
        Table table = open();
        expectEndMarkAfterTheCountedRows();
        EXPECT_THAT(files::list("C:\\"), ElementsAre("LETTERS.CDX", "LETTERS.DBF", "LETTERS.FPT"));
        Model grown = found;
        fill(table, grown, 3);
        expectAgreement(Table(tablePath, Access::Shared), grown);
        return found;
    }

    // A write that fails must be taken back, unless nothing more can be written.
    void tryWrite(const std::function<void(Table&)>& write, const std::function<void(Model&)>& effect)
    {
        // The table is opened within the act, so that the faults can strike its opening too.
        const auto act = [&] {
            Table table = open();
            write(table);
            return true;
        };
        const auto check = [&](bool succeeded) {
            Model after = before;
            effect(after);
            // After Fault::Fail more can be written, so a failed write must be undone wholly.
            // After DiskFull or Die the write may have gone through or not, but nothing between
            // the two will do.
            if (!succeeded && GetParam() != Fault::Fail)
                EXPECT_THAT(whatIsFound(), AnyOf(before, after));
            else
                EXPECT_EQ(whatIsFound(), succeeded ? after : before);
        };
        EXPECT_GT(tryEachStep(GetParam(), {[this] { prepare(); }, act, check}), 5);
    }

    void tryRewrite(const std::function<void()>& rewrite, const std::function<void(bool succeeded)>& check)
    {
        const auto act = [&] {
            rewrite();
            return true;
        };
        EXPECT_GT(tryEachStep(GetParam(), {[this] { prepare(); }, act, check}), 5);
    }

    Model before;
    const Letter letter{numberText(77), "NEW", QString(120, 'a'), QDate(2020, 1, 20), true, "A note"};
};

TEST_P(EachStep, OfAnAppend)
{
    tryWrite([&](Table& table) { table.append(letter.values()); }, [&](Model& model) { model[41] = letter; });
}

TEST_P(EachStep, OfAnUpdate)
{
    tryWrite([&](Table& table) { table.update(table.row(7), letter.values()); },
             [&](Model& model) { model[7] = letter; });
}

TEST_P(EachStep, OfAnUpdateThatFirstRebuildsTheIndex)
{
    const auto write = [&](Table& table) {
        const Row row = table.row(7);
        // Spoils the index after the table is open and the row read, so that it is the update that
        // meets the damage.
        patch(indexPath, 20, "\xFF\xFF\xFF\xFF");
        table.update(row, letter.values());
    };
    tryWrite(write, [&](Model& model) { model[7] = letter; });
}

TEST_P(EachStep, OfManyAppends)
{
    const std::vector<Row> many(100, Row().with(letter.values()));
    tryWrite([&](Table& table) { table.appendAll(many); },
             [&](Model& model) {
                 for (RowNumber number = 41; number <= 140; ++number)
                     model[number] = letter;
             });
}

TEST_P(EachStep, OfAPack)
{
    tryRewrite([] { open(Access::Exclusive).pack(); },
               [&](bool succeeded) {
                   // Unlike a single write, a failed pack may leave either state whatever the
                   // fault. With row 2 gone, letter 3 becomes number 2.
                   EXPECT_THAT(whatIsFound(), AnyOf(renumbered(before), succeeded ? renumbered(before) : before));
               });
}

TEST_P(EachStep, OfAStructureChange)
{
    const std::array<AnyField, 2> columns = {EXTRA, textField("TITLE", 130)};
    tryRewrite([&] { open(Access::Exclusive).ensureColumns(columns); },
               [&](bool succeeded) {
                   EXPECT_EQ(whatIsFound(), before);
                   const Table table = open();
                   // EXTRA tells which table a failed change left: with it TITLE must be 130 wide,
                   // without it still 120, so half a change is caught.
                   EXPECT_EQ(table.width(TITLE), succeeded || table.has(EXTRA) ? 130 : 120);
               });
}

TEST_P(EachStep, OfMakingATableInPlaceOfAnother)
{
    tryRewrite([] { create(); },
               [&](bool succeeded) { EXPECT_THAT(whatIsFound(), AnyOf(Model(), succeeded ? Model() : before)); });
}

INSTANTIATE_TEST_SUITE_P(Faults, EachStep, testing::Values(Fault::Fail, Fault::DiskFull, Fault::Die));

TEST(AppendingMany, TakesBackTheBlocksBeforeTheOneThatFails)
{
    const test::Sandbox sandbox;
    const Model model = make(3);
    Table table = open();
    const std::vector<Row> many(2000, Row().with({{TITLE, "One of many"}}));
    {
        // The first block is written before the fault strikes, so rows already in the file have to
        // be taken back.
        const test::FaultAt secondBlock(Fault::Fail, 2);
        EXPECT_THROW(table.appendAll(many), Error);
    }
    expectAgreement(table, model);
}

// Other workstations trust what they cached of the rows while the index's counter stands, so the raised counter
// reaches the server before the row or the count that it announces. Where it cannot, neither is written.
TEST(TheChangeCounter, IsSyncedBeforeTheRowsThatItAnnounces)
{
    const std::vector<std::pair<const char*, std::function<void(Table&)>>> writes = {
        {"an update of no key",
         [](Table& table) {
             table.update(table.row(7), {{NOTES, "changed"}});
         }},
        {"a removal", [](Table& table) { table.remove(table.row(7)); }},
        {"an append", [](Table& table) { table.append(Letter::invent(41).values()); }},
    };
    for (const auto& [name, write] : writes) {
        const test::Sandbox sandbox;
        const Model model = make(40);
        const QByteArray rows = files::read(tablePath).mid(4); // after the day of the last change
        {
            Table table = open();
            const test::FaultAt fault(Fault::Fail, 1, "LETTERS.CDX", test::FaultAt::OnPath::Syncs);
            EXPECT_THROW(write(table), Error) << name;
        }
        EXPECT_EQ(files::read(tablePath).mid(4), rows) << name;
        expectAgreement(open(), model);
    }
}

// The next opening is not the only one that has to cope: so do the table that failed and those that were open.
TEST(AFullDisk, LeavesOpenTablesReadableAndAbleToCarryOn)
{
    bool struck = true;
    // Moves the fault one step further each round, until the writes finish before it strikes; that
    // last round runs without a fault.
    for (int step = 1; struck && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        const test::Sandbox sandbox;
        Model model = make(40);
        Table writer = open();
        Table bystander = open();
        expectAgreement(bystander, model);
        {
            const test::FaultAt fault(Fault::DiskFull, step);
            try {
                writer.update(writer.row(7), Letter::invent(99).values());
                writer.append(Letter::invent(41).values());
            } catch (const Error& error) {
                EXPECT_EQ(error.number(), ErrorNumber::FileAccess);
            }
            struck = fault.struck();
            // None, one or both of the writes may stand, so the bystander's reading becomes the
            // expected content, and the writer must agree with it while the fault is still in
            // place.
            model = contentOf(bystander);
            expectAgreement(writer, model);
            expectAgreement(bystander, model);
        }
        // Even steps go on with the table that failed, odd ones with the one that stood by.
        fill(step % 2 == 0 ? writer : bystander, model, 2);
        expectAgreement(writer, model);
        expectAgreement(bystander, model);
    }
}

} // namespace
} // namespace corvanelle::sample
