/*
 * Converts B-tree pages between their 512 bytes on disk and the unpacked Page, whose entries all
 * have one size. decode() and encode() handle the little-endian header and leave the rest to one
 * pair of functions for inner pages and another for leaves. Inner pages hold whole entries, each
 * with a child; leaves store a key as its difference from the one before, so they are unpacked
 * from the first entry on. leafCapacity() and encodeLeaf() both build on widthsFor() and cutOf(),
 * and must go on agreeing about the space that entries take.
 */
#include "platform/tables/page.h"

#include "platform/tables/bytes.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace corvanelle::tables {
namespace {

constexpr int rootKind = 1;
constexpr int leafKind = 2;
constexpr int countAt = 2;
constexpr int leftAt = 4;
constexpr int rightAt = 8;
constexpr int innerEntriesAt = 12;
constexpr int childSize = 4;

constexpr int freeBytesAt = 12;
constexpr int masksAt = 14;
constexpr int widthsAt = 20;
constexpr int leafEntriesAt = 24;

constexpr std::uint64_t mask(int bits)
{
    return (std::uint64_t{1} << bits) - 1;
}

// A leaf packs a row number and two counts into one integer.
struct Widths {
    int row;
    int shared;
    int trailing;
    int bytes;
};

// Each count gets the bits for 0 to keyLength, and the row number gets the rest, at most 32. With
// keys of 10 bytes the counts take 4 bits each, so 3 bytes leave 16 bits, enough up to row 65535.
// Row 70000 needs 17 bits: (17 + 8 + 7) / 8 makes 4 bytes, with 24 bits for the row.
Widths widthsFor(int keyLength, RowNumber highest)
{
    const int count = static_cast<int>(std::bit_width(static_cast<unsigned>(keyLength)));
    const int bytes = std::max(3, (static_cast<int>(std::bit_width(highest)) + 2 * count + 7) / 8);
    return {std::min(32, bytes * 8 - 2 * count), count, count, bytes};
}

// A leaf stores a key without what it shares with the one before it and without its trailing blanks. The format would
// let it share the other's trailing blanks too, but not every reader restores those.
struct Cut {
    int shared;
    int end;
};

// `before` is the cut of the entry that lies before this one, or all zero for the first of a page.
Cut cutOf(const char* entry, int keyLength, Cut before)
{
    Cut cut{0, keyLength};
    while (cut.end > 0 && entry[cut.end - 1] == ' ')
        --cut.end;
    // For the first entry before.end is 0, so the loop does not look at bytes ahead of the buffer.
    const int most = std::min(cut.end, before.end);
    while (cut.shared < most && entry[cut.shared] == entry[cut.shared - keyLength - rowNumberSize])
        ++cut.shared;
    // With 6-byte keys, "TABLE " after "TABOR " gives end 5 and shared 3, so that only "LE" is
    // stored.
    return cut;
}

bool decodeInner(Page& page, const char* bytes, int count)
{
    // The upper bound keeps the reads below inside the page.
    if (count == 0 || count > Page::innerCapacity(page.keyLength))
        return false;
    const int size = page.entrySize();
    for (const char* at = bytes + innerEntriesAt; count-- > 0; at += size + childSize) {
        page.entries.append(at, size);
        page.children.push_back(static_cast<PageOffset>(bigEndian(at + size, childSize)));
    }
    return true;
}

bool decodeLeaf(Page& page, const char* bytes, int count)
{
    const auto* stated = reinterpret_cast<const unsigned char*>(bytes + widthsAt);
    const Widths widths{stated[0], stated[1], stated[2], stated[3]};
    const int keysAt = leafEntriesAt + count * widths.bytes;
    // Checked before the integers are read: they must fit in 64 bits and end within the page. An
    // empty leaf passes whatever widths it states.
    if (count > 0 && (widths.row > 32 || widths.shared > 8 || widths.trailing > 8 || widths.bytes < 1 ||
                      widths.bytes > 8 || keysAt > pageSize))
        return false;

    const int size = page.entrySize();
    // Filled with blanks, so the trailing ones need no further work.
    page.entries.assign(count * size, ' ');
    char* entry = page.entries.data();
    // Integers are read from the front and key bytes from the end of the page backwards, so the
    // first entry's key lies last.
    for (int i = 0, keyAt = pageSize; i < count; ++i, entry += size) {
        const std::uint64_t packed = littleEndian(bytes + leafEntriesAt + i * widths.bytes, widths.bytes);
        const auto shared = static_cast<int>(packed >> widths.row & mask(widths.shared));
        const auto trailing = static_cast<int>(packed >> (widths.row + widths.shared) & mask(widths.trailing));
        const int stored = page.keyLength - shared - trailing;
        keyAt -= stored;
        // Refuses a negative length, key bytes that run into the integers, and a first key that
        // claims to share. This has to precede the copies, which rely on these numbers.
        if (stored < 0 || keyAt < keysAt || (i == 0 && shared > 0))
            return false;
        if (shared > 0)
            std::memcpy(entry, entry - size, shared);
        std::memcpy(entry + shared, bytes + keyAt, stored);
        putBigEndian(entry + page.keyLength, rowNumberSize, packed & mask(widths.row));
    }
    return true;
}

void encodeInner(const Page& page, char* bytes)
{
    const int size = page.entrySize();
    char* at = bytes + innerEntriesAt;
    for (int i = 0; i < page.count(); ++i, at += size + childSize) {
        page.entry(i).copy(at, size);
        putBigEndian(at + size, childSize, page.children[i]);
    }
}

void encodeLeaf(const Page& page, char* bytes)
{
    const int size = page.entrySize();
    const char* first = page.entries.data();
    const char* end = first + page.entries.size();
    // All row numbers or-ed together are as wide as the largest of them, and the width is all that
    // widthsFor() takes from it.
    std::uint64_t rowBits = 0;
    for (const char* entry = first; entry != end; entry += size)
        rowBits |= bigEndian(entry + page.keyLength, rowNumberSize);
    const Widths widths = widthsFor(page.keyLength, static_cast<RowNumber>(rowBits));

    char* packedAt = bytes + leafEntriesAt;
    char* keyAt = bytes + pageSize;
    Cut cut{};
    for (const char* entry = first; entry != end; entry += size, packedAt += widths.bytes) {
        cut = cutOf(entry, page.keyLength, cut);
        // From the lowest bits up: row number, shared count, trailing count. With 4-bit counts, 3
        // trailing and 2 shared bytes give 3 * 16 + 2 = 50, which then moves above the row's bits.
        const std::uint64_t counts = (page.keyLength - cut.end) << widths.shared | cut.shared;
        putLittleEndian(packedAt, widths.bytes,
                        counts << widths.row | bigEndian(entry + page.keyLength, rowNumberSize));
        keyAt -= cut.end - cut.shared;
        std::memcpy(keyAt, entry + cut.shared, cut.end - cut.shared);
    }
    // The integers have grown up to packedAt and the keys down to keyAt; what lies between is
    // free.
    putLittleEndian(bytes + freeBytesAt, 2, keyAt - packedAt);
    putLittleEndian(bytes + masksAt, 6, mask(widths.row) | mask(widths.shared) << 32 | mask(widths.trailing) << 40);
    putLittleEndian(bytes + widthsAt, 4, widths.row | widths.shared << 8 | widths.trailing << 16 | widths.bytes << 24);
}

} // namespace

