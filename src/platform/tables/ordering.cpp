/*
 * Gives a table one interface for its entries, whether they come from an index tag or from the
 * order of the file. With a tag, the questions go to the tag's B-tree; without one, an entry is
 * just a row number and the answers are worked out from the row count. Stretches and entries made
 * here serve as bounds for collect() and shareBefore().
 */
#include "platform/tables/ordering.h"

#include "platform/base/codepage.h"
#include "platform/tables/entrysort.h"

#include <algorithm>

namespace corvanelle::tables {
namespace {

// The number of rows that come before a bound in file order.
RowNumber rowsBefore(std::string_view bound, RowNumber count)
{
    // Clamped so that a bound beyond the table counts every row: with 3 rows, row 5 becomes 4 and
    // the result is 3, while rows 0 and 1 both give 0.
    return bound.size() < rowNumberSize ? 0 : std::clamp<RowNumber>(rowNumberOf(bound), 1, count + 1) - 1;
}

} // namespace

Ordering::Ordering(Store& store, std::string_view tag) : store_(store)
{
    if (tag.empty())
        return;
    tag_ = store.index().find(tag);
    if (!tag_) {
        throw Error(ErrorNumber::FileDamaged,
                    QString("The table %1 has no index tag %2.").arg(store.path(), codepage::decode(tag)));
    }
}

Stretch Ordering::stretchOf(const Key& key) const
{
    Stretch stretch;
    if (tag_) {
        stretch.tag = tag_->name;
        stretch.low = tag_->key ? tag_->key->prefixOf(key) : plainPrefixOf(key);
        stretch.low.resize(std::min<std::size_t>(stretch.low.size(), tag_->keyLength));
        stretch.backwards = tag_->order == Order::Descending;
    }
    // The low bound stays short and so sorts before every entry that starts with it, while the
    // high one is filled up with the greatest byte. In file order the low bound is empty and the
    // high one is four such bytes, which rowsBefore() clamps to the whole table.
    stretch.high = stretch.low;
    stretch.high.resize(entrySize(), '\xFF');
    return stretch;
}

std::string Ordering::entryOf(const Row& row) const
{
    if (knowsKeys()) {
        std::string entry = tag_ ? tag_->key->keyOf(row) : std::string();
        appendRowNumber(entry, row.number());
        return entry;
    }
    // The key cannot be worked out, so the row has to be looked for.
    const std::string entries = collect(stretchOf({}), static_cast<int>(store_.rows().count()));
    for (std::string_view rest = entries; !rest.empty(); rest.remove_prefix(entrySize())) {
        if (const std::string_view entry = rest.substr(0, entrySize()); rowNumberOf(entry) == row.number())
            return std::string(entry);
    }
    return {};
}

std::vector<Row> Ordering::sorted(std::vector<Row> rows) const
{
    std::string entries;
    entries.reserve(rows.size() * entrySize());
    for (const Row& row : rows) {
        const std::size_t end = entries.size() + entrySize();
        // The key is taken straight from the row's bytes only if the row has the very layout
        // object of the store; other rows take the way through entryOf().
        if (tag_ && tag_->key && RowBlock::of(row)->layout.get() == &store_.layout())
            tag_->key->appendKey(entries, RowBlock::bytesOf(row));
        else
            entries += entryOf(row);
        // Each slot is brought to the full entry size, even when entryOf() returned nothing, so
        // that slot i belongs to row i.
        entries.resize(end);
    }

    std::vector<Row> result;
    result.reserve(rows.size());
    for (const std::uint32_t place : sortedPlaces(entries, entrySize(), entrySize() - rowNumberSize))
        result.push_back(std::move(rows[place]));
    if (stretchOf({}).backwards)
        std::ranges::reverse(result);
    return result;
}

void Ordering::requireKeys(std::string_view entries, std::span<const Row> rows) const
{
    if (!tag_ || !tag_->key)
        return;
    // Entries and rows must come in the same order, since they are compared pair by pair.
    std::string key;
    for (const Row& row : rows) {
        key.clear();
        tag_->key->appendKey(key, RowBlock::bytesOf(row));
        key.resize(tag_->keyLength);
        if (entries.substr(0, tag_->keyLength) != key)
            throw damaged(store_.index().path(), "it does not agree with its table");
        entries.remove_prefix(entrySize());
    }
}

bool Ordering::holdsEveryRow(const Stretch& stretch) const
{
    const Stretch whole = stretchOf({});
    return (!tag_ || !tag_->isPartial) && stretch.low == whole.low && stretch.high == whole.high;
}

std::string Ordering::collect(const Stretch& stretch, int most) const
{
    if (tag_)
        return store_.index().tree(*tag_).collect(stretch, most);

    // The low bound is included and the high one is not. Bounds at rows 3 and 8 give 2 and 7,
    // hence rows 3 to 7, or 7 to 3 when backwards.
    RowNumber before = rowsBefore(stretch.low, store_.rows().count());
    RowNumber last = rowsBefore(stretch.high, store_.rows().count());
    std::string entries;
    for (; most > 0 && before < last; --most)
        appendRowNumber(entries, stretch.backwards ? last-- : ++before);
    return entries;
}

double Ordering::shareBefore(std::string_view bound) const
{
    if (tag_)
        return store_.index().tree(*tag_).shareBefore(bound);
    const RowNumber count = store_.rows().count();
    return count == 0 ? 0 : static_cast<double>(rowsBefore(bound, count)) / count;
}

std::string Ordering::entryNear(double share) const
{
    if (tag_)
        return store_.index().tree(*tag_).entryNear(share);
    std::string entry;
    // The reverse of shareBefore(): of 10 rows, a share of 0.5 gives row 6, which has 5 rows
    // before it.
    appendRowNumber(entry, static_cast<RowNumber>(share * store_.rows().count()) + 1);
    return entry;
}

} // namespace corvanelle::tables
