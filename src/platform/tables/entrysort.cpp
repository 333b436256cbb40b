/*
 * Sorts fixed-size entries by their leading key bytes without moving the entries themselves.
 * sortedPlaces makes one item per entry, sortFrom orders the items by one slice of the key and
 * calls itself on each run of ties, and radixSort takes over for larger runs. Equal keys stay in
 * entry order because items start in ascending offset and each step keeps that order among ties.
 */
#include "platform/tables/entrysort.h"

#include "platform/tables/bytes.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <vector>

namespace corvanelle::tables {
namespace {

// Comparing whole keys would chase a pointer at every step. So each item carries eight bytes of its key as a number,
// and only items that tie are given the next eight.
constexpr int sliceSize = 8;

struct Item {
    std::uint64_t slice;
    std::size_t offset;
};

// Byte by byte from the last, passing over the bytes in which all agree.
void radixSort(std::span<Item> items)
{
    // Gathers the bits in which some slice departs from the first; a byte that stays zero here
    // cannot affect the order, so its pass is skipped.
    std::uint64_t differing = 0;
    for (const Item& item : items)
        differing |= item.slice ^ items.front().slice;

    std::vector<Item> spare(items.size());
    std::span<Item> from = items;
    std::span<Item> to = spare;
    for (int shift = 0; shift < 64; shift += 8) {
        if ((differing >> shift & 0xFF) == 0)
            continue;
        std::array<std::size_t, 256> starts{};
        for (const Item& item : from)
            ++starts[item.slice >> shift & 0xFF];
        // Turns counts into first positions: counts 2, 0, 3 become 0, 2, 2.
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), std::size_t{0});
        for (const Item& item : from)
            to[starts[item.slice >> shift & 0xFF]++] = item;
        std::swap(from, to);
    }
    // After an odd number of passes the result lies in the spare buffer.
    if (from.data() != items.data())
        std::ranges::copy(from, items.begin());
}

void sortFrom(std::span<Item> items, const char* keys, int bytesLeft)
{
    constexpr std::size_t leastForRadix = 128;
    const int size = std::min(bytesLeft, sliceSize);
    for (Item& item : items)
        item.slice = bigEndian(keys + item.offset, size);

    // std::sort is not stable, so the offset decides between equal slices.
    const auto less = [](const Item& a, const Item& b) {
        return a.slice != b.slice ? a.slice < b.slice : a.offset < b.offset;
    };
    if (items.size() < leastForRadix)
        std::sort(items.begin(), items.end(), less);
    else if (!std::is_sorted(items.begin(), items.end(), less))
        radixSort(items);

    // A 10-byte key takes a round of 8 bytes, then one of 2 for ties; with no bytes left, ties are
    // true duplicates.
    for (std::size_t first = 0, end = 0; bytesLeft > size && first < items.size(); first = end) {
        while (end < items.size() && items[end].slice == items[first].slice)
            ++end;
        if (end - first > 1)
            sortFrom(items.subspan(first, end - first), keys + size, bytesLeft - size);
    }
}

} // namespace

std::vector<std::uint32_t> sortedPlaces(std::string_view entries, int entrySize, int keyLength)
{
    std::vector<Item> items;
    items.reserve(entries.size() / entrySize);
    for (std::size_t offset = 0; offset < entries.size(); offset += entrySize)
        items.push_back({0, offset});
    sortFrom(items, entries.data(), keyLength);

    std::vector<std::uint32_t> places;
    places.reserve(items.size());
    // Offset 24 with entries of 12 bytes gives place 2, counted from zero.
    for (const Item& item : items)
        places.push_back(static_cast<std::uint32_t>(item.offset / entrySize));
    return places;
}

} // namespace corvanelle::tables
