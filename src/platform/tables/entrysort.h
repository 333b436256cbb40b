#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace corvanelle::tables {

// The places of entries of one size, which lie one after the other, in the byte order of their first `keyLength`.
// The sort is stable.
std::vector<std::uint32_t> sortedPlaces(std::string_view entries, int entrySize, int keyLength);

} // namespace corvanelle::tables
