/*
 * Checks the stretches of rows that a table hands out: which rows a key selects, in what order,
 * where reading can start, and how well counts and positions are estimated. The fixture starts
 * with an empty table, so rows are numbered from 1 as they are appended, and the tests compare
 * those numbers. Short stretches must be counted exactly, while long ones need only come near but
 * must still hit both ends. A stretch is a question asked anew at each reading, so changes by
 * another open table show in it.
 */
#include "sample.h"
#include "support/faults.h"

namespace corvanelle::sample {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Base classes are constructed before members, so the sandbox stands before the table is created
// in it.
class Stretches : public testing::Test, public test::Sandbox {
protected:
    void add(const QString& company, int number, QDate raised = {})
    {
        table.append({{COMPREF, company}, {DOCNO, numberText(number)}, {RAISED, raised}});
    }

    Table table = create();
};

TEST_F(Stretches, AreFoundByWholeOrLeadingParts)
{
    add("AB", 9);
    add("ABC", 2);
    add("AB", 10);
    add("ÿÿÿÿÿÿÿÿ", 4);
    // The number is written with blanks instead of zeros, yet VAL makes 11 of both, so the search
    // for numberText(11) below finds this row.
    table.append({{COMPREF, "AB"}, {DONE, true}, {DOCNO, "     11"}});

    // The key ends in 100000000 minus the number, so higher numbers come first: row 3 (99999990)
    // before row 1 (99999991). Row 5 follows because its "Y" sorts after their "N".
    EXPECT_THAT(numbersOf(table.rows(byCompany, "AB")), ElementsAre(3, 1, 5));
    // ABC comes last, since the blank that pads AB sorts before C.
    EXPECT_THAT(numbersOf(table.rows(byCompany, Leading{"AB"})), ElementsAre(3, 1, 5, 2));
    EXPECT_THAT(numbersOf(table.rows(byCompany, "AB", false)), ElementsAre(3, 1));
    EXPECT_THAT(numbersOf(table.rows(byCompany, "AB", true, numberText(11))), ElementsAre(5));
    EXPECT_THAT(numbersOf(table.rows(byCompany, Leading{"ÿ"})), ElementsAre(4));
    EXPECT_THAT(numbersOf(table.rows(byCompany, "")), IsEmpty());
    // A start before the stretch gives all of it and a start behind it gives nothing; neither lets
    // in rows of other companies.
    EXPECT_THAT(numbersOf(table.rows(byCompany, "AB").from(Key{"A"})), ElementsAre(3, 1, 5));
    EXPECT_THAT(numbersOf(table.rows(byCompany, "AB").from(Key{"B"})), IsEmpty());
}

TEST_F(Stretches, OfADescendingTagStartAtTheHighestKey)
{
    const QDate day(2024, 3, 5);
    add("A", 1, day);
    add("A", 2);
    add("A", 3, day.addDays(2));
    add("A", 4, day);

    // The whole tag runs 3, 4, 1, 2: the latest date first, within a date the higher number first,
    // and the blank date last.
    EXPECT_THAT(numbersOf(table.rows(byDate, day)), ElementsAre(4, 1));
    // No row has this day, so reading starts at the next one in the tag's direction, which is the
    // earlier date. Reversed, the same key would lead to the later one.
    EXPECT_THAT(numbersOf(table.rows(byDate).from(Key{day.addDays(1)})), ElementsAre(4, 1, 2));
    EXPECT_THAT(numbersOf(table.rows(byDate).from(Key{day})), ElementsAre(4, 1, 2));
    EXPECT_THAT(numbersOf(table.rows(byDate).reversed().from(Key{day})), ElementsAre(1, 4, 3));
    EXPECT_EQ(table.find(byDate, QDate()).number(), 2);
}

TEST_F(Stretches, GoOnFromAnyRowAndCountExactlyWhileShort)
{
    Model model;
    fill(table, model, 60);
    const Row gone = table.row(30);
    // Taken before the removal, since afterwards the removed row can only be placed by the key
    // that it still holds.
    const Row next = table.rows(byTitle).after(gone).first();
    table.remove(gone);
    EXPECT_EQ(table.rows(byTitle).from(gone).first().number(), next.number());

    for (const Rows& rows : {table.rows(), table.rows().reversed(), table.rows(byTitle), table.rows(byDate),
                             table.rows(byCompany, "CO3")}) {
        const std::vector<RowNumber> all = numbersOf(rows);
        // The removed row still has its entries, but a short stretch is counted without it: 59
        // rows, not 60.
        EXPECT_EQ(rows.estimateCount(), all.size());
        for (int i = 0; i < std::ssize(all); ++i) {
            const Row row = table.row(all[i]);
            EXPECT_EQ(numbersOf(rows.from(row)), std::vector(all.begin() + i, all.end()));
            EXPECT_EQ(numbersOf(rows.after(row)), std::vector(all.begin() + i + 1, all.end()));
            EXPECT_EQ(rows.estimatePosition(row), i);
            EXPECT_EQ(rows.rowNear(i).number(), all[i]);
        }
    }
}

TEST_F(Stretches, EstimateWellEnoughForAScrollBarWhenLong)
{
    std::vector<Row> letters;
    for (int seed = 0; seed < 12'000; ++seed)
        letters.push_back(Row().with(Letter::invent(seed).values()));
    table.appendAll(letters);

    for (const Rows& rows : {table.rows(), table.rows(byDate), table.rows(byCompany, "CO3")}) {
        const std::vector<Row> all = rows.toVector();
        const auto count = static_cast<int>(all.size());
        // A fifth of the count is allowed either way. A row that is not in the stretch would be
        // placed at the end by the search below, three quarters of the count away, and so fail.
        EXPECT_NEAR(rows.estimateCount(), count, count / 5);
        EXPECT_NEAR(rows.estimatePosition(all[count * 2 / 3]), count * 2 / 3, count / 5);
        const auto near = std::ranges::find(all, rows.rowNear(count / 4).number(), &Row::number);
        EXPECT_NEAR(near - all.begin(), count / 4, count / 5);
        // The ends must be exact, or a scroll bar could not reach the first and the last row.
        EXPECT_EQ(rows.rowNear(0).number(), all.front().number());
        EXPECT_EQ(rows.rowNear(rows.estimateCount() - 1).number(), all.back().number());
    }
    for (const Tag& tag : tags) {
        const std::vector<Row> sorted = table.sorted(tag, table.rows().toVector());
        EXPECT_TRUE(std::ranges::equal(sorted, inOrderOf(tag, contentOf(table)), {}, &Row::number)) << tag.name;
    }
}

// A scroll bar over all the rows of a long table asks for their count as the list opens, and over a share every page
// read is a call of the server: the table's count answers it.
TEST_F(Stretches, OfAWholeLongTagAreCountedWithoutReadingTheirPages)
{
    std::vector<Row> letters;
    for (int seed = 0; seed < 3'000; ++seed)
        letters.push_back(Row().with(Letter::invent(seed).values()));
    table.appendAll(letters);
    table.remove(table.row(7));

    for (const Tag& tag : {byTitle, byDate}) {
        const Table opened = open();
        const Rows rows = opened.rows(tag);
        opened.rows(tag).first(); // the tag's first pages, as a list shows them
        const test::FileCalls calls(".CDX");
        // Row 7 is still counted, because the answer comes from the table's count and not from the
        // entries. The two estimates together may read the index twice at most.
        EXPECT_EQ(rows.estimateCount(), 3'000) << tag.name;
        EXPECT_EQ(rows.reversed().estimateCount(), 3'000) << tag.name;
        EXPECT_LE(calls.reads(), 2) << tag.name;
    }
}

TEST_F(Stretches, AreLiveAndPassOverDeletedRows)
{
    const Rows ofA = table.rows(byCompany, "A");
    EXPECT_TRUE(ofA.empty());
    for (int number = 1; number <= 600; ++number)
        add("A", number);
    Table other = open();
    // The rows are removed while the loop walks the same stretch, so going on from a row that is
    // now deleted must work.
    for (const Row& row : other.rows(byCompany, "A")) {
        if (row.number() < 300 || row.number() > 302)
            other.remove(row);
    }
    // Higher numbers come first in this tag, so the first row is found behind the 298 deleted ones
    // from 600 down to 303.
    EXPECT_EQ(ofA.first().number(), 302);
    EXPECT_EQ(ofA.last().number(), 300);
    EXPECT_EQ(ofA.take(2).size(), 2);

    const std::vector<Row> read = ofA.toVector();
    other.update(read[0], {{TITLE, "changed"}});
    other.update(read[1], {{COMPREF, "B"}});
    other.remove(read[2]);
    // Reading a row again also asks whether it still belongs to the stretch: a new title keeps it
    // there, while another company or a removal gives an empty row.
    EXPECT_EQ(ofA.reread(read[0])[TITLE], "changed");
    EXPECT_FALSE(ofA.reread(read[1]));
    EXPECT_FALSE(ofA.reread(read[2]));
}

} // namespace
} // namespace corvanelle::sample
