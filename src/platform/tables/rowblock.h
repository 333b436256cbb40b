#pragma once

#include "platform/tables/layout.h"
#include "platform/tables/memofile.h"
#include "platform/tables/row.h"

#include <map>

namespace corvanelle::tables {

// Rows that were read together, shared by the Row values that point into them.
struct RowBlock {
    static Row rowAt(const std::shared_ptr<const RowBlock>& block, const char* bytes, RowNumber number)
    {
        return {block, bytes, number};
    }

    // The only row of a block.
    static Row single(RowBlock block, std::string bytes, RowNumber number);

    // Null for a row that has no values at all.
    static const RowBlock* of(const Row& row) { return row.block_.get(); }
    static const char* bytesOf(const Row& row) { return row.bytes_; }

    // The bytes of a row's value, wherever they are kept, without padding.
    std::string valueOf(const char* row, const Column& column) const;

    // Of a column in the memo file; 0 for none.
    BlockNumber blockOf(const char* row, const Column& column) const;

    std::shared_ptr<const Layout> layout;
    QString table; // the path of the file that holds the rows, for the errors that name it
    std::shared_ptr<const MemoFile> memos;
    std::shared_ptr<const void> memory;              // in which the rows lie
    std::map<std::string, std::string> unsavedMemos; // by column: those given to Row::with()
};

} // namespace corvanelle::tables
