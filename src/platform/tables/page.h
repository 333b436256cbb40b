#pragma once

#include "platform/tables/row.h"

#include <optional>
#include <string>

namespace corvanelle::tables {

// An entry is a key followed by its row's number, big-endian, so that entries compare as bytes and no two are equal.
constexpr int rowNumberSize = 4;
void appendRowNumber(std::string& key, RowNumber number);
RowNumber rowNumberOf(std::string_view entry);

// The least entry that comes after this one.
std::string successorOf(std::string_view entry);

using PageOffset = std::uint32_t;
constexpr PageOffset noPage = 0xFFFF'FFFF;
constexpr int pageSize = 512;

// A page of a B-tree, unpacked. In memory it may hold more than fits.
struct Page {
    // Nothing when the bytes make no sense.
    static std::optional<Page> decode(const char* bytes, int keyLength);

    // How many of these entries, from the first on, fit in one page.
    static int leafCapacity(std::string_view entries, int keyLength);
    static int innerCapacity(int keyLength);

    // The page must fit.
    void encode(char* bytes) const;

    int entrySize() const { return keyLength + rowNumberSize; }
    int count() const { return static_cast<int>(entries.size()) / entrySize(); }
    std::string_view entry(int index) const;
    int capacity() const { return isLeaf ? leafCapacity(entries, keyLength) : innerCapacity(keyLength); }

    // The number of entries that are less than `bound`.
    int countBefore(std::string_view bound) const;

    int keyLength = 0;
    bool isLeaf = true;
    bool isRoot = false;
    PageOffset left = noPage;
    PageOffset right = noPage;
    std::string entries;              // one after the other; an inner page has the last entry of each child
    std::vector<PageOffset> children; // of an inner page
};

} // namespace corvanelle::tables
