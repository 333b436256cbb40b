/*
 * Makes a row that owns its bytes, and finds a column's value in the row itself, among unsaved
 * memos or in the memo file.
 */
#include "platform/tables/rowblock.h"

#include "platform/tables/bytes.h"
#include "platform/tables/cells.h"

namespace corvanelle::tables {

Row RowBlock::single(RowBlock block, std::string bytes, RowNumber number)
{
    // On the heap before its address is taken: moving a short string afterwards would move its
    // characters and leave the row's pointer dangling.
    const auto memory = std::make_shared<const std::string>(std::move(bytes));
    block.memory = memory;
    return {std::make_shared<const RowBlock>(std::move(block)), memory->data(), number};
}

std::string RowBlock::valueOf(const char* row, const Column& column) const
{
    if (!column.inMemoFile())
        return std::string(unpadded(column.in(row)));
    if (const auto unsaved = unsavedMemos.find(column.name); unsaved != unsavedMemos.end())
        return unsaved->second;
    const BlockNumber block = blockOf(row, column);
    return block == 0 ? std::string() : std::string(MemoFile::Reader(*memos).read(block).data);
}

BlockNumber RowBlock::blockOf(const char* row, const Column& column) const
{
    return blockIn(column.in(row), table);
}

} // namespace corvanelle::tables
