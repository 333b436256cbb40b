#pragma once

#include "platform/tables/rowblock.h"

namespace corvanelle::tables {

// The rows of any tables as rows of `layout`, column by column of the same name, deletion marks included.
// Their memos are added to `memos`.
std::string copyRows(std::span<const Row> models, const Layout& layout, MemoFile* memos);

} // namespace corvanelle::tables
