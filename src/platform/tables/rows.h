#pragma once

#include "platform/tables/row.h"
#include "platform/tables/stretch.h"
#include "platform/tables/tag.h"

#include <iterator>
#include <vector>

namespace corvanelle {

namespace tables {
class Store;
}

// A stretch of a table in one order, without the deleted rows. It is a live view and a cheap value: it holds no
// lock and no position, and each use reads what the table holds then.
//
// A walk reads ahead in growing batches, each under a short lock. The table may be changed during a walk, but a row
// whose key changes can be met twice or not at all: take toVector() first.
class Rows {
public:
    class Iterator;

    // No rows at all.
    Rows() = default;

    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

    bool empty() const;
    Row first() const;
    Row last() const;
    std::vector<Row> take(int most) const;
    std::vector<Row> toVector() const;

    // The same rows, the other way round.
    [[nodiscard]] Rows reversed() const;

    // The rest of these rows from the first that has this key or comes after it: a near seek.
    [[nodiscard]] Rows from(const Key& key) const;

    // The rest of these rows from where `row` stands, or would stand, by the values that it holds.
    [[nodiscard]] Rows from(const Row& row) const;
    [[nodiscard]] Rows after(const Row& row) const;

    // The row as it is stored now. Empty when it has been deleted or has left this stretch.
    Row reread(const Row& row) const;

    // For a scroll bar. These read a few index pages however long the stretch is, and so only estimate; they are
    // exact for a stretch of up to a few hundred rows.
    int estimateCount() const;
    int estimatePosition(const Row& row) const; // the number of rows before it
    Row rowNear(int position) const;

private:
    friend class Table;
    struct Extent;

    // In file order when the tag has no name.
    Rows(const std::shared_ptr<tables::Store>& store, std::string_view tag, const Key& key);

    std::shared_ptr<tables::Store> store() const;
    std::string entryOf(const Row& row) const;
    Rows startingAt(std::string bound) const;

    // Reads up to `most` rows under one lock and leaves the rest. Deleted rows count, but are not returned.
    std::vector<Row> consume(int most);

    // How many rows a walk reads under its first lock: a few, unless every lock is a round trip to a server. Then a
    // walk in file order starts at a sixteenth of a block, which the machine's cache gives in less time than that.
    int firstBatch() const;

    Extent extent() const;

    std::weak_ptr<tables::Store> store_;
    tables::Stretch stretch_;
};

class Rows::Iterator {
public:
    using value_type = Row;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(Rows rows);

    const Row& operator*() const { return batch_[position_]; }
    const Row* operator->() const { return &batch_[position_]; }
    Iterator& operator++();
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return batch_.empty(); }

private:
    void readBatch();

    Rows rest_;
    std::vector<Row> batch_;
    std::size_t position_ = 0;
    int batchSize_ = 0;
};

} // namespace corvanelle
