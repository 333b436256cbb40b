#pragma once

#include "platform/tables/field.h"

#include <span>
#include <string>

namespace corvanelle::tables {

struct Column {
    std::string name; // in capitals
    FieldType type;
    int width;
    int offset = 0;
    std::string descriptor; // as read from a file, which may say more than this engine understands

    bool inMemoFile() const { return type == FieldType::Memo || type == FieldType::Picture; }
    std::string_view in(const char* row) const { return {row + offset, static_cast<std::size_t>(width)}; }
};

// The columns of a row, which follow its deletion byte.
class Layout {
public:
    static constexpr char deletedMark = '*';

    void add(Column column);

    // This layout as it is written anew, with each of the fields that it lacks appended and each narrower text widened.
    [[nodiscard]] Layout including(std::span<const AnyField> fields) const;

    const std::vector<Column>& columns() const { return columns_; }
    const Column* find(std::string_view name) const;
    std::vector<const Column*> columnsOf(FieldType type) const;
    bool hasMemos() const;

    int rowLength() const { return static_cast<int>(blankRow_.size()); }
    const std::string& blankRow() const { return blankRow_; }

private:
    std::vector<Column> columns_;
    std::string blankRow_ = " ";
};

} // namespace corvanelle::tables
