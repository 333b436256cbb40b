/*
 * Walks, seeks and estimates over a stretch of entries that includes its low bound but not its
 * high one. consume() reads a limited number of entries under one lock and narrows the stretch to
 * what is left; take() and the iterator call it on a copy of their own until they have enough or
 * the stretch is empty. Seeks only move a bound inwards. Estimates first let extent() decide
 * whether the stretch is short enough to be read outright. An empty stretch has to be ruled out
 * before store() is called, since a default Rows has no store and would throw.
 */
#include "platform/tables/rows.h"

#include "platform/tables/ordering.h"

#include <algorithm>
#include <cmath>

namespace corvanelle {

using namespace tables;

namespace {

// Both the factor and the least first batch: a walk by tag asks for 4, 16, 64 and 256 rows, and
// consume() allows no more.
constexpr int growth = 4;
constexpr int largestBatch = 65536; // in file order a block is the bound

// In a tag's order each row is a read of its own, and other workstations' saves wait for them all.
constexpr int mostScatteredRows = 256;

constexpr int mostCountedExactly = 400;

} // namespace

Rows::Rows(const std::shared_ptr<Store>& store, std::string_view tag, const Key& key)
    : store_(store), stretch_(Ordering(*store, tag).stretchOf(key))
{}

std::shared_ptr<Store> Rows::store() const
{
    std::shared_ptr<Store> store = store_.lock();
    if (!store)
        throw Error(ErrorNumber::Unexpected, "A table was read after it had been closed.");
    return store;
}

std::vector<Row> Rows::consume(int most)
{
    if (stretch_.isEmpty())
        return {};
    const auto table = store();
    const FileLock lock = table->lockForReading();
    const Ordering ordering(*table, stretch_.tag);
    most = std::min(most, stretch_.tag.empty() ? table->rows().rowsInBlock() : mostScatteredRows);

    const std::string entries = ordering.collect(stretch_, most);
    std::vector<RowNumber> numbers;
    // After the loop this still views the last entry in `entries`, from which the new bound is
    // made.
    std::string_view entry;
    for (std::string_view rest = entries; !rest.empty(); rest.remove_prefix(entry.size())) {
        entry = rest.substr(0, ordering.entrySize());
        numbers.push_back(rowNumberOf(entry));
    }
    const bool byTag = !stretch_.tag.empty();
    // By tag, deleted rows stay in until requireKeys() has compared the entries with the rows.
    std::vector<Row> rows = table->read(numbers, byTag ? Store::Deleted::Keep : Store::Deleted::Skip);
    if (byTag) {
        ordering.requireKeys(entries, rows);
        std::erase_if(rows, [](const Row& row) { return *RowBlock::bytesOf(row) == Layout::deletedMark; });
    }
    // Entries are counted, not rows, since deleted rows may have thinned a full batch. Too few
    // mean the end, and clearing the high bound empties the stretch. Otherwise, of rows 10 to 49,
    // a walk that has read 10 to 13 goes on past 13, and a backward one that has read 49 to 46
    // goes on below 46.
    if (std::ssize(numbers) < most)
        stretch_.high.clear();
    else if (stretch_.backwards)
        stretch_.high = entry;
    else
        stretch_.low = successorOf(entry);
    return rows;
}

int Rows::firstBatch() const
{
    if (!stretch_.tag.empty())
        return growth;
    const auto table = store();
    // With rows of 200 bytes, a shared block of 16 MiB holds 83886, so the walk starts with 5242.
    return table->rows().file().isShared() ? std::max(growth, table->rows().rowsInBlock() / 16) : growth;
}

Rows::Iterator::Iterator(Rows rows) : rest_(std::move(rows))
{
    readBatch();
}

Rows::Iterator& Rows::Iterator::operator++()
{
    if (++position_ == batch_.size())
        readBatch();
    return *this;
}

void Rows::Iterator::readBatch()
{
    position_ = 0;
    batch_.clear();
    // A batch of nothing but deleted rows comes back empty with more still ahead. The iterator
    // takes an empty batch for the end, so reading goes on until there is a row or the stretch is
    // used up.
    while (batch_.empty() && !rest_.stretch_.isEmpty()) {
        batchSize_ = batchSize_ == 0 ? rest_.firstBatch() : std::min(batchSize_ * growth, largestBatch);
        batch_ = rest_.consume(batchSize_);
    }
}

Rows::Iterator Rows::begin() const
{
    return Iterator(*this);
}

bool Rows::empty() const
{
    return !first();
}

Row Rows::first() const
{
    std::vector<Row> rows = take(1);
    return rows.empty() ? Row() : std::move(rows.front());
}

Row Rows::last() const
{
    return reversed().first();
}

std::vector<Row> Rows::take(int most) const
{
    Rows rest = *this;
    // Asked for no rows, consume() would set a bound from an entry that it never read.
    std::vector<Row> rows = most > 0 ? rest.consume(most) : std::vector<Row>();
    // The least batch grows, to get past a long run of deleted rows.
    for (int least = growth; std::ssize(rows) < most && !rest.stretch_.isEmpty();) {
        std::ranges::move(rest.consume(std::max(most - static_cast<int>(rows.size()), least)), back_inserter(rows));
        least = std::min(least * growth, largestBatch);
    }
    rows.resize(std::min<std::size_t>(rows.size(), most));
    return rows;
}

std::vector<Row> Rows::toVector() const
{
    return take(INT32_MAX);
}

Rows Rows::reversed() const
{
    Rows rows = *this;
    rows.stretch_.backwards = !stretch_.backwards;
    return rows;
}

Rows Rows::startingAt(std::string bound) const
{
    Rows rows = *this;
    // A bound outside the stretch is ignored, so a seek cannot bring back rows that were left out.
    if (stretch_.backwards && bound < stretch_.high)
        rows.stretch_.high = std::move(bound);
    else if (!stretch_.backwards && bound > stretch_.low)
        rows.stretch_.low = std::move(bound);
    return rows;
}

Rows Rows::from(const Key& key) const
{
    if (stretch_.isEmpty())
        return *this;
    const Stretch matching = Ordering(*store(), stretch_.tag).stretchOf(key);
    return startingAt(stretch_.backwards ? matching.high : matching.low);
}

std::string Rows::entryOf(const Row& row) const
{
    if (stretch_.isEmpty())
        return {};
    const auto table = store();
    if (const Ordering ordering(*table, stretch_.tag); ordering.knowsKeys())
        return ordering.entryOf(row);
    const FileLock lock = table->lockForReading();
    return Ordering(*table, stretch_.tag).entryOf(row);
}

Rows Rows::from(const Row& row) const
{
    const std::string entry = entryOf(row);
    // The high bound is exclusive, so a backward walk needs it just past the row to include it.
    // after() does the reverse.
    return entry.empty() ? Rows() : startingAt(stretch_.backwards ? successorOf(entry) : entry);
}

Rows Rows::after(const Row& row) const
{
    const std::string entry = entryOf(row);
    return entry.empty() ? Rows() : startingAt(stretch_.backwards ? entry : successorOf(entry));
}

Row Rows::reread(const Row& row) const
{
    if (stretch_.isEmpty())
        return {};
    Row stored = store()->row(row.number());
    // Judged by the key stored now, not by the one in the caller's row.
    return stored && stretch_.contains(entryOf(stored)) ? stored : Row();
}

// How much of the table the stretch takes up, as far as its index tells.
struct Rows::Extent {
    // If true, the other members mean nothing and the rows are to be read themselves.
    bool isSmall = true;
    double start = 0; // shares of the whole table
    double end = 0;
    int count = 0;
};

Rows::Extent Rows::extent() const
{
    if (stretch_.isEmpty())
        return {};
    const auto table = store();
    const FileLock lock = table->lockForReading();
    const Ordering ordering(*table, stretch_.tag);
    Extent extent{.isSmall = false, .end = 1};
    // Where the count tells whether the stretch is short, its leaves need not be walked: over a share each costs a
    // read of the server.
    if (ordering.holdsEveryRow(stretch_)) {
        if (table->rows().count() <= mostCountedExactly)
            return {};
    } else if (std::ssize(ordering.collect(stretch_, mostCountedExactly + 1)) <=
               mostCountedExactly * ordering.entrySize()) {
        return {};
    } else {
        extent.start = ordering.shareBefore(stretch_.low);
        extent.end = ordering.shareBefore(stretch_.high);
    }
    const auto count = static_cast<int>(std::lround((extent.end - extent.start) * table->rows().count()));
    // Shares are rough, but the stretch was found not to be short. This also keeps rowNear() from
    // dividing by zero.
    extent.count = std::max(count, mostCountedExactly + 1);
    // Start is where the walk begins, so backwards it is the larger share.
    if (stretch_.backwards)
        std::swap(extent.start, extent.end);
    return extent;
}

int Rows::estimateCount() const
{
    const Extent whole = extent();
    return whole.isSmall ? static_cast<int>(toVector().size()) : whole.count;
}

int Rows::estimatePosition(const Row& row) const
{
    // Before row 4 of 1 to 10, the reversed walk after it meets 3, 2 and 1, which makes 3.
    return row ? reversed().after(row).estimateCount() : 0;
}

Row Rows::rowNear(int position) const
{
    const Extent whole = extent();
    if (whole.isSmall || position <= 0) {
        // Position 7 takes eight rows and returns the last; if there are only five, the fifth.
        const std::vector<Row> rows = take(std::clamp(position, 0, mostCountedExactly) + 1);
        return rows.empty() ? Row() : rows.back();
    }
    if (position >= whole.count - 1)
        return last();

    std::string entry;
    {
        const auto table = store();
        const FileLock lock = table->lockForReading();
        // Aims at the middle of the row's share: position 499 of 1000 between shares 0.2 and 0.6
        // gives 0.3998.
        entry =
            Ordering(*table, stretch_.tag).entryNear(std::lerp(whole.start, whole.end, (position + 0.5) / whole.count));
    }
    const Row row = startingAt(stretch_.backwards && !entry.empty() ? successorOf(entry) : entry).first();
    // Only deleted rows may follow the entry, so the last row of the stretch stands in.
    return row ? row : last();
}

} // namespace corvanelle
