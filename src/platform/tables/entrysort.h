#pragma once

#include <string>

namespace corvanelle::tables {

// Entries of one size that lie one after the other, sorted as bytes by their first `keyLength`. The sort is stable.
std::string sortedEntries(std::string_view entries, int entrySize, int keyLength);

} // namespace corvanelle::tables
