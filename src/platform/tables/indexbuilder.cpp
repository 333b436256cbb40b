/*
 * Turns a table's rows into the whole content of an index, tag by tag. add() collects an unsorted
 * entry of key and row number for each row and tag. finish() reserves the headers, sorts each
 * tag's entries and stacks pages level by level until a level has one page, the root. Offsets are
 * positions in the growing content, so a header can be filled in only when its tree is there. The
 * entries are used up on the way, so finish() works once.
 */
#include "platform/tables/indexbuilder.h"

#include "platform/tables/entrysort.h"

#include <utility>

namespace corvanelle::tables {
namespace {

// Appends the pages of one level, which hold what `level` holds. Returns the same for the level above.
Page appendLevel(std::string& content, const Page& level)
{
    Page above{.keyLength = level.keyLength, .isLeaf = false};
    Page page{.keyLength = level.keyLength, .isLeaf = level.isLeaf};
    const int size = level.entrySize();
    int first = 0;
    do {
        const std::string_view rest = std::string_view(level.entries).substr(std::size_t(first) * size);
        const int left = level.count() - first;
        int count = 0;
        // With 25 entries left and room for 10, an inner level needs three pages, which get 8, 8
        // and 9 rather than 10, 10 and 5.
        if (level.isLeaf) {
            count = Page::leafCapacity(rest, level.keyLength);
        } else {
            // Evenly filled inner pages let a position be estimated from the path to it.
            count = left / ((left - 1) / Page::innerCapacity(level.keyLength) + 1);
            page.children.assign(level.children.begin() + first, level.children.begin() + first + count);
        }
        const auto offset = static_cast<PageOffset>(content.size());
        page.entries = rest.substr(0, count * size);
        page.isRoot = count == level.count();
        // The pages of a level lie one after the other in the content, so its neighbours are one
        // page size away.
        page.left = first == 0 ? noPage : offset - pageSize;
        page.right = count == left ? noPage : offset + pageSize;
        page.encode(&content.append(pageSize, '\0')[offset]);
        above.children.push_back(offset);
        // The level above repeats the last entry of each page. The lone leaf of an empty tree has
        // none to give.
        if (count > 0)
            above.entries += page.entry(count - 1);
        first += count;
    } while (first < level.count());
    return above;
}

void appendTree(std::string& content, IndexTag& tag, std::string_view entries)
{
    Page level{.keyLength = tag.keyLength};
    const std::size_t size = level.entrySize();
    level.entries.reserve(entries.size());
    for (const std::uint32_t place : sortedPlaces(entries, level.entrySize(), tag.keyLength))
        level.entries += entries.substr(place * size, size);
    // Runs at least once, so that a tag without rows still gets an empty page as its root.
    do {
        level = appendLevel(content, level);
    } while (level.children.size() > 1);
    tag.root = level.children.front();
    content.replace(tag.header, IndexTag::headerSize, tag.encode());
}

} // namespace

IndexBuilder::IndexBuilder(std::vector<IndexTag> tags, const Layout& layout, RowNumber expectedRows)
    : tags_(std::move(tags)), rowLength_(layout.rowLength())
{
    for (const IndexTag& tag : tags_)
        entries_.emplace_back().reserve(std::size_t{expectedRows} * (tag.keyLength + rowNumberSize));
}

void IndexBuilder::add(std::string_view rows)
{
    for (; !rows.empty(); rows.remove_prefix(rowLength_)) {
        ++count_;
        for (std::size_t i = 0; i < tags_.size(); ++i) {
            tags_[i].key->appendKey(entries_[i], rows.data());
            appendRowNumber(entries_[i], count_);
        }
    }
}

std::string IndexBuilder::finish()
{
    std::string content(IndexTag::headerSize, '\0');
    std::string names;
    for (IndexTag& tag : tags_) {
        // With three tags the headers go to 1024, 2048 and 3072, behind the directory's own at 0,
        // and the directory's pages start at 4096.
        tag.header = static_cast<PageOffset>(content.size());
        content.append(IndexTag::headerSize, '\0');
        names.append(tag.name).append(IndexTag::nameLength - tag.name.size(), ' ');
        appendRowNumber(names, tag.header);
    }
    IndexTag directory = IndexTag::directory();
    appendTree(content, directory, names);
    for (std::size_t i = 0; i < tags_.size(); ++i)
        appendTree(content, tags_[i], std::exchange(entries_[i], {}));
    return content;
}

} // namespace corvanelle::tables
