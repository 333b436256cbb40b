/*
 * Follows a table through storing values, sharing, packing, changes of structure and the building
 * of tags. Tests mostly fill it through the helpers in sample.h, often close it by leaving a
 * scope, and then open it again to see what the files hold. Several open the same table more than
 * once, so that one handle's work is judged through another. A row read earlier must keep its
 * values whatever happens to the table, whereas a stretch of rows needs its table to stay open.
 */
#include "platform/files/files.h"
#include "sample.h"
#include "support/faults.h"

#include <QtEndian>

namespace corvanelle::sample {
namespace {

using testing::ElementsAre;

class Tables : public testing::Test, public test::Sandbox {};

TEST_F(Tables, StoreEveryTypeOfValue)
{
    constexpr auto LOGO = pictureField("LOGO");
    constexpr auto COUNT = integerField("COUNT");
    // The length is given because the picture holds a zero byte. That byte, the 0x1A and the blank
    // at the end must all come back, so a picture is neither cut short nor trimmed.
    const QByteArray picture("BM\0\x1A ", 5);
    // 120,001 characters, far more than a column could hold. The last blank must survive, unlike
    // one at the end of a text column.
    const QString notes = QString("line\r\n").repeated(20'000) + ' ';
    Row row;
    {
        Table table = create().copyStructure(R"(C:\WORK.DBF)", Access::Scratch, std::array<AnyField, 2>{LOGO, COUNT});
        // TITLE is given twice and the later value counts. The eight places of COMPREF take "far
        // too ", which reads back without its blank.
        table.append({{COMPREF, "far too long"},
                      {TITLE, "first"},
                      {TITLE, " €uro Ω  "},
                      {RAISED, QDate(999, 2, 3)},
                      {DONE, true},
                      {NOTES, notes},
                      {LOGO, picture},
                      {COUNT, -7}});
        EXPECT_EQ(Letter::of(table.append({})), Letter());
        row = table.row(1);
    }
    // The table is closed by now, so the row must still be able to give its long memo and its
    // picture. Ω has no place in the table's character set and becomes a question mark, while € is
    // kept.
    EXPECT_EQ(Letter::of(row), (Letter{"", "far too", " €uro ?", QDate(999, 2, 3), true, notes}));
    EXPECT_EQ(row[LOGO], picture);
    EXPECT_EQ(row[COUNT], -7);
    // A column that the table lacks reads as empty instead of failing.
    EXPECT_EQ(row[textField("ABSENT", 5)], "");
}

// Other workstations trust what they cached of a table while its counter stands, so every change must raise it.
TEST_F(Tables, RaiseTheirChangeCounterWithEveryChange)
{
    make(3);
    // The counter is the four bytes at offset 8 of the index file, low byte first, read from the
    // file as another workstation would see it.
    const auto counter = [] { return qFromLittleEndian<quint32>(files::read(indexPath).constData() + 8); };
    const std::vector<std::pair<const char*, std::function<void(Table&)>>> changes = {
        {"append", [](Table& table) { table.append(Letter::invent(4).values()); }},
        {"key kept",
         [](Table& table) {
             table.update(table.row(1), {{TITLE, "Changed"}, {NOTES, "New notes"}});
         }},
        {"key changed",
         [](Table& table) {
             table.update(table.row(2), {{COMPREF, "OTHER"}});
         }},
        {"removal", [](Table& table) { ASSERT_TRUE(table.remove(table.row(3))); }},
    };
    Table table = open();
    for (const auto& [name, change] : changes) {
        // Read anew for each change, so that one which raises the counter cannot cover for another
        // which does not.
        const quint32 before = counter();
        change(table);
        EXPECT_GT(counter(), before) << name;
    }
}

// Over a share what the client caches is all that spares a call of the server. A table that the process opens for the
// first time has that cache forgotten before its index's stamp is read, not after, so the page that brought the stamp
// serves the index's header too.
TEST_F(Tables, OpenedOverAShareForTheFirstTimeReadNoPageOfTheirIndexTwice)
{
    const test::ShareStandIn share("FIRST");
    {
        Table table = create();
        table.append(Letter::invent(1).values());
    }
    for (const char* extension : {".DBF", ".CDX", ".FPT"}) // files that the process has not known
        ASSERT_TRUE(files::copy(QString(tablePath).replace(".DBF", extension), R"(C:\FIRST)" + QString(extension)));

    const test::FileCalls calls("FIRST.CDX");
    const Table table(R"(C:\FIRST.DBF)", Access::Shared, tags);
    // Shows that the calls are being counted at all; with none, the zero below would prove
    // nothing.
    EXPECT_GT(calls.reads(), 1);
    EXPECT_EQ(calls.readsAgain(), 0);
    EXPECT_TRUE(table.rows(byTitle).first());
}

TEST_F(Tables, ARowKeepsWhatItHeldWhenItWasRead)
{
    const Model model = make(2);
    Table table = open(Access::Exclusive);
    const Row old = table.row(2);
    table.update(old, {{NOTES, "new"}});
    table.remove(table.row(1));
    // With row 1 removed, packing moves row 2 into its place, so the row read earlier now has
    // neither its old number nor its old memo in the table.
    table.pack();

    EXPECT_EQ(Letter::of(old), model.at(2));
    EXPECT_EQ(table.row(1)[NOTES], "new");
}

// Its memo file is opened only when a memo is first wanted, which may be after the table was closed and packed.
TEST_F(Tables, ARowReadsItsMemoAfterItsTableClosed)
{
    const Model model = make(2);
    // An optional lets the test close the table while the row lives on. The exclusive opening
    // below succeeds, so the row alone does not keep others out.
    std::optional<Table> reader = open();
    const Row old = reader->row(2);
    reader.reset();
    {
        Table packer = open(Access::Exclusive);
        packer.update(packer.row(2), {{NOTES, "new"}});
        packer.remove(packer.row(1));
        packer.pack();
    }
    EXPECT_EQ(Letter::of(old), model.at(2));
}

TEST_F(Tables, AppendRowsOfOtherTablesAndDraftsByFieldName)
{
    const Model model = make(100);
    const Table source = open();
    constexpr auto EXTRA = textField("EXTRA", 3);
    // The columns stand in another order, and COMPREF is narrower, so values must be matched by
    // name and cut to fit: CO11 becomes CO.
    Table copy = Table::create(R"(C:\WORK.DBF)", Access::Scratch,
                               std::array<AnyField, 4>{NOTES, EXTRA, textField("COMPREF", 2), DOCNO}, tags);
    // The last letter goes in first, so letter 100 becomes row 1 and letter 1 becomes row 100.
    copy.appendAll(source.rows(byNumber).reversed().toVector());
    // Three sources meet in one row: what the source row holds, what was changed on it without
    // saving, and the values given to append, which win.
    const Row changed = copy.append(source.row(5).with({{NOTES, "unsaved"}, {EXTRA, "abc"}}), {{DOCNO, "X"}});
    const Row drafted = copy.append(Row().with({{NOTES, "draft"}}), {});

    for (const auto& [number, letter] : model) {
        const Row row = copy.find(byNumber, letter.number);
        EXPECT_EQ(row.number(), 101 - number);
        EXPECT_EQ(Letter::of(row), (Letter{.number = letter.number, .company = "CO", .notes = letter.notes}));
    }
    EXPECT_EQ(changed[NOTES] + changed[EXTRA] + changed[DOCNO], "unsavedabcX");
    EXPECT_EQ(drafted[NOTES], "draft");
    // The tag was asked for, but without a TITLE column it is not built.
    EXPECT_FALSE(copy.has(byTitle));
    EXPECT_EQ(contentOf(source), model);
}

TEST_F(Tables, DoNotWriteToARowThatIsGoneOrToAColumnTheyLack)
{
    Model model = make(2);
    Table table = open();
    const Row row = table.row(1);
    // Another handle removes the row while this one still holds it, so the writes below must
    // notice that it is gone.
    EXPECT_TRUE(open().remove(row));
    model.erase(1);

    EXPECT_FALSE(table.remove(row));
    EXPECT_FALSE(table.update(row, {{TITLE, "late"}}));
    EXPECT_FALSE(table.update(Row(), {{TITLE, "none"}}));
    EXPECT_FALSE(table.appendUnlessFound(byNumber, {numberText(2)}, {}));
    EXPECT_THAT(
        [&] {
            // The known column comes first, yet nothing of the row may be written: the agreement
            // below would show a row with "lost".
            table.append({{NOTES, "lost"}, {textField("ABSENT", 1), "x"}});
        },
        failsWith(ErrorNumber::Unexpected, tablePath));
    expectAgreement(table, model);
}

TEST_F(Tables, KeepWhatARunWroteBeforeItThrew)
{
    Table table = create();
    Model model;
    const auto run = [&] {
        fill(table, model, 3);
        throw std::runtime_error("stop");
    };
    EXPECT_THROW(table.locked(run), std::runtime_error);
    // A second handle must find all three rows in file order and in every tag, so the exception
    // may not leave the index behind the table.
    expectAgreement(open(), model);
}

TEST_F(Tables, GiveEachAccessItsRights)
{
    make(1);
    {
        Table reader = open(Access::ReadOnly);
        EXPECT_THAT([&] { reader.append({}); }, failsWith(ErrorNumber::WriteRefused, tablePath));
        // Packing renumbers rows under everyone who has the table open, so shared access is not
        // enough for it.
        EXPECT_THAT([] { open().pack(); }, failsWith(ErrorNumber::WriteRefused, tablePath));
        EXPECT_FALSE(Table::tryOpen(tablePath, Access::Exclusive));
        // A table in use is not replaced, and the count at the end shows that its row is still
        // there.
        EXPECT_THAT([] { create(); }, failsWith(ErrorNumber::FileInUse, tablePath));
    }
    Rows rows;
    {
        Table owner = open(Access::Exclusive);
        owner.pack();
        EXPECT_THAT([] { open(Access::ReadOnly); }, failsWith(ErrorNumber::FileInUse, tablePath));
        rows = owner.rows();
    }
    // Unlike a single row, a stretch holds no values of its own, so without its open table it
    // throws.
    EXPECT_THROW(rows.first(), Error);
    EXPECT_EQ(open().rowCount(), 1);
}

TEST_F(Tables, PackLeavesNoTraceOfWhatWasRemovedOrReplaced)
{
    make(3);
    Table table = open(Access::Exclusive);
    // The word gets into a row that is then removed and into one whose text and memo are then
    // replaced, the two ways in which old data could stay behind in the files.
    table.remove(table.append({{TITLE, "SECRET"}, {NOTES, "SECRET"}}));
    table.update(table.update(table.row(1), {{TITLE, "SECRET"}, {NOTES, "SECRET"}}), {{TITLE, ""}, {NOTES, "open"}});
    table.pack();

    EXPECT_THAT(files::list("C:\\"), ElementsAre("LETTERS.CDX", "LETTERS.DBF", "LETTERS.FPT"));
    for (const QString& path : {tablePath, memoPath, indexPath})
        EXPECT_FALSE(files::read(path).contains("SECRET")) << path.toStdString();
}

// A swap renames the new table into place before it moves the memos and the index after it. What a workstation that
// died in between left is finished by the next opening, also in a process that had the old table open before.
TEST_F(Tables, FinishASwapThatWasCutShortAfterTheTableWasRenamed)
{
    const Model swapped = make(7);
    // These copies of the seven letters play the new table of a swap. The forty letters made next
    // are the old one.
    for (const QString& path : {tablePath, memoPath, indexPath})
        ASSERT_TRUE(files::copy(path, path + ".new"));
    make(40);
    expectAgreement(open(), contentOf(open()));

    // Leaves the files as they are halfway: the table is already the new one, while its memos and
    // index still wait under .swap names beside the old ones.
    ASSERT_TRUE(files::move(memoPath + ".new", memoPath + ".swap"));
    ASSERT_TRUE(files::move(indexPath + ".new", indexPath + ".swap"));
    ASSERT_TRUE(files::move(tablePath + ".new", tablePath, files::Existing::Replace));
    // The new letters must already be read through a read-only opening. After the ordinary one no
    // .swap file may be left.
    expectAgreement(open(Access::ReadOnly), swapped);
    expectAgreement(open(), swapped);
    EXPECT_THAT(files::list("C:\\"), ElementsAre("LETTERS.CDX", "LETTERS.DBF", "LETTERS.FPT"));
}

TEST_F(Tables, GrowIntoANewStructure)
{
    const std::array<AnyField, 3> older = {textField("TITLE", 4), DOCNO, COMPREF};
    Table table = Table::create(tablePath, Access::Exclusive, older, tags);
    // The removed row keeps its place, so the live one is row 2 and must still be row 2 after the
    // columns are added.
    table.remove(table.append({}));
    table.append({{DOCNO, numberText(1)}, {TITLE, "Plans"}});
    EXPECT_FALSE(table.has(byDate));

    table.ensureColumns(fields);
    Model model = {{2, {.number = numberText(1), .title = "Plan"}}};
    fill(table, model, 20);
    // The narrower TITLE asks for less than there is, and columns are never made smaller by this
    // call: the width stays 120.
    table.ensureColumns(older);

    EXPECT_EQ(table.width(TITLE), TITLE.width);
    expectAgreement(table, model);
}

TEST_F(Tables, BuildAndDropTags)
{
    // Small letters and blanks in the expression check that it is understood in any spelling.
    constexpr Tag bySound{"SOUND", "soundex( title )"};
    // This takes the name of the sample's TITLE tag and must replace it, while NUMBER stays as it
    // was.
    constexpr Tag byCapitals{"TITLE", "UPPER(TITLE)"};
    {
        Table table = create(Access::Exclusive);
        for (const char* word : {"Tymczak", "Rupert", "émile", "Ashcraft", "robert", "Pfister", "Asrat", "Pister"})
            table.append({{TITLE, word}});
        table.buildTags(std::array{bySound, byCapitals});
    }
    // No tags are given, so their expressions must come from the index file.
    Table table(tablePath, Access::Exclusive);
    // The text searched for goes through the tag's expression too: Robert and Rupert both sound as
    // R163. Leading parts are compared with the finished key instead, hence codes such as A261.
    EXPECT_THAT(numbersOf(table.rows(bySound, "Robert")), ElementsAre(2, 5));
    // The h in Ashcraft does not part the s from the c, so both count once and give A261. Asrat
    // gives A263 and stays out.
    EXPECT_THAT(numbersOf(table.rows(bySound, Leading{"A261"})), ElementsAre(4));
    EXPECT_THAT(numbersOf(table.rows(bySound, Leading{"P236"})), ElementsAre(6, 8));
    EXPECT_THAT(numbersOf(table.rows(bySound, Leading{"T522"})), ElementsAre(1));
    EXPECT_THAT(numbersOf(table.rows(byCapitals, Leading{"Ém"})), ElementsAre(3));
    EXPECT_TRUE(table.has(byNumber));

    table.dropTags();
    table.append({});
    EXPECT_FALSE(files::exists(indexPath));
    EXPECT_THAT([&] { table.rows(bySound); }, failsWith(ErrorNumber::FileDamaged, tablePath));
}

TEST_F(Tables, KeepUpTagsThatAnotherWorkstationBuiltMeanwhile)
{
    Table unaware = Table::create(tablePath, Access::Shared, fields);
    Model model;
    fill(unaware, model, 5);
    // Opening with tags builds the index that the first table was created without. From here on
    // that table must enter its new rows and changed keys in it.
    const Table indexed = open();
    fill(unaware, model, 5);
    model[1] = Letter::of(unaware.update(unaware.row(1), {{TITLE, "zz"}}));

    expectAgreement(indexed, model);
}

} // namespace
} // namespace corvanelle::sample
