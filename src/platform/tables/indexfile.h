#pragma once

#include "platform/tables/disk.h"
#include "platform/tables/indextag.h"

#include <array>
#include <map>
#include <set>
#include <unordered_map>

namespace corvanelle::tables {

// The bytes of a .CDX header that every change of the file alters.
struct Stamp {
    static constexpr int offset = 8;
    static constexpr int size = 16;

    // No table has this many rows, so an index that claims it is never trusted.
    static constexpr RowNumber marked = 0xFFFF'FFFF;

    static Stamp decode(std::span<const char, size> bytes);
    std::string encode() const;

    bool operator==(const Stamp&) const = default;

    std::uint32_t counter = 0;
    std::optional<RowNumber> rowsCovered; // an index that another program wrote does not say
};

// The pages of a .CDX file, cached. Changes stay in memory until save(), and so does a whole new content, which
// lets an index serve that cannot be written. A reference to a page is valid until clear(), replace() or trim().
class IndexFile {
public:
    explicit IndexFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }
    bool isOpen() const { return file_.has_value(); }
    void open(files::File::Mode mode) { file_.emplace(path_, mode); }

    // Of the open file.
    const files::File::Identity& identity() const { return file_->identity(); }

    // False when there is no such file.
    bool openIfThere(files::File::Mode mode)
    {
        file_ = files::File::openIfThere(path_, mode);
        return isOpen();
    }

    // From the server. A file too short for its header counts as marked.
    Stamp readStamp() const;
    void writeStamp(const Stamp& stamp);
    void sync(Durability durability) { tables::sync(*file_, durability); }
    void publish()
    {
        if (file_)
            file_->publish();
    }

    // See files::File: the stamp is read from the server all the same.
    void trustCache(bool trusted)
    {
        if (file_)
            file_->trustCache(trusted);
    }
    void forgetCache() const noexcept
    {
        if (file_)
            file_->forgetCache();
    }

    std::string read(PageOffset offset, int size) const;
    const Page& page(PageOffset offset, int keyLength);
    Page& pageToChange(PageOffset offset, int keyLength);
    PageOffset add(Page page);
    void setRoot(IndexTag& tag, PageOffset root);

    // Forgets all that is in memory.
    void clear();
    void replace(std::string content);

    // Keeps the cache within bounds.
    void trim();

    bool isReplaced() const { return !content_.empty(); }
    bool hasChanges() const { return isReplaced() || !changed_.empty(); }

    // Writes the changes and syncs; a new content gets `stamp`. On failure they all remain in memory.
    void save(const Stamp& stamp, Durability durability);

private:
    QString path_;
    std::optional<files::File> file_;
    std::string content_;
    std::unordered_map<PageOffset, Page> cache_;
    std::set<PageOffset> changed_;
    std::map<PageOffset, PageOffset> newRoots_; // by the offset of the tag's header
    std::int64_t end_ = 0;                      // 0 until a page is added
};

} // namespace corvanelle::tables
