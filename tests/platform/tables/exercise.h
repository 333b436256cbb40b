#pragma once

#include <string_view>

namespace corvanelle::sample {

// Takes any bytes for the files of a table on drive C:, opens it in every way, and reads, changes and packs it. Only
// an Error is caught: anything else, and a table that breaks the properties below, escapes as an exception.
//
// The input is a byte of choices and then the files, each as its size (4 bytes, little-endian; with the top bit set,
// there is no such file) and its bytes. The files are the table, its memos and its index, either of the letters or
// of a container (.DBC, .DCT, .DCX), and, when the choices say so, the new ones of a swap that was cut short.
//
// A table that opens without an error reads the same rows by each of its tags as in file order, and a shared opening
// leaves at least the rows that a sound index covers.
void exercise(std::string_view input);

} // namespace corvanelle::sample
