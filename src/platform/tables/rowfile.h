#pragma once

#include "platform/tables/disk.h"
#include "platform/tables/row.h"
#include "platform/tables/tableheader.h"

namespace corvanelle::tables {

// A .DBF file: a header and rows of one length. The caller holds the table's lock.
//
// Changes reach the file at once, but appended rows lie beyond the header's count until commit().
class RowFile {
public:
    // Has no rows until it is refreshed.
    RowFile(files::File file, Durability durability);

    // Makes `file` a table without rows.
    static RowFile create(files::File file, const TableHeader& header, Durability durability);

    files::File& file() { return file_; }
    const files::File& file() const { return file_; }
    const TableHeader& header() const { return header_; }
    const Layout& layout() const { return *header_.layout; }

    void setDurability(Durability durability) { durability_ = durability; }

    // Reads the count and the flags again, from the server, since other workstations change them; or takes them from
    // the header as it was read, where that was under a reader's lock that has been kept since.
    void refresh();

    RowNumber count() const { return count_; }
    bool hasChanges() const { return changed_; }
    bool isCommitted(RowNumber number) const { return number <= committedCount_; }
    bool hasGrown() const { return count_ != committedCount_; }

    // How many rows make a read that is large enough to be fast and small enough to be brief.
    int rowsInBlock() const;

    bool isIndexed() const { return (flags_ & TableHeader::indexFlag) != 0; }
    void setIndexed(bool indexed);

    // The count as the header on the server has it now, whatever this process took it for.
    RowNumber countOnServer() const;

    // Bytes 12 to 19 of the header, as they are on the server, and a new value for them, which commit() syncs.
    std::uint64_t readStamp() const;
    // The same bytes as the header's reading found them at the opening.
    std::uint64_t stampAsOpened() const;
    void writeStamp(std::uint64_t stamp);

    // Fills the buffer with whole rows.
    void read(RowNumber first, std::span<char> buffer) const;
    void append(std::string_view rows);
    void overwrite(RowNumber number, std::string_view stored, std::string_view changed);

    // Takes back the uncommitted rows after this one.
    void cutAfter(RowNumber last) noexcept;

    // Takes away whatever lies beyond the counted rows: what a writer left that died between its rows and the count.
    // Programs that read up to the end mark would take it for rows. Needs the write lock, under which no living
    // writer has rows beyond the count, and the count as it is now, which requireCounted() has checked against the
    // index.
    void dropLeftOvers();
    bool hasLeftOvers() const;

    // A writer marks the index before the count grows, so rows beyond the count that a sound index covers were
    // never left by one: the count is damaged, and they are real rows. Throws then, before anything cuts them.
    void requireCounted(RowNumber covered) const;

    void commit();

    // Takes back all since the last commit, as far as the disk allows.
    void rollBack() noexcept;

private:
    struct Patch {
        std::int64_t offset;
        std::string bytes;
    };

    std::int64_t offsetOf(RowNumber number) const;
    void writeCount(RowNumber count);
    void restore(const Patch& patch) noexcept;

    files::File file_;
    Durability durability_;
    std::array<char, TableHeader::prefixSize> prefixAsRead_{}; // filled by the header's reading, which comes after
    std::uint64_t readUnder_ = 0;                              // the kept lock under which the header was read, if any
    TableHeader header_;
    char flags_ = 0;
    RowNumber count_ = 0;
    RowNumber committedCount_ = 0;
    std::vector<Patch> overwritten_;
    std::optional<std::int64_t> sizeAtRefresh_; // when the count that it found was new
    bool changed_ = false;
};

} // namespace corvanelle::tables
