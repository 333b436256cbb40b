#pragma once

#include "platform/tables/layout.h"
#include "platform/tables/memofile.h"

// A cell is the bytes of one column in one row.
namespace corvanelle::tables {

QDate dateIn(std::string_view cell);
bool logicalIn(std::string_view cell);

// Whether the cell says true or false. Earlier programs left blank the logicals that they were not given, and outside
// readers take such a cell for null.
bool isDecidedLogical(std::string_view cell);

// A cell that holds no block number is damage to `table`.
BlockNumber blockIn(std::string_view cell, const QString& table);

// Eight digits, or eight blanks for no date.
std::string dateCell(QDate date);

// The bytes that stand for the value, in a cell or in the memo file.
std::string encode(const Assignment& assignment);

// Whether the value can be stored in this column.
bool suits(const Assignment& assignment, const Column& column);

// Cut or padded to the column's width.
void putCell(char* row, const Column& column, std::string_view bytes);
void putBlock(char* row, const Column& column, BlockNumber block);

// Puts the bytes in the row, or adds them to `memos` and points the row at them.
void putValue(char* row, const Column& column, std::string_view bytes, MemoFile* memos);

} // namespace corvanelle::tables