void appendRowNumber(std::string& key, RowNumber number)
{
    key.append(rowNumberSize, '\0');
    putBigEndian(&key[key.size() - rowNumberSize], rowNumberSize, number);
}

RowNumber rowNumberOf(std::string_view entry)
{
    return static_cast<RowNumber>(bigEndian(&entry[entry.size() - rowNumberSize], rowNumberSize));
}

std::string successorOf(std::string_view entry)
{
    std::string next(entry.substr(0, entry.size() - rowNumberSize));
    appendRowNumber(next, rowNumberOf(entry) + 1);
    return next;
}

std::optional<Page> Page::decode(const char* bytes, int keyLength)
{
    Page page{.keyLength = keyLength,
              .isLeaf = (bytes[0] & leafKind) != 0,
              .isRoot = (bytes[0] & rootKind) != 0,
              .left = static_cast<PageOffset>(littleEndian(bytes + leftAt, 4)),
              .right = static_cast<PageOffset>(littleEndian(bytes + rightAt, 4))};
    const auto count = static_cast<int>(littleEndian(bytes + countAt, 2));
    if (page.isLeaf ? decodeLeaf(page, bytes, count) : decodeInner(page, bytes, count))
        return page;
    return std::nullopt;
}

int Page::leafCapacity(std::string_view entries, int keyLength)
{
    const int size = keyLength + rowNumberSize;
    const char* first = entries.data();
    const char* end = first + entries.size();
    int count = 0;
    int keyBytes = 0;
    Cut cut{};
    Widths widths = widthsFor(keyLength, 0);
    for (const char* entry = first; entry != end; entry += size, ++count) {
        // A larger row number widens the integers of the whole page, also of entries already
        // counted. Hence the size below is count + 1 times the current width, not a running sum.
        if (const std::uint64_t row = bigEndian(entry + keyLength, rowNumberSize); row >> widths.row != 0)
            widths = widthsFor(keyLength, static_cast<RowNumber>(row));
        cut = cutOf(entry, keyLength, cut);
        keyBytes += cut.end - cut.shared;
        if (leafEntriesAt + (count + 1) * widths.bytes + keyBytes > pageSize)
            break;
    }
    return count;
}

int Page::innerCapacity(int keyLength)
{
    // With keys of 10 bytes: 500 / 18, so 27 entries.
    return (pageSize - innerEntriesAt) / (keyLength + rowNumberSize + childSize);
}

void Page::encode(char* bytes) const
{
    // Clears the bytes that nothing below writes, such as the gap in a leaf.
    std::memset(bytes, 0, pageSize);
    putLittleEndian(bytes, 2, (isRoot ? rootKind : 0) | (isLeaf ? leafKind : 0));
    putLittleEndian(bytes + countAt, 2, count());
    putLittleEndian(bytes + leftAt, 4, left);
    putLittleEndian(bytes + rightAt, 4, right);
    if (isLeaf)
        encodeLeaf(*this, bytes);
    else
        encodeInner(*this, bytes);
}

std::string_view Page::entry(int index) const
{
    const int size = entrySize();
    return {entries.data() + index * size, static_cast<std::size_t>(size)};
}

// A binary search, so the entries must ascend. A bound that is only the start of a key stands
// before all entries that begin with it. In an inner page the result is the index of the first
// child whose last entry is not less than the bound, or count() if there is none.
int Page::countBefore(std::string_view bound) const
{
    int low = 0;
    for (int high = count(); low < high;) {
        const int middle = (low + high) / 2;
        if (entry(middle) < bound)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace corvanelle::tables
