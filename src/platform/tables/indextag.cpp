/*
 * Translates between a tag and its 1024-byte header, and decides which tags the engine can keep
 * up. define() starts from an expression and decode() from a header. Both parse the expression,
 * but define() gives nothing when it is not understood, while decode() keeps the tag without a
 * key. Neither sets the header's offset, nor decode() the name, so these are left to the caller.
 */
#include "platform/tables/indextag.h"

#include "platform/tables/bytes.h"

namespace corvanelle::tables {
namespace {

constexpr int keyLengthAt = 12;
constexpr int optionsAt = 14;
constexpr int orderAt = 502;
constexpr int expressionLengthAt = 504;
constexpr int filterLengthAt = 506;
constexpr int expressionLengthAgainAt = 510;
constexpr int expressionAt = 512;

constexpr char tagOptions = 0x60;
constexpr char directoryOptions = '\xE0';
constexpr char uniqueOption = 1;
constexpr char filterOption = 8;

constexpr int longestKey = 240;
// 1024 - 512 - 2 = 510 bytes, so that a zero always follows the expression.
constexpr std::size_t longestExpression = IndexTag::headerSize - expressionAt - 2;

// With fewer children to a page, a split can leave a page full and the tree grows into a chain.
constexpr int leastChildren = 3;

} // namespace

std::optional<IndexTag> IndexTag::define(std::string_view name, std::string_view expression, Order order,
                                         const Layout& layout)
{
    IndexTag tag{.name = std::string(name.substr(0, nameLength)),
                 .expression = std::string(expression),
                 .order = order,
                 .key = KeyExpression::parse(expression, layout)};
    tag.keyLength = tag.key ? tag.key->length() : 0;
    if (!tag.isMaintainable() || expression.size() > longestExpression)
        return std::nullopt;
    return tag;
}

IndexTag IndexTag::directory()
{
    return {.keyLength = nameLength};
}

std::optional<IndexTag> IndexTag::decode(std::string_view header, const Layout& layout)
{
    IndexTag tag{.expression = std::string(upToZero(header.substr(expressionAt, longestExpression))),
                 .order = header[orderAt] == 1 ? Order::Descending : Order::Ascending,
                 .keyLength = static_cast<int>(littleEndian(&header[keyLengthAt], 2)),
                 .isPartial = (header[optionsAt] & (uniqueOption | filterOption)) != 0,
                 .root = static_cast<PageOffset>(littleEndian(header.data(), 4))};
    if (tag.keyLength < 1 || tag.keyLength > longestKey)
        return std::nullopt;
    tag.key = KeyExpression::parse(tag.expression, layout);
    // When the stored length differs from the computed one, the keys in the file are not made as
    // we would make them. Without its key the tag can still be described, but isMaintainable()
    // refuses it.
    if (tag.key && tag.key->length() != tag.keyLength)
        tag.key.reset();
    return tag;
}

std::string IndexTag::encode() const
{
    std::string bytes(headerSize, '\0');
    putLittleEndian(bytes.data(), 4, root);
    putLittleEndian(&bytes[keyLengthAt], 2, keyLength);
    // Offset 0 belongs to the directory, so any other tag must have its header's offset set before
    // it is encoded.
    bytes[optionsAt] = header == 0 ? directoryOptions : tagOptions;
    bytes[optionsAt + 1] = 1;
    bytes[orderAt] = order == Order::Descending ? 1 : 0;
    // Counted with its closing zero: 5 for CODE.
    putLittleEndian(&bytes[expressionLengthAt], 2, expression.size() + 1);
    putLittleEndian(&bytes[filterLengthAt], 2, 1);
    putLittleEndian(&bytes[expressionLengthAgainAt], 2, expression.size() + 1);
    expression.copy(&bytes[expressionAt], longestExpression);
    return bytes;
}

bool IndexTag::isMaintainable() const
{
    return key && !isPartial && Page::innerCapacity(keyLength) >= leastChildren;
}

std::string IndexTag::entryOf(const char* row, RowNumber number) const
{
    std::string entry;
    // The same bytes as IndexBuilder::add() makes, so a rebuilt index and one kept up row by row
    // hold equal entries.
    key->appendKey(entry, row);
    appendRowNumber(entry, number);
    return entry;
}

} // namespace corvanelle::tables
