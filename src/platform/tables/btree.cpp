/*
 * Reads and changes one tag's tree of fixed-length entries. In an inner page each entry repeats
 * the last entry of the child beside it, so a search goes down into the first child whose entry is
 * not less than the bound. Reading then follows the links between leaves. A change goes down to
 * one leaf and comes back up as Links, which tell each parent the pages that now stand in place of
 * the child and their last entries. References to pages are used across calls that add pages, so a
 * page in memory must not move then.
 */
#include "platform/tables/btree.h"

#include <algorithm>

namespace corvanelle::tables {
namespace {

constexpr int deepest = 40;

// Another program may leave empty leaves in the chain, but not this many in a row.
constexpr int mostEmptyLeaves = 100'000;

int childFor(const Page& page, std::string_view bound)
{
    // A bound beyond every entry leads to the last child, which is where a new greatest entry
    // belongs.
    return std::min(page.countBefore(bound), page.count() - 1);
}

} // namespace

const Page& BTree::page(PageOffset offset, int depth) const
{
    if (depth > deepest)
        throw damaged(file_.path(), "its pages form a loop");
    return file_.page(offset, tag_.keyLength);
}

const Page& BTree::leafFor(std::string_view bound) const
{
    const Page* current = &page(tag_.root);
    for (int depth = 1; !current->isLeaf; ++depth)
        current = &page(current->children[childFor(*current, bound)], depth);
    return *current;
}

// The next leaf that has entries.
const Page* BTree::neighbour(const Page& leaf, const Stretch& stretch) const
{
    const Page* current = &leaf;
    // Ends at a leaf with entries or at the end of the chain. The limit stops a ring of empty
    // leaves, and a link to an inner page is damage as well.
    for (int passed = 0; passed < mostEmptyLeaves && current->isLeaf; ++passed) {
        const PageOffset next = stretch.backwards ? current->left : current->right;
        if (next == noPage)
            return nullptr;
        current = &page(next);
        if (current->isLeaf && current->count() > 0)
            return current;
    }
    throw damaged(file_.path(), "the chain of its pages is broken");
}

std::string BTree::collect(const Stretch& stretch, int most) const
{
    const bool backwards = stretch.backwards;
    std::string_view passed = backwards ? stretch.high : stretch.low;
    const Page* leaf = &leafFor(passed);
    // The stretch includes `low` but not `high`. With entries 3, 5, 7 and a stretch from 5 to 7,
    // reading forwards starts at index 1, takes 5 and stops at 7; backwards it starts at index 2 -
    // 1, takes 5 and stops at 3. An index outside the leaf moves on to the neighbour.
    int index = leaf->countBefore(passed) - (backwards ? 1 : 0);
    std::string entries;
    for (; most > 0; --most, index += backwards ? -1 : 1) {
        if (index < 0 || index >= leaf->count()) {
            leaf = neighbour(*leaf, stretch);
            if (!leaf)
                break;
            index = backwards ? leaf->count() - 1 : 0;
        }
        const std::string_view entry = leaf->entry(index);
        // Entries must strictly rise, or fall when read backwards; just the first one read
        // forwards may equal the bound. This also ends a walk through leaves that link back to
        // earlier ones.
        if (backwards ? entry >= passed : entry < passed || (entry == passed && !entries.empty()))
            throw damaged(file_.path(), "its keys are out of order");
        if (backwards ? entry < stretch.low : entry >= stretch.high)
            break;
        entries += entry;
        passed = entry;
    }
    return entries;
}

double BTree::shareBefore(std::string_view bound) const
{
    // Treats all children of a page as equally full, so it reads one page per level. If the bound
    // falls in child 2 of 4, and there after 5 of 10 entries, the result is 2/4 + 1/4 * 5/10 =
    // 0.625.
    double before = 0;
    double width = 1;
    const Page* current = &page(tag_.root);
    for (int depth = 1; !current->isLeaf; ++depth) {
        const int child = childFor(*current, bound);
        width /= current->count();
        before += child * width;
        current = &page(current->children[child], depth);
    }
    return before + width * current->countBefore(bound) / std::max(current->count(), 1);
}

std::string BTree::entryNear(double share) const
{
    const Page* current = &page(tag_.root);
    for (int depth = 1; current->count() > 0; ++depth) {
        // Reverses shareBefore: 0.625 of 4 children is 2.5, so child 2 with 0.5 left over, and
        // that of 10 entries is entry 5. The clamps let a share of 1 reach the last entry. An
        // empty tree gives an empty string.
        share *= current->count();
        const int index = std::clamp(static_cast<int>(share), 0, current->count() - 1);
        if (current->isLeaf)
            return std::string(current->entry(index));
        share = std::clamp(share - index, 0.0, 1.0);
        current = &page(current->children[index], depth);
    }
    return {};
}

void BTree::insert(std::string_view entry)
{
    changeFromRoot(Change::Insert, entry);
}

void BTree::erase(std::string_view entry)
{
    changeFromRoot(Change::Erase, entry);
}

void BTree::changeFromRoot(Change change, std::string_view entry)
{
    Links links = changeBelow(tag_.root, change, entry, 0);
    // The last entry is gone, but the tag still needs a root, so the same page is kept and
    // emptied.
    if (links.pages.empty())
        file_.pageToChange(tag_.root, tag_.keyLength) = {.keyLength = tag_.keyLength, .isRoot = true};
    // The root was split, so a new root goes above the pieces and the tree grows by a level. That
    // root may hold too many pieces itself, hence the loop.
    while (links.pages.size() > 1) {
        file_.setRoot(tag_, file_.add({.keyLength = tag_.keyLength,
                                       .isLeaf = false,
                                       .isRoot = true,
                                       .entries = std::move(links.entries),
                                       .children = std::move(links.pages)}));
        links = settle(tag_.root, 0);
    }
}

// Returns what the page has become: no page, one or several.
BTree::Links BTree::changeBelow(PageOffset offset, Change change, std::string_view entry, int depth)
{
    const Page& current = page(offset, depth);
    if (current.isLeaf)
        return changeLeaf(offset, change, entry);

    const int child = childFor(current, entry);
    const Links links = changeBelow(current.children[child], change, entry, depth + 1);
    // The child is still one page with the same last entry, so this page need not be changed. No
    // page or several would give a string of another length.
    if (links.entries == current.entry(child))
        return {std::string(current.entry(current.count() - 1)), {offset}};

    Page& parent = file_.pageToChange(offset, tag_.keyLength);
    // One entry and one child give way to none, one or several of each, which keeps the two lists
    // in step.
    parent.entries.replace(child * parent.entrySize(), parent.entrySize(), links.entries);
    parent.children.insert(parent.children.erase(parent.children.begin() + child), links.pages.begin(),
                           links.pages.end());
    return settle(offset, 0);
}

BTree::Links BTree::changeLeaf(PageOffset offset, Change change, std::string_view entry)
{
    Page& leaf = file_.pageToChange(offset, tag_.keyLength);
    const int index = leaf.countBefore(entry);
    const bool isThere = index < leaf.count() && leaf.entry(index) == entry;
    // An entry to insert must not be there yet, and one to erase must be.
    if (isThere != (change == Change::Erase))
        throw damaged(file_.path(), "it does not agree with its table");

    // Keys that only grow, such as document numbers, leave full leaves behind them.
    const bool atVeryEnd = index == leaf.count() && leaf.right == noPage;
    if (change == Change::Insert)
        leaf.entries.insert(index * leaf.entrySize(), entry);
    else
        leaf.entries.erase(index * leaf.entrySize(), leaf.entrySize());
    // With room for 10 entries, an eleventh at the very end leaves 10 in the old leaf and 1 in the
    // new. Anywhere else the split is 5 and 6.
    return settle(offset, atVeryEnd ? index : 0);
}

// Takes a changed page out of the tree when it is empty, and splits it until every piece fits.
BTree::Links BTree::settle(PageOffset offset, int leastKept)
{
    // An empty page has no last entry to give its parent, so its neighbours are joined and the
    // parent drops it.
    if (page(offset).count() == 0) {
        unlink(page(offset));
        return {};
    }
    Links links;
    while (offset != noPage) {
        const Page& piece = page(offset);
        const int capacity = piece.capacity();
        links.pages.push_back(offset);
        const int kept = std::min(capacity, std::max(piece.count() / 2, leastKept));
        offset = piece.count() <= capacity ? noPage : splitOff(offset, kept);
        // Read after the split, so that it is the last entry the shortened piece still holds.
        links.entries += piece.entry(piece.count() - 1);
    }
    return links;
}

PageOffset BTree::splitOff(PageOffset offset, int kept)
{
    Page& first = file_.pageToChange(offset, tag_.keyLength);
    Page second{.keyLength = first.keyLength,
                .isLeaf = first.isLeaf,
                .left = offset,
                .right = first.right,
                .entries = first.entries.substr(kept * first.entrySize())};
    first.entries.resize(kept * first.entrySize());
    if (!first.isLeaf) {
        second.children.assign(first.children.begin() + kept, first.children.end());
        first.children.resize(kept);
    }
    const PageOffset added = file_.add(std::move(second));
    // `first.right` is still the old neighbour here; it must be given its new left link before the
    // next line overwrites it.
    if (first.right != noPage)
        file_.pageToChange(first.right, tag_.keyLength).left = added;
    first.right = added;
    // The pieces of a split root get a new root above them, so the old one loses its mark.
    first.isRoot = false;
    return added;
}

void BTree::unlink(const Page& page)
{
    if (page.left != noPage)
        file_.pageToChange(page.left, tag_.keyLength).right = page.right;
    if (page.right != noPage)
        file_.pageToChange(page.right, tag_.keyLength).left = page.left;
}

} // namespace corvanelle::tables
