/*
 * Reads typed values out of a row's bytes and makes changed copies of rows. A row refers to a
 * block, which supplies the layout and the memos, and each reader first looks up its column there
 * by name. A row without a block, or without the column, yields an empty or default value instead
 * of an error. with() leaves the row as it is and builds a block of its own for the result.
 */
#include "platform/tables/row.h"

#include "platform/base/codepage.h"
#include "platform/tables/bytes.h"
#include "platform/tables/cells.h"
#include "platform/tables/rowblock.h"

namespace corvanelle {

using namespace tables;

namespace {

// The same layout with a column added for each value that it has none for.
std::shared_ptr<const Layout> withRoomFor(const Values& values, std::shared_ptr<const Layout> layout)
{
    std::shared_ptr<Layout> extended;
    for (const auto& [field, value] : values) {
        if (layout->find(field.name))
            continue;
        // Copied at the first missing column only, as other rows may share the layout. From then
        // on the lookup above sees the copy, so a name that occurs twice is added once.
        if (!extended)
            layout = extended = std::make_shared<Layout>(*layout);
        extended->add({.name = std::string(field.name), .type = field.type, .width = field.width});
    }
    return layout;
}

} // namespace

const Column* Row::column(const AnyField& field) const
{
    return block_ ? block_->layout->find(field.name) : nullptr;
}

std::optional<AnyField> Row::field(std::string_view name) const
{
    const Column* found = column({.name = name});
    return found ? std::optional(AnyField{found->name, found->type, found->width}) : std::nullopt;
}

std::string_view Row::bytes(const AnyField& field) const
{
    const Column* found = column(field);
    return found ? found->in(bytes_) : std::string_view();
}

QString Row::operator[](const TextField& field) const
{
    const Column* found = column(field);
    if (!found)
        return {};
    // The cell of such a column does not hold the text itself, so the block has to supply it.
    // Having found a column implies that there is a block.
    if (found->inMemoFile())
        return codepage::decode(block_->valueOf(bytes_, *found));
    return codepage::decode(unpadded(found->in(bytes_)));
}

QDate Row::operator[](const DateField& field) const
{
    return dateIn(bytes(field));
}

bool Row::operator[](const LogicalField& field) const
{
    return logicalIn(bytes(field));
}

QByteArray Row::operator[](const PictureField& field) const
{
    const Column* found = column(field);
    return found ? QByteArray::fromStdString(block_->valueOf(bytes_, *found)) : QByteArray();
}

int Row::operator[](const IntegerField& field) const
{
    const std::string_view cell = bytes(field);
    // A missing column gives an empty cell and so 0. The cast restores the sign: four bytes of
    // 0xFF are -1.
    return cell.size() == 4 ? static_cast<int>(littleEndian(cell.data(), 4)) : 0;
}

Values Row::values() const
{
    Values values;
    if (!block_)
        return values;
    for (const Column& stored : block_->layout->columns()) {
        const AnyField field{stored.name, stored.type, stored.width};
        // The type of the field passed in picks the operator[] that reads the value.
        const auto add = [&](const auto& typed) { values.emplace_back(typed, (*this)[typed]); };
        switch (field.type) {
        case FieldType::Text:
        case FieldType::Memo: add(TextField{field}); break;
        case FieldType::Date: add(DateField{field}); break;
        case FieldType::Logical: add(LogicalField{field}); break;
        case FieldType::Picture: add(PictureField{field}); break;
        case FieldType::Integer: add(IntegerField{field}); break;
        }
    }
    return values;
}

Row Row::with(const Values& values) const
{
    RowBlock block = block_ ? *block_ : RowBlock{std::make_shared<const Layout>()};
    // Taken before the layout is replaced, since it measures the bytes that this row really has;
    // without a block nothing is copied.
    const int storedLength = block_ ? block.layout->rowLength() : 0;
    block.layout = withRoomFor(values, block.layout);
    std::string row = block.layout->blankRow();
    // The old cells are copied as one piece, which counts on added columns coming after them.
    std::copy_n(bytes_, storedLength, row.begin());
    for (const Assignment& assignment : values) {
        const Column& target = *block.layout->find(assignment.field.name);
        // A memo's value waits in the block under its column's name, and the cell keeps what was
        // copied. If a field is assigned twice, the later value wins.
        if (target.inMemoFile())
            block.unsavedMemos[target.name] = encode(assignment);
        else
            putCell(row.data(), target, encode(assignment));
    }
    return RowBlock::single(std::move(block), std::move(row), number_);
}

} // namespace corvanelle
