/*
 * Lets other programs judge the files that the tables write, and hands the engine files that it
 * did not write itself. Python's dbfread and an index dumper read the results, while a Perl script
 * and byte patches make tables, indexes and a container for the engine to open. Rows are compared
 * as text with '|' between the cells, so the Python script here and the letters' stream output
 * must print dates, logicals and empty values alike. Several programs run while a table is still
 * open, so its changes must be in the files once a call returns.
 */
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/tables/container.h"
#include "sample.h"
#include "support/programs.h"

#include <sstream>

// Our files as other programs read them, and other programs' files as we read them.
namespace corvanelle::sample {
namespace {

using testing::ElementsAre;

class Outside : public testing::Test, public test::Sandbox {};

QStringList linesOf(const QString& program, const QStringList& arguments)
{
    const test::Finished finished = test::runProgram(program, arguments);
    EXPECT_EQ(finished.status, 0) << finished.output.toStdString();
    return finished.output.split('\n', Qt::SkipEmptyParts);
}

QStringList rowsByDbfread(const QString& file)
{
    // None becomes an empty cell, so a blank logical prints as nothing and can be told from False.
    // A value with a line break would split its row in two, so the rows read here must not hold
    // one.
    return linesOf("/usr/bin/python3", {"-Xutf8", "-c", R"(
import dbfread, sys
for row in dbfread.DBF(sys.argv[1]):
    print('|'.join('' if value is None else str(value) for value in row.values())))",
                                        file});
}

// A deleted row keeps its entries, so `indexed` may be more than `live`.
void expectOutsideReadersAgree(const Model& live, const Model& indexed)
{
    QStringList rows;
    for (const auto& [number, letter] : live)
        rows << QString::fromStdString((std::ostringstream() << letter).str());
    EXPECT_EQ(rowsByDbfread("LETTERS.DBF"), rows);

    // The tag is copied because its order is changed: the dump is compared in ascending order,
    // also for the descending date tag.
    for (Tag tag : tags) {
        tag.order = Order::Ascending;
        QStringList entries;
        for (const RowNumber number : inOrderOf(tag, indexed))
            entries << QString::fromStdString(indexed.at(number).keyIn(tag)).trimmed() + ' ' + QString::number(number);
        QStringList dumped = linesOf("index_dump", {"--tag=" + QString(tag.name.data()), "--type=char", "LETTERS.CDX"});
        // A key may hold blanks itself, so the row number is what follows the last one: "CO3     N
        // 99999991   10" becomes the key "CO3     N 99999991" and the row 10.
        for (QString& line : dumped)
            line = line.section(' ', 0, -2).trimmed() + ' ' + line.section(' ', -1);
        EXPECT_EQ(dumped, entries) << tag.name;
    }
}

TEST_F(Outside, ReadersAgreeRowForRowAndKeyForKey)
{
    Model live = make(1500);
    Table table = open(Access::Exclusive);
    // Rows 1, 4, 7 and so on take the letters 8999, 8996, 8993, so their numbers now fall as the
    // rows rise and their keys must move within the tags.
    for (RowNumber number = 1; number <= 1500; number += 3)
        live[number] = Letter::of(table.update(table.row(number), Letter::invent(9000 - number).values()));
    live[2] = Letter::of(table.update(table.row(2), {{NOTES, "£5 – café"}}));
    const Model indexed = live;
    for (RowNumber number = 5; number <= 1500; number += 7) {
        table.remove(table.row(number));
        live.erase(number);
    }
    expectOutsideReadersAgree(live, indexed);

    // Packing drops the deleted rows with their entries and closes the gaps, so row 6 becomes row
    // 5 and one model serves for both rows and entries.
    table.pack();
    expectOutsideReadersAgree(renumbered(live), renumbered(live));
}

TEST_F(Outside, AnOlderKindOfTableKeepsItsOtherColumns)
{
    linesOf("perl", {"-MXBase", "-e", R"(
        my $table = XBase->create(name => 'jobs.dbf', memofile => 'jobs.fpt', version => 0xF5,
            field_names => [qw(DOCNO VALUE NOTES DONE)], field_types => [qw(C N M L)],
            field_lengths => [8, 9, 10, 1], field_decimals => [0, 2, 0, 0]) or die XBase->errstr;
        $table->set_record(0, 'B', 12.5, 'A memo', 1);
        $table->set_record(1, 'A', -3, undef, 0);)"});
    // The tags are built on opening as far as the columns allow, which the search by number below
    // needs. The VALUE column is unknown to the sample, and its numbers must outlast both the
    // update and the added column.
    Table table(R"(C:\JOBS.DBF)", Access::Exclusive, tags);
    EXPECT_EQ(Letter::of(table.row(1)), (Letter{.number = "B", .done = true, .notes = "A memo"}));

    table.update(table.find(byNumber, "A"), {{NOTES, "Ours"}});
    EXPECT_THAT(rowsByDbfread("jobs.dbf"), ElementsAre("B|12.5|A memo|True", "A|-3.0|Ours|False"));
    table.ensureColumns(std::array<AnyField, 1>{RAISED});
    EXPECT_THAT(rowsByDbfread("jobs.dbf"), ElementsAre("B|12.5|A memo|True|", "A|-3.0|Ours|False|"));
    EXPECT_THAT(files::list("C:\\"), ElementsAre("JOBS.CDX", "jobs.dbf", "jobs.fpt"));
}

TEST_F(Outside, ALogicalThatNobodyGaveIsFalseAndNeverNull)
{
    constexpr auto SENT = logicalField("SENT");
    {
        Table table = create();
        table.append({{DOCNO, "1"}});
        table.append(table.row(1), {{DOCNO, "2"}});
        table.append(Row().with({{DOCNO, "3"}}), {});
    }
    const QByteArray header = files::read(tablePath).left(10);
    // One byte for the deletion mark, then DOCNO, COMPREF, TITLE, RAISED, DONE and the four-byte
    // memo reference: 150 bytes. DONE thus starts 145 bytes into a row, and the third row's lies
    // at firstRow + 300 + 145.
    const int rowLength = 1 + 8 + 8 + 120 + 8 + 1 + 4;
    // The header keeps its own length in bytes 8 and 9, low byte first. Without the casts a byte
    // of 0x80 or more could count as negative.
    const int firstRow = static_cast<unsigned char>(header[8]) | static_cast<unsigned char>(header[9]) << 8;
    patch(tablePath, firstRow + 2 * rowLength + 1 + 8 + 8 + 120 + 8, " "); // as an earlier program left it

    Table table = open(Access::Exclusive);
    // Adding a column rewrites the rows, which must turn the blank DONE of row 3 into False as
    // well as fill SENT.
    table.ensureColumns(std::array<AnyField, 1>{SENT});
    EXPECT_THAT(rowsByDbfread("LETTERS.DBF"),
                ElementsAre("1||||False||False", "2||||False||False", "3||||False||False"));
    for (const Row& row : table.rows())
        EXPECT_FALSE(row[DONE]) << row[DOCNO].toStdString();
}

TEST_F(Outside, ABlankLogicalIsWrittenFalseAndATableWithoutOneIsLeftAsItIs)
{
    {
        Table table = create();
        for (const char* number : {"1", "2", "3"})
            table.append({{DOCNO, number}});
        ASSERT_TRUE(table.remove(table.row(2)));
    }
    const QByteArray header = files::read(tablePath).left(10);
    const int rowLength = 1 + 8 + 8 + 120 + 8 + 1 + 4;
    const int firstRow = static_cast<unsigned char>(header[8]) | static_cast<unsigned char>(header[9]) << 8;
    // These count from zero, so they are the rows 2 and 3 of the table, of which row 2 was removed
    // above.
    for (const int row : {1, 2}) // a live row and a deleted one, as an earlier program left them
        patch(tablePath, firstRow + row * rowLength + 1 + 8 + 8 + 120 + 8, " ");
    const auto identity = [this] { return files::File(tablePath, files::File::Mode::Read).identity(); };

    Table table = open(Access::Exclusive);
    table.writeBlankLogicalsFalse();
    const files::File::Identity rewritten = identity();
    EXPECT_THAT(rowsByDbfread("LETTERS.DBF"), ElementsAre("1||||False|", "3||||False|"));
    // Outside readers pass over the deleted row, so its byte is looked up directly. It is still in
    // second place, so the rewriting has not packed the table.
    EXPECT_EQ(files::read(tablePath).at(firstRow + 1 * rowLength + 1 + 8 + 8 + 120 + 8), 'F'); // the deleted row
    EXPECT_EQ(table.find(byNumber, "3")[DOCNO], "3");

    table.writeBlankLogicalsFalse();
    // An Identity is compared by order alone: two are equal when neither is less. A second
    // rewriting would have put another file in place.
    EXPECT_FALSE(identity() < rewritten || rewritten < identity()) << "a table without blanks was written again";
}

TEST_F(Outside, ATagOfUnknownExpressionIsReadButNeverLeftStale)
{
    Model model = make(30);
    // The string is built with its length because a literal would end at its first zero byte.
    patch(indexPath, 16, std::string(8, '\0'));
    patch(indexPath, 1024 + 512, "PADR(DOCNO,8)");
    {
        // Opened without tags, the table has only the expressions in the index to go by. It can
        // still search and walk NUMBER, but it refuses to append, as it could not work out the new
        // row's key.
        Table foreign(tablePath, Access::Shared);
        const Rows twenties = foreign.rows({"NUMBER"}, "0000002");
        EXPECT_EQ(twenties.estimateCount(), 10);
        EXPECT_THAT(numbersOf(twenties.after(foreign.row(27))), ElementsAre(28, 29));
        EXPECT_THAT([&] { foreign.append({}); }, failsWith(ErrorNumber::WriteRefused, indexPath));

        // This one is given the tags, so it can write, and the table opened before it must see the
        // new rows in every tag.
        Table known = open();
        fill(known, model, 5);
        expectAgreement(foreign, model);
    }
    Table packed(tablePath, Access::Exclusive);
    packed.pack();
    // The append that was refused above succeeds now, because packing has left out the tag that it
    // could not build again.
    packed.append({});
    EXPECT_FALSE(packed.has(byNumber));
    EXPECT_TRUE(packed.has(byDate));
}

TEST_F(Outside, AContainerListsItsTablesAndKeepsOtherRows)
{
    const QString path = R"(C:\Data.DBC)";
    Container::create(path, Access::Shared).createTable("LETTERS", Access::Shared, fields, tags);
    EXPECT_TRUE(files::read(tablePath).contains("Data.DBC"));
    // A container is itself a table, so another program's row can be added to it directly. Its
    // OBJECTID of 9 makes the next object 10.
    Table(path, Access::Shared)
        .append({{integerField("OBJECTID"), 9}, {textField("OBJECTTYPE", 10), "Field"}, {memoField("CODE"), "theirs"}});
    patch(path, 28, "\x07");
    files::write(R"(C:\Data.DCX)", "an index of another program's");
    {
        Container shared(path, Access::Shared);
        EXPECT_FALSE(Container::tryOpen(path, Access::Exclusive));
        // LETTERS is already listed, whatever the case of its name, so nothing is written and the
        // other program's index stays. Adding Notes does write a row, which that index would lack,
        // so it is deleted and the lowest bit of byte 28 goes with it: 7 becomes 6.
        shared.addTable("letters");
        EXPECT_TRUE(files::exists(R"(C:\Data.DCX)"));
        shared.addTable("Notes");
        EXPECT_FALSE(files::exists(R"(C:\Data.DCX)"));
        EXPECT_EQ(files::read(path)[28], '\x06');
    }
    Container container(path, Access::Exclusive);
    container.pack();

    EXPECT_THAT(container.tables(), ElementsAre("LETTERS", "NOTES"));
    // The container keeps its memos in a .DCT file, which is copied to the name under which
    // dbfread looks for them.
    files::write(R"(C:\Data.FPT)", files::read(R"(C:\Data.DCT)"));
    EXPECT_THAT(rowsByDbfread("Data.DBC"), ElementsAre("1|1|Database|Database||||", "2|1|Table|letters||||",
                                                       "9|0|Field|||theirs||", "10|1|Table|notes||||"));
}

} // namespace
} // namespace corvanelle::sample
