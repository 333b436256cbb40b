/*
 * Converts between values and the bytes of a row's cells. Reading takes a cell apart by its width
 * or its characters. Writing goes through encode to putValue, which puts the bytes in the row
 * itself or in the memo file, leaving a block number in the row. Block numbers have two forms,
 * four binary bytes or right-aligned digits, and blockIn and putBlock must agree on them.
 */
#include "platform/tables/cells.h"

#include "platform/base/codepage.h"
#include "platform/tables/bytes.h"

#include <algorithm>

namespace corvanelle::tables {
namespace {

constexpr int dateWidth = 8;

struct Encoder {
    std::string operator()(const QString& text) const { return codepage::encode(text); }
    std::string operator()(QDate date) const { return dateCell(date); }
    std::string operator()(bool logical) const { return logical ? "T" : "F"; }
    std::string operator()(const QByteArray& picture) const { return picture.toStdString(); }
    std::string operator()(int number) const
    {
        std::string cell(4, '\0');
        // Stored as 32 bits with the lowest byte first; -1 becomes four bytes of 255.
        putLittleEndian(cell.data(), 4, static_cast<std::uint32_t>(number));
        return cell;
    }
};

// Blanks count for nothing; anything else but digits makes it 0.
std::uint64_t numberIn(std::string_view cell)
{
    std::uint64_t number = 0;
    for (const char digit : cell) {
        if (digit >= '0' && digit <= '9')
            number = number * 10 + (digit - '0');
        else if (digit != ' ')
            return 0;
    }
    return number;
}

bool isText(FieldType type)
{
    return type == FieldType::Text || type == FieldType::Memo;
}

} // namespace

QDate dateIn(std::string_view cell)
{
    // "20010309" splits into 2001, 3 and 9. A cell of another width, or with anything but digits
    // and blanks, becomes 0 and so an invalid date.
    const int digits = cell.size() == dateWidth ? static_cast<int>(numberIn(cell)) : 0;
    return {digits / 10'000, digits / 100 % 100, digits % 100};
}

bool logicalIn(std::string_view cell)
{
    return cell == "T" || cell == "t" || cell == "Y" || cell == "y";
}

bool isDecidedLogical(std::string_view cell)
{
    return cell.size() == 1 && std::string_view("TtYyFfNn").find(cell.front()) != std::string_view::npos;
}

BlockNumber blockIn(std::string_view cell, const QString& table)
{
    if (cell.size() == 4)
        return static_cast<BlockNumber>(littleEndian(cell.data(), 4));
    // Right-aligned digits. Ten of them hold more than a block number can be: one that did not fit would be taken for
    // another row's memo.
    std::string_view digits = unpadded(cell);
    // A cell of blanks is empty by now and the search finds nothing; the minimum then removes no
    // bytes, and the block number is 0.
    digits.remove_prefix(std::min(digits.find_first_not_of(' '), digits.size()));
    std::uint64_t number = 0;
    for (const char digit : digits) {
        // The limit is tested after each digit, so the 64-bit number cannot overflow however long
        // the cell is. 4294967296 is the first number refused.
        if (digit < '0' || digit > '9' || (number = number * 10 + (digit - '0')) > UINT32_MAX)
            throw damaged(table, "one of its rows points at a memo by no block number");
    }
    return static_cast<BlockNumber>(number);
}

std::string dateCell(QDate date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // An invalid date leaves the year at 0 and ends here, as do years that four digits cannot
    // hold.
    if (year < 1 || year > 9999)
        return std::string(dateWidth, ' ');
    const std::string digits = std::to_string(year * 10'000 + month * 100 + day);
    // Early years need leading zeros: 5 April 987 gives 9870405, stored as "09870405".
    return std::string(dateWidth - digits.size(), '0') + digits;
}

std::string encode(const Assignment& assignment)
{
    return std::visit(Encoder(), assignment.value);
}

bool suits(const Assignment& assignment, const Column& column)
{
    const FieldType type = assignment.field.type;
    // Text and memo stand in for each other because both are encoded from a string; other types
    // must match exactly. Width is not considered.
    return type == column.type || (isText(type) && isText(column.type));
}

void putCell(char* row, const Column& column, std::string_view bytes)
{
    char* cell = row + column.offset;
    // copy returns how many bytes it wrote, at most the width, and blanks fill the cell from
    // there.
    std::fill(cell + bytes.copy(cell, column.width), cell + column.width, ' ');
}

void putBlock(char* row, const Column& column, BlockNumber block)
{
    if (column.width == 4)
        return putLittleEndian(row + column.offset, 4, block);
    const std::string digits = block == 0 ? "" : std::to_string(block);
    // Block 0 is written as blanks, which blockIn reads back as 0. The column must be at least as
    // wide as the digits, and ten places hold any block number: 42 becomes eight blanks and "42".
    putCell(row, column, std::string(column.width - digits.size(), ' ') + digits);
}

void putValue(char* row, const Column& column, std::string_view bytes, MemoFile* memos)
{
    if (!column.inMemoFile())
        return putCell(row, column, bytes);
    // `memos` may be null only for columns kept in the row. Each call adds a new memo, and the
    // row's previous block number is overwritten.
    putBlock(row, column, memos->add({column.type == FieldType::Memo ? Memo::textKind : Memo::pictureKind, bytes}));
}

} // namespace corvanelle::tables
