#pragma once

#include "platform/tables/field.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace corvanelle {

namespace tables {
struct Column;
struct RowBlock;
} // namespace tables

// Starts at 1, and stays with its row until the table is packed.
using RowNumber = std::uint32_t;

// A row as it was when it was read: a value that is cheap to copy and outlives its table.
//
// A look-up that finds nothing gives an empty row, which is false. Every field of an empty row reads as empty, and
// so does a field that the row's table does not have.
class Row {
public:
    Row() = default;

    explicit operator bool() const { return number() != 0; }
    RowNumber number() const { return number_; }
    bool has(const AnyField& field) const { return column(field) != nullptr; }

    // The column of that name as it is stored. Valid while this row lives.
    std::optional<AnyField> field(std::string_view name) const;

    // Without its trailing blanks. A memo comes as stored, and is read from its file only now.
    QString operator[](const TextField& field) const;
    QDate operator[](const DateField& field) const;
    bool operator[](const LogicalField& field) const;
    QByteArray operator[](const PictureField& field) const;
    int operator[](const IntegerField& field) const;

    // The field's bytes in the row, for scans that cannot afford a conversion. Valid while this row lives.
    std::string_view bytes(const AnyField& field) const;

    // Every field of the types above, for writing over another row. Valid while this row lives.
    Values values() const;

    // This row as it would be with these values, also in fields that it lacks. Nothing is written, and the number
    // stays: Row().with(values) is a draft that can be read and appended, but is false.
    [[nodiscard]] Row with(const Values& values) const;

private:
    friend tables::RowBlock;

    Row(std::shared_ptr<const tables::RowBlock> block, const char* bytes, RowNumber number)
        : block_(std::move(block)), bytes_(bytes), number_(number)
    {}

    const tables::Column* column(const AnyField& field) const;

    std::shared_ptr<const tables::RowBlock> block_;
    const char* bytes_ = nullptr;
    RowNumber number_ = 0;
};

} // namespace corvanelle
