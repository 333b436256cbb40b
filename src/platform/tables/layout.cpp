/*
 * Places the columns of a row. add() gives each the next free offset and extends the blank row by
 * its width, so that the blank row's size is always the row's length. That row starts as one byte,
 * the deletion mark, so the first column is at 1 and, if it is 10 wide, the second at 11.
 * including() builds its result through add() too, which works out the offsets afresh.
 */
#include "platform/tables/layout.h"

#include <algorithm>
#include <cstring>

namespace corvanelle::tables {
namespace {

constexpr int blockNumberWidth = 4;

bool isBinary(const Column& column)
{
    if (column.inMemoFile())
        return column.width == blockNumberWidth;
    return std::string_view("IBYT0").find(static_cast<char>(column.type)) != std::string_view::npos;
}

// What a new row holds where it was given nothing. A logical is false: outside readers take a blank for null.
char blankOf(const Column& column)
{
    if (isBinary(column))
        return '\0';
    return column.type == FieldType::Logical ? 'F' : ' ';
}

} // namespace

void Layout::add(Column column)
{
    column.offset = rowLength();
    blankRow_.append(column.width, blankOf(column));
    columns_.push_back(std::move(column));
}

Layout Layout::including(std::span<const AnyField> fields) const
{
    Layout result;
    for (Column column : columns_) {
        // Text only grows: a column 20 wide stays so for a field of 10 and becomes 30 for a field
        // of 30.
        const auto field = std::ranges::find(fields, column.name, &AnyField::name);
        if (column.inMemoFile())
            column.width = blockNumberWidth;
        else if (field != fields.end() && field->type == FieldType::Text && column.type == FieldType::Text)
            column.width = std::max(column.width, field->width);
        result.add(std::move(column));
    }
    for (const AnyField& field : fields) {
        // Looked up in the result rather than here, so that a field given twice is added once.
        if (!result.find(field.name))
            result.add({.name = std::string(field.name), .type = field.type, .width = field.width});
    }
    return result;
}

// The pointers lead into columns_, so a later add() may leave them dangling; the same goes for
// find().
std::vector<const Column*> Layout::columnsOf(FieldType type) const
{
    std::vector<const Column*> found;
    for (const Column& column : columns_) {
        if (column.type == type)
            found.push_back(&column);
    }
    return found;
}

// Every read of a field comes through here, hence the bare loop.
const Column* Layout::find(std::string_view name) const
{
    const char* text = name.data();
    const std::size_t size = name.size();
    for (const Column *column = columns_.data(), *end = column + columns_.size(); column != end; ++column) {
        // Equal sizes come first, so that memcmp() stays within both texts. Case matters: names
        // are to be asked for in capitals.
        if (column->name.size() == size && std::memcmp(column->name.data(), text, size) == 0)
            return column;
    }
    return nullptr;
}

bool Layout::hasMemos() const
{
    return std::ranges::any_of(columns_, &Column::inMemoFile);
}

} // namespace corvanelle::tables
