#pragma once

#include "platform/tables/store.h"

namespace corvanelle::tables {

// The entries of a table in the order of one tag or of the file. To be made and used under one lock.
class Ordering {
public:
    // A tag that the table does not have is an Error.
    Ordering(Store& store, std::string_view tag);

    int entrySize() const { return (tag_ ? tag_->keyLength : 0) + rowNumberSize; }

    // The entries whose keys start with these parts, in the tag's direction. Needs no lock.
    Stretch stretchOf(const Key& key) const;

    // Where the row stands or would stand; empty when that cannot be told. Needs no lock when the keys are known.
    bool knowsKeys() const { return !tag_ || tag_->key; }
    std::string entryOf(const Row& row) const;

    std::vector<Row> sorted(std::vector<Row> rows) const;

    // Throws unless each row, the deleted ones among them, has the key of its entry: a sound stamp does not vouch for
    // every byte of the pages.
    void requireKeys(std::string_view entries, std::span<const Row> rows) const;

    // Whether the stretch is every entry, and there is an entry for every row, the deleted ones among them. Then the
    // table's count is the stretch's.
    bool holdsEveryRow(const Stretch& stretch) const;

    // As of a BTree.
    std::string collect(const Stretch& stretch, int most) const;
    double shareBefore(std::string_view bound) const;
    std::string entryNear(double share) const;

private:
    Store& store_;
    IndexTag* tag_ = nullptr; // null for file order
};

} // namespace corvanelle::tables
