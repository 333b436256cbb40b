/*
 * Turns the bytes at the front of a table file into a TableHeader and back. Reading takes a fixed
 * prefix, then one descriptor after another up to an end mark, then the container's name, and
 * refuses a header whose parts contradict each other. Encoding lays down the same parts in the
 * same order, and fills in the prefix last, because only then is the total size known. Both
 * directions share the positions below and one test of column widths.
 */
#include "platform/tables/tableheader.h"

#include "platform/base/codepage.h"
#include "platform/tables/bytes.h"
#include "platform/tables/disk.h"

namespace corvanelle::tables {
namespace {

constexpr int sizeAt = 8;
constexpr int rowLengthAt = 10;
constexpr int codePageAt = 29;
constexpr char windows1252 = 3;

constexpr int descriptorSize = 32;
constexpr int longestName = 10;
constexpr int typeAt = 11;
constexpr int offsetAt = 12;
constexpr int widthAt = 16;
constexpr int widest = 254;
constexpr char endOfColumns = 0x0D;
constexpr int containerSize = 263;
constexpr std::size_t likelySize = 4096;

bool namesContainer(char kind)
{
    return kind == 0x30 || kind == 0x31;
}

bool isKnown(char kind)
{
    return namesContainer(kind) || kind == '\xF5' || kind == 0x03;
}

// Dates, logicals, integers, memos and pictures have fixed widths; the remaining types may take 1
// to 254 bytes, which fits the single byte that a descriptor has for the width.
bool hasSoundWidth(const Column& column)
{
    switch (column.type) {
    case FieldType::Date: return column.width == 8;
    case FieldType::Logical: return column.width == 1;
    case FieldType::Integer: return column.width == 4;
    case FieldType::Memo:
    case FieldType::Picture: return column.width == 4 || column.width == 10;
    default: return column.width > 0 && column.width <= widest;
    }
}

Column decodeColumn(std::string_view descriptor)
{
    // A name may fill all 10 bytes without a closing zero, so the cut comes before the search for
    // one. The width goes through unsigned char, or 200 would turn negative where char is signed.
    // The whole descriptor is kept for encodeColumn.
    return {.name = inCapitals(upToZero(descriptor.substr(0, longestName))),
            .type = static_cast<FieldType>(descriptor[typeAt]),
            .width = static_cast<unsigned char>(descriptor[widthAt]),
            .descriptor = std::string(descriptor)};
}

std::string encodeColumn(const Column& column)
{
    // A column that was read starts from its old descriptor, so bytes that this code does not
    // interpret survive, and the name comes from there too. A new column starts from its name,
    // which resize pads with zeros.
    std::string descriptor = column.descriptor.empty() ? column.name : column.descriptor;
    descriptor.resize(descriptorSize);
    descriptor[typeAt] = static_cast<char>(column.type);
    putLittleEndian(&descriptor[offsetAt], 4, column.offset);
    descriptor[widthAt] = static_cast<char>(column.width);
    return descriptor;
}

} // namespace

TableHeader TableHeader::read(const files::File& file, std::array<char, prefixSize>* prefixAsRead)
{
    // Most headers are read whole at once, which over a network is one round trip.
    std::string start(likelySize, '\0');
    start.resize(file.read(0, start));
    if (std::ssize(start) < prefixSize)
        throw damaged(file.path(), "it ends too early");
    if (prefixAsRead)
        std::copy_n(start.data(), prefixSize, prefixAsRead->data());
    const std::string_view prefix(start.data(), prefixSize);
    TableHeader header{.isContainer = (prefix[flagsAt] & containerFlag) != 0,
                       .kind = prefix[0],
                       .size = static_cast<int>(littleEndian(&prefix[sizeAt], 2))};
    // A size above 32 means that at least one byte follows the prefix; the uses of rest[0] below
    // rely on that.
    if (!isKnown(header.kind) || header.size <= prefixSize)
        throw damaged(file.path(), "it is not a table");

    // A header of 1000 bytes is cut from the first read; one of 5000 exceeds the 4096 bytes at
    // hand, so its 4968 bytes after the prefix are read separately.
    const std::string bytes = std::ssize(start) >= header.size ? start.substr(prefixSize, header.size - prefixSize)
                                                               : readWhole(file, prefixSize, header.size - prefixSize);
    std::string_view rest = bytes;
    Layout layout;
    // The comparison is strict so that at least one byte is left for the end mark, and rest[0]
    // stays valid after the loop.
    for (; rest.size() > descriptorSize && rest[0] != endOfColumns; rest.remove_prefix(descriptorSize)) {
        Column column = decodeColumn(rest.substr(0, descriptorSize));
        if (column.name.empty() || layout.find(column.name) || !hasSoundWidth(column))
            throw damaged(file.path(), "one of its columns makes no sense");
        layout.add(std::move(column));
    }
    // If the stored row length differed from the one that the columns give, fields would be looked
    // for in the wrong places.
    if (rest[0] != endOfColumns || layout.rowLength() != static_cast<int>(littleEndian(&prefix[rowLengthAt], 2)))
        throw damaged(file.path(), "its columns do not add up to a row");

    header.layout = std::make_shared<const Layout>(std::move(layout));
    // The end mark is still at the front of rest, so position 1 exists at least as its end, and a
    // header that stops there gives an empty name.
    if (namesContainer(header.kind))
        header.container = upToZero(rest.substr(1, containerSize));
    return header;
}

std::string TableHeader::encode(const QString& path) const
{
    std::string bytes(prefixSize, '\0');
    for (const Column& column : layout->columns()) {
        if (column.name.size() > longestName || !hasSoundWidth(column)) {
            throw Error(ErrorNumber::Unexpected,
                        QString("The table %1 cannot have the column %2.").arg(path, codepage::decode(column.name)));
        }
        bytes += encodeColumn(column);
    }
    bytes += endOfColumns;
    // Padding first and cutting afterwards gives exactly 263 bytes for a name of any length. With
    // two columns the header comes to 32 + 64 + 1 + 263 = 360 bytes.
    bytes += std::string(container).append(containerSize, '\0').substr(0, containerSize);
    // Both numbers go into two-byte fields, where a larger one would lose its upper part.
    if (bytes.size() > UINT16_MAX || layout->rowLength() > UINT16_MAX)
        throw Error(ErrorNumber::Unexpected, QString("The table %1 has too many columns.").arg(path));

    // The container's name is written in every case, so a kind that has no room for it becomes the
    // default kind. Bytes of the prefix that are not set here, such as the row count, stay zero.
    bytes[0] = namesContainer(kind) ? kind : TableHeader().kind;
    putLittleEndian(&bytes[sizeAt], 2, bytes.size());
    putLittleEndian(&bytes[rowLengthAt], 2, layout->rowLength());
    bytes[flagsAt] = static_cast<char>((layout->hasMemos() ? memoFlag : 0) | (isContainer ? containerFlag : 0));
    bytes[codePageAt] = windows1252;
    return bytes;
}

} // namespace corvanelle::tables
