/*
 * Serves an index file by pages and holds changes in memory until save(). page() fills a cache by
 * offset; pageToChange() and add() also note the offset as changed, and setRoot() notes a tag's
 * new root. After replace() the content string stands in for the file, with cached and changed
 * pages on top of it. save() writes that content, then the changed pages, then the roots, and
 * syncs before it forgets them.
 */
#include "platform/tables/indexfile.h"

#include "platform/tables/bytes.h"

namespace corvanelle::tables {
namespace {

// After the counter come four fixed bytes of the header, then, in its reserved part, our signature and the rows.
constexpr std::string_view fixedBytes("\x0A\x00\xE0\x01", 4);
constexpr std::string_view signature = "ROWS";
constexpr int signatureAt = 8;
constexpr int rowsCoveredAt = 12;

constexpr std::size_t mostCachedPages = 4096;

} // namespace

Stamp Stamp::decode(std::span<const char, size> bytes)
{
    Stamp stamp{.counter = static_cast<std::uint32_t>(littleEndian(bytes.data(), 4))};
    if (std::string_view(&bytes[signatureAt], signature.size()) == signature)
        stamp.rowsCovered = static_cast<RowNumber>(littleEndian(&bytes[rowsCoveredAt], 4));
    return stamp;
}

std::string Stamp::encode() const
{
    std::string bytes = std::string(4, '\0').append(fixedBytes).append(signature).append(4, '\0');
    putLittleEndian(bytes.data(), 4, counter);
    // A stamp without a row count is written as marked, so it never claims rows that nobody
    // stated.
    putLittleEndian(&bytes[rowsCoveredAt], 4, rowsCovered.value_or(marked));
    return bytes;
}

Stamp IndexFile::readStamp() const
{
    std::array<char, Stamp::size> bytes{};
    if (file_->readFromServer(Stamp::offset, bytes) != bytes.size())
        return {.rowsCovered = Stamp::marked};
    return Stamp::decode(bytes);
}

void IndexFile::writeStamp(const Stamp& stamp)
{
    file_->write(Stamp::offset, stamp.encode());
}

std::string IndexFile::read(PageOffset offset, int size) const
{
    if (offset % pageSize != 0)
        throw damaged(path_, "it points between two pages");
    return isReplaced() ? content_.substr(offset, size) : readWhole(*file_, offset, size);
}

const Page& IndexFile::page(PageOffset offset, int keyLength)
{
    auto cached = cache_.find(offset);
    if (cached == cache_.end()) {
        std::optional<Page> page = Page::decode(read(offset, pageSize).data(), keyLength);
        if (!page || offset < IndexTag::headerSize)
            throw damaged(path_, "one of its pages makes no sense");
        cached = cache_.emplace(offset, std::move(*page)).first;
    }
    // Pages are cached by offset alone, so one that was decoded for keys of one length must not be
    // served to a tag with another.
    if (cached->second.keyLength != keyLength)
        throw damaged(path_, "two tags share a page");
    return cached->second;
}

Page& IndexFile::pageToChange(PageOffset offset, int keyLength)
{
    page(offset, keyLength);
    changed_.insert(offset);
    return cache_.at(offset);
}

// Pages that have fallen empty are not used again: a pack takes them away.
PageOffset IndexFile::add(Page page)
{
    // Rounded up, since read() refuses an offset between two pages: with pages of 512 bytes, a
    // file of 1300 bytes gets its next page at 1536.
    if (end_ == 0)
        end_ = isReplaced() ? std::ssize(content_) : (file_->size() + pageSize - 1) / pageSize * pageSize;
    requireRoom(path_, end_ + pageSize);
    const auto offset = static_cast<PageOffset>(end_);
    end_ += pageSize;
    cache_.insert_or_assign(offset, std::move(page));
    changed_.insert(offset);
    return offset;
}

void IndexFile::setRoot(IndexTag& tag, PageOffset root)
{
    tag.root = newRoots_[tag.header] = root;
}

void IndexFile::clear()
{
    replace({});
}

void IndexFile::replace(std::string content)
{
    content_.swap(content);
    cache_.clear();
    changed_.clear();
    newRoots_.clear();
    end_ = 0;
}

void IndexFile::trim()
{
    // A changed page exists nowhere but in the cache until save(), so the cache may only be
    // dropped when there is none.
    if (cache_.size() > mostCachedPages && changed_.empty())
        cache_.clear();
}

void IndexFile::save(const Stamp& stamp, Durability durability)
{
    if (isReplaced()) {
        file_->write(0, content_.replace(Stamp::offset, Stamp::size, stamp.encode()));
        file_->resize(std::ssize(content_));
    }
    // Pages that lie next to each other go in one write: over a share each write is a round trip.
    std::string run;
    PageOffset runStart = 0;
    // The set yields ascending offsets, which the runs need. With pages of 512 bytes, 1024, 1536
    // and 4096 make two writes: 1024 bytes at 1024 and 512 at 4096.
    for (const PageOffset offset : changed_) {
        if (!run.empty() && offset != runStart + run.size()) {
            file_->write(runStart, run);
            run.clear();
        }
        if (run.empty())
            runStart = offset;
        run.resize(run.size() + pageSize);
        cache_.at(offset).encode(run.data() + run.size() - pageSize);
    }
    if (!run.empty())
        file_->write(runStart, run);
    std::array<char, pageSize> bytes{};
    // A header starts with its root, so writing these four bytes leaves the rest of the definition
    // as it was.
    for (const auto& [header, root] : newRoots_) {
        putLittleEndian(bytes.data(), 4, root);
        file_->write(header, {bytes.data(), 4});
    }
    sync(durability);
    // Reached only when the writes and the sync have succeeded, so after a failure save() can be
    // called again.
    std::string().swap(content_);
    changed_.clear();
    newRoots_.clear();
}

} // namespace corvanelle::tables
