#pragma once

#include "platform/tables/rowblock.h"

#include <functional>

namespace corvanelle::tables {

// Makes rows of `layout` from the rows of any tables, column by column of the same name, deletion marks included, and
// hands them to `take` a block at a time. Their memos have by then been added to `memos`, but not all flushed. A
// logical that is neither true nor false becomes false.
void copyRows(std::span<const Row> models, const Layout& layout, MemoFile* memos,
              const std::function<void(const std::string& rows)>& take);

} // namespace corvanelle::tables
