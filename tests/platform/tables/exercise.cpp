/*
 * Turns arbitrary bytes into table files and puts them through openings, reads and changes to see
 * that nothing worse than an Error comes of it. The first byte chooses the kind of files; layAll
 * writes them and keeps a copy of table and index in Laid, and exerciseLetters or
 * exerciseContainer then opens them with growing rights. Work runs inside attempt, which swallows
 * Error alone, while require throws what attempt lets through. Drive C: is the shared state,
 * emptied for each input.
 */
#include "exercise.h"

#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/step.h"
#include "platform/tables/container.h"
#include "platform/tables/indexfile.h"
#include "sample.h"

#include <QtEndian>

#include <set>
#include <stdexcept>

namespace corvanelle::sample {
namespace {

// Bits of the input's first byte, free to be combined: 6 lays the letters with a swap and opens
// them keeping locks.
enum Choice : unsigned char {
    ofContainer = 1,  // the files are those of a container
    withSwap = 2,     // the new files of a swap lie beside them
    keepingLocks = 4, // the shared opening comes in a step that keeps its readers' locks
};

const QString containerPath = R"(C:\LETTERS.DBC)";

// The files as they were laid, before an opening could mend or cut them; soundLength judges by
// this copy.
struct Laid {
    std::int64_t tableSize = -1; // -1 when there is none
    std::string table;
    std::string index;
};

std::string_view takeFront(std::string_view& bytes, std::size_t size)
{
    const std::string_view front = bytes.substr(0, size);
    bytes.remove_prefix(front.size());
    return front;
}

// Takes the next file from the input and puts it in place of any of that name. False when there is none.
bool lay(const QString& path, std::string_view& input, std::string* bytes = nullptr)
{
    const std::string_view size = takeFront(input, 4);
    // A size with fewer than four bytes left counts as no file. A declared size beyond the input
    // is cut to what is left: 1000 declared with 10 left makes a file of 10 bytes.
    const auto declared = size.size() == 4 ? qFromLittleEndian<quint32>(size.data()) : 0x8000'0000U;
    if ((declared & 0x8000'0000U) != 0)
        return false;
    const std::string_view content = takeFront(input, declared);
    files::File file(path, files::File::Mode::CreateNew);
    file.write(0, content);
    if (bytes)
        *bytes = content;
    return true;
}

Laid layAll(unsigned char choices, std::string_view input)
{
    // Nothing of the previous input may remain: one sandbox serves many inputs, and lay creates
    // its files anew.
    for (const QString& name : files::list("C:\\"))
        files::erase("C:\\" + name);
    const bool isContainer = (choices & ofContainer) != 0;
    const QString stem = isContainer ? R"(C:\LETTERS.DC)" : R"(C:\LETTERS.)";
    const QStringList paths =
        isContainer ? QStringList{containerPath, stem + "T", stem + "X"} : QStringList{tablePath, memoPath, indexPath};
    Laid laid;
    if (lay(paths[0], input, &laid.table))
        laid.tableSize = std::ssize(laid.table);
    lay(paths[1], input);
    lay(paths[2], input, &laid.index);
    if ((choices & withSwap) != 0) {
        for (const QString& path : paths)
            lay(path + ".swap", input);
    }
    return laid;
}

void attempt(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Error&) {
        // The one permitted answer to damage.
    }
}

void require(bool property, const char* what)
{
    if (!property)
        throw std::logic_error(what);
}

// A multiset, since tags give rows in different orders and a row given twice has to show.
std::multiset<RowNumber> numbersIn(const Rows& rows)
{
    std::multiset<RowNumber> numbers;
    for (const Row& row : rows)
        numbers.insert(row.number());
    return numbers;
}

void read(const Table& table)
{
    // Stays empty when the scan fails; the tags are then still read, but compared with nothing.
    std::optional<std::multiset<RowNumber>> scanned;
    attempt([&] {
        contentOf(table);
        scanned = numbersIn(table.rows());
    });
    for (const Tag& tag : tags) {
        attempt([&] {
            const Rows rows = table.rows(tag);
            const Row middle = rows.rowNear(rows.estimateCount() / 2);
            rows.estimatePosition(rows.reread(middle));
            rows.reversed().from(Key{"CO3"}).toVector();
            const std::multiset<RowNumber> indexed = numbersIn(rows);
            require(!scanned || indexed == *scanned, "a tag reads other rows than a scan");
            require(!scanned || numbersIn(rows.reversed()) == *scanned, "a tag read backwards misses rows");
        });
    }
}

void change(Table& table)
{
    attempt([&] { table.append(table.rows().first(), {}); });
    attempt([&] { table.update(table.rows().last(), Letter::invent(1).values()); });
    attempt([&] { table.remove(table.row(2)); });
}

// The rows that a sound index says the table has, where the table's file holds them; 0 when it says nothing.
std::int64_t soundLength(const Laid& laid)
{
    constexpr char ownIndexOnly = 0x05; // has an index, and is no member of a container, whose index is not kept
    // The size is tested first, as byte 28 and the numbers at 8 and 10 can be read only from a
    // table long enough to hold them; that also excludes the -1 of a missing one. Of the flags,
    // 0x03 passes and 0x05 does not.
    if (laid.tableSize < 32 || (laid.table[28] & ownIndexOnly) != 0x01 ||
        laid.index.size() < tables::Stamp::offset + tables::Stamp::size)
        return 0;
    const auto stamp = tables::Stamp::decode(
        std::span<const char, tables::Stamp::size>(laid.index.data() + tables::Stamp::offset, tables::Stamp::size));
    if (!stamp.rowsCovered || *stamp.rowsCovered == tables::Stamp::marked)
        return 0;
    // The header's length plus the covered rows: 488 + 20 * 150 = 3488. The product is taken in 64
    // bits, as it can exceed 32.
    const std::int64_t length = qFromLittleEndian<quint16>(laid.table.data() + 8) +
                                std::int64_t{*stamp.rowsCovered} * qFromLittleEndian<quint16>(laid.table.data() + 10);
    return length <= laid.tableSize ? length : 0;
}

void exerciseLetters(unsigned char choices, const Laid& laid)
{
    attempt([] { read(Table(tablePath, Access::ReadOnly)); });
    attempt([&] {
        std::optional<files::Step> step;
        if ((choices & keepingLocks) != 0)
            step.emplace();
        Table table = open(Access::Shared);
        // An interrupted swap may put another table in place of the one laid, whose length then
        // proves nothing.
        if ((choices & withSwap) == 0)
            require(files::read(tablePath).size() >= soundLength(laid), "an opening cut rows that its index covers");
        read(table);
        change(table);
        read(table);
    });
    attempt([] {
        Table table = open(Access::Exclusive);
        table.pack();
        read(table);
    });
}

void exerciseContainer()
{
    attempt([] { Container(containerPath, Access::ReadOnly).tables(); });
    attempt([] {
        Container container(containerPath, Access::Shared);
        container.tables();
        container.addTable("OTHER");
        container.tables();
    });
    attempt([] {
        Container container(containerPath, Access::Exclusive);
        container.stampAnew();
        container.pack();
        container.tables();
    });
}

} // namespace

// The caller must hold a test::Sandbox, since the files on drive C: are erased first.
void exercise(std::string_view input)
{
    if (input.empty())
        return;
    const auto choices = static_cast<unsigned char>(takeFront(input, 1).front());
    const Laid laid = layAll(choices, input);
    if ((choices & ofContainer) != 0)
        exerciseContainer();
    else
        exerciseLetters(choices, laid);
}

} // namespace corvanelle::sample
