#pragma once

#include <string_view>

namespace corvanelle::sample {

// Takes any bytes for the three files of a table on drive C:, and reads, changes and packs it. Only an Error is caught.
// The input is the sizes of the table and of the memo file, two bytes each, and then table, memo file and index.
void exercise(std::string_view input);

} // namespace corvanelle::sample
