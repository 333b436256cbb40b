#pragma once

#include "platform/tables/indexfile.h"
#include "platform/tables/stretch.h"

namespace corvanelle::tables {

// The entries of one tag, in order. No page is trusted: a tree that loops or is out of order is an Error.
class BTree {
public:
    BTree(IndexFile& file, IndexTag& tag) : file_(file), tag_(tag) {}

    // Up to `most` entries from the start of the stretch, one after the other.
    std::string collect(const Stretch& stretch, int most) const;

    // About what share of all entries, from 0 to 1, is less than `bound`; and the entry at about that share.
    double shareBefore(std::string_view bound) const;
    std::string entryNear(double share) const;

    // After an Error from these the pages in memory are no longer a tree.
    void insert(std::string_view entry);
    void erase(std::string_view entry);

private:
    enum class Change { Insert, Erase };

    // What stands for some pages in their parent.
    struct Links {
        std::string entries;
        std::vector<PageOffset> pages;
    };

    const Page& page(PageOffset offset, int depth = 0) const;
    const Page& leafFor(std::string_view bound) const;
    const Page* neighbour(const Page& leaf, const Stretch& stretch) const;

    void changeFromRoot(Change change, std::string_view entry);
    Links changeBelow(PageOffset offset, Change change, std::string_view entry, int depth);
    Links changeLeaf(PageOffset offset, Change change, std::string_view entry);
    Links settle(PageOffset offset, int leastKept);
    PageOffset splitOff(PageOffset offset, int kept);
    void unlink(const Page& page);

    IndexFile& file_;
    IndexTag& tag_;
};

} // namespace corvanelle::tables
