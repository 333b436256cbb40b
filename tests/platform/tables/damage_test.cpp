/*
 * Damages the files of a small sample table and checks that an opening, a read or a write either
 * mends the harm or throws an Error that names the right file. Tests make their files in a
 * Sandbox, spoil them at offsets worked out from the layout, and then use the table again. A Model
 * kept beside the table says what expectAgreement must find. The last test instead hands stored
 * inputs to exercise.
 */
#include "exercise.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/step.h"
#include "sample.h"

#include <QFileInfo>
#include <QtEndian>

namespace corvanelle::sample {
namespace {

using namespace std::string_view_literals;

// A header of 32 bytes, six field descriptions of 32, then 1 and 263 bytes: the first row starts
// at 488. Row n starts at 488 + (n - 1) * 150, so a change of the sample's fields changes both
// constants.
constexpr int firstRowAt = 32 + 6 * 32 + 1 + 263;
constexpr int rowLength = 150;
constexpr int firstTagAt = 1024;

// Lengthens as well as cuts: the test of the two-gigabyte limit grows files with it.
void cut(const QString& path, std::int64_t size)
{
    files::File(path, files::File::Mode::Write).resize(size);
}

// Reads four bytes, little-endian, with no check of the length, so offset + 4 must lie within the
// file.
int numberAt(const QString& path, int offset)
{
    return qFromLittleEndian<int>(files::read(path).constData() + offset);
}

std::string bytesOf(int number)
{
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

// The tags are read to their ends too, since a scan in file order need not touch the damaged part
// of the index.
void readEverything()
{
    const Table table = open();
    contentOf(table);
    for (const Tag& tag : tags)
        table.rows(tag).toVector();
}

TEST(Damage, IsAnErrorThatNamesTheFile)
{
    // Called when a damage runs, after make: while the cases are being listed there is no index
    // file to read.
    const auto root = [] { return numberAt(indexPath, firstTagAt); };
    // The path in each case is the file that the error must name. Zero bytes are given as sv
    // literals because a plain literal would end at its first zero. The cut in the last row leaves
    // 488 + 20 * 150 - 1 = 3487 bytes, one short of the twentieth row's end. The leaf that follows
    // itself would keep a reader without a check going round for ever.
    const std::vector<std::tuple<const char*, QString, std::function<void()>>> cases = {
        {"empty table", tablePath, [] { cut(tablePath, 0); }},
        {"cut in the last row", tablePath, [] { cut(tablePath, firstRowAt + 20 * rowLength - 1); }},
        {"unknown kind", tablePath, [] { patch(tablePath, 0, "P"); }},
        {"huge count", tablePath, [] { patch(tablePath, 4, "\xFF\xFF\xFF\xFF"); }},
        {"wrong width", tablePath, [] { patch(tablePath, 32 + 16, "\x09"); }},
        {"cut memos", memoPath, [] { cut(memoPath, 600); }},
        {"no block size", memoPath, [] { patch(memoPath, 6, "\0\0"sv); }},
        {"huge memo", memoPath, [] { patch(memoPath, 516, "\xFF\xFF\xFF\xFF"); }},
        {"cut index", indexPath, [] { cut(indexPath, 6000); }},
        {"no key length", indexPath, [] { patch(indexPath, firstTagAt + 12, "\0\0"sv); }},
        {"overfull page", indexPath, [&] { patch(indexPath, root() + 2, "\xFF\x01"); }},
        {"leaf that follows itself", indexPath, [&] { patch(indexPath, root() + 8, bytesOf(root())); }},
        {"row beyond the table", indexPath, [&] { patch(indexPath, root() + 24, "\xFF"); }},
    };
    for (const auto& [name, path, damage] : cases) {
        const test::Sandbox sandbox;
        make(20);
        damage();
        EXPECT_THAT(std::function<void()>(readEverything), failsWith(ErrorNumber::FileDamaged, path)) << name;
    }
}

// A dying writer leaves rows beyond the count only before its index is marked, so rows beyond the count that a sound
// index covers mean a damaged count: no opening may hide them, nor cut them as a dead writer's.
TEST(Damage, ToTheCountCutsNoRowThatTheIndexCovers)
{
    const test::Sandbox sandbox;
    const Model model = make(5);
    const QByteArray made = files::read(tablePath);
    patch(tablePath, 4, bytesOf(1));
    for (const Access access : {Access::ReadOnly, Access::Shared, Access::Exclusive}) {
        for (const bool kept : {false, true}) {
            std::optional<files::Step> step;
            if (kept)
                step.emplace();
            EXPECT_THAT([&] { open(access); }, failsWith(ErrorNumber::FileDamaged, tablePath))
                << static_cast<int>(access) << kept;
        }
    }
    // The first eight bytes include the count that the test itself changed; from there on, the
    // length and the rows must be untouched.
    EXPECT_EQ(files::read(tablePath).mid(8), made.mid(8));
    patch(tablePath, 4, bytesOf(5));
    expectAgreement(open(), model);
}

// Ten digits can say more than a block number holds.
TEST(Damage, ToAMemoBlockNumberOfTenDigitsIsAnError)
{
    const test::Sandbox sandbox;
    constexpr TextField wideNotes{{"NOTES", FieldType::Memo, 10}};
    constexpr int cellAt = 32 + 2 * 32 + 1 + 263 + 1 + 8;
    constexpr int wideRowLength = 1 + 8 + 10;
    {
        Table table = Table::create(tablePath, Access::Shared, std::array<AnyField, 2>{DOCNO, wideNotes});
        table.append({{DOCNO, "1"}, {wideNotes, "its own note"}});
        table.append({{DOCNO, "2"}, {wideNotes, "another row's note"}});
    }
    const QByteArray second = files::read(tablePath).mid(cellAt + wideRowLength, 10);
    // Adding 2^32 to the other row's block number, say 9, gives 4294967305, which cut to 32 bits
    // is 9 again and would show the wrong note.
    const std::string beyond = std::to_string(second.trimmed().toULongLong() + (1ULL << 32));
    for (const std::string& cell : {std::string(10 - beyond.size(), ' ') + beyond, std::string("        8x")}) {
        patch(tablePath, cellAt, cell);
        const Table table(tablePath, Access::ReadOnly);
        EXPECT_THAT([&] { table.row(1)[wideNotes]; }, failsWith(ErrorNumber::FileDamaged, tablePath)) << cell;
        EXPECT_EQ(table.row(2)[wideNotes], "another row's note");
    }
}

TEST(Damage, ToAnIndexIsMendedByAPackOrByAWriteThatMeetsIt)
{
    const test::Sandbox sandbox;
    Model model = make(20);
    files::write(indexPath, QByteArray(5000, 'x'));
    open(Access::Exclusive).pack();
    expectAgreement(open(), model);

    patch(indexPath, numberAt(indexPath, firstTagAt) + 2, "\xFF\x01");
    Table table = open();
    fill(table, model, 2);
    expectAgreement(open(), model);
}

TEST(AnIndex, ThatIsMissingHalfWrittenOrOutdatedIsRebuilt)
{
    const std::vector<std::function<void(const QByteArray&)>> cases = {
        [](const QByteArray&) { files::erase(indexPath); },
        [](const QByteArray&) { cut(indexPath, 0); },
        [](const QByteArray& older) { files::write(indexPath, older); },
        [](const QByteArray& older) { files::write(indexPath, older.left(20) + QByteArray(3000, '\xFF')); },
    };
    for (const auto& spoil : cases) {
        const test::Sandbox sandbox;
        Model model = make(20);
        // Taken before fill changes the table, so that writing it back gives an outdated index.
        const QByteArray older = files::read(indexPath);
        {
            Table table = open();
            fill(table, model, 1);
        }
        spoil(older);
        const QByteArray spoilt = files::exists(indexPath) ? files::read(indexPath) : QByteArray();

        const Table reader = open(Access::ReadOnly);
        expectAgreement(reader, model);
        // A read-only opening answers rightly beside a spoilt index but leaves the file as it was;
        // the update below mends it.
        EXPECT_EQ(files::exists(indexPath) ? files::read(indexPath) : QByteArray(), spoilt);

        Table writer = open();
        model[1] = Letter::of(writer.update(writer.row(1), {{TITLE, "zz"}}));
        expectAgreement(Table(tablePath, Access::ReadOnly), model);
        expectAgreement(reader, model);
    }
}

// An opening in the midst of a step that keeps its readers' locks goes on as a reader only when there is nothing to
// mend.
TEST(AnOpening, MendsWhatItFindsAlsoWhereReadersLocksAreKept)
{
    for (const bool kept : {false, true}) {
        const test::Sandbox sandbox;
        Model model = make(20);
        const QByteArray older = files::read(indexPath);
        {
            Table table = open();
            fill(table, model, 1);
        }
        files::write(indexPath, older);
        const std::int64_t length = files::read(tablePath).size();
        // A row's worth of bytes past the end, uncounted and not covered by the index, is what a
        // dead writer leaves.
        files::File(tablePath, files::File::Mode::Write).write(length, std::string(rowLength, 'x'));

        std::optional<files::Step> step;
        if (kept)
            step.emplace();
        const Table table = open();
        EXPECT_NE(files::read(indexPath), older) << "rebuilt and saved as the table opened";
        EXPECT_EQ(files::read(tablePath).size(), length) << "what a dead writer left is taken away";
        expectAgreement(table, model);
    }
}

TEST(TheLimitOfTwoGigabytes, RefusesTheWriteAndLeavesTheTableSound)
{
    const test::Sandbox sandbox;
    Model model = make(3);
    // Grows the memo file to 100 bytes below INT32_MAX; a note of 100 characters needs more than
    // that with its block's header.
    cut(memoPath, INT32_MAX - 100);
    {
        Table table = open();
        EXPECT_THAT([&] { table.append({{NOTES, QString(100, 'x')}}); }, failsWith(ErrorNumber::FileAccess, memoPath));
        // The refused append took no number, so this row is the fourth.
        model[4] = Letter::of(table.append({{DOCNO, numberText(4)}}));
        expectAgreement(table, model);
    }

    Table::create(tablePath, Access::Shared, fields);
    // (2147483647 - 488 - 1) / 150 gives 14316554 rows, the 1 being kept for the end mark. The
    // file is laid with one row fewer, so one append fits and the next does not.
    const int mostRows = (INT32_MAX - firstRowAt - 1) / rowLength;
    cut(tablePath, firstRowAt + (mostRows - 1) * rowLength);
    patch(tablePath, 4, bytesOf(mostRows - 1));
    Table table(tablePath, Access::Shared);
    table.append({{TITLE, "last"}});
    EXPECT_THAT([&] { table.append({}); }, failsWith(ErrorNumber::FileAccess, tablePath));
    EXPECT_EQ(table.rows().last()[TITLE], "last");
}

// scripts/fuzz grows this corpus.
TEST(TheFuzzersCorpus, CausesNothingWorseThanAnError)
{
    const test::Sandbox sandbox;
    const QString corpus = files::asFolder(files::systemPath(CORPUS_FOLDER));
    const QStringList names = files::list(corpus);
    // Without this, an empty corpus would pass with nothing run.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        EXPECT_NO_THROW(exercise(files::read(corpus + name).toStdString())) << name.toStdString();
        // A number read from damage must not make a file grow by as much as the number is wrong.
        for (const QString& path : {tablePath, memoPath, indexPath})
            EXPECT_LT(QFileInfo(files::hostPath(path)).size(), 1 << 20)
                << name.toStdString() << ' ' << path.toStdString();
    }
}

} // namespace
} // namespace corvanelle::sample
