#pragma once

#include "platform/tables/fileset.h"
#include "platform/tables/index.h"
#include "platform/tables/readbuffers.h"
#include "platform/tables/rowblock.h"

namespace corvanelle::tables {

// How a table opened for `access` holds its file beside other workstations.
constexpr files::Sharing holdingOf(Access access)
{
    return isExclusive(access) ? files::Sharing::Exclusive : files::Sharing::Shared;
}

// The open files of one table, and the order in which they are locked, written and synced.
class Store {
public:
    // The file of the rows is held as `access` demands.
    Store(RowFile rows, Access access, std::vector<WantedTag> wanted);

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    const QString& path() const { return files_.table(); }
    const RowFile& rows() const { return rows_; }
    const Layout& layout() const { return rows_.layout(); }
    Index& index() { return *index_; }

    // The table stands still, and its row count and index are up to date, for as long as the result lives.
    [[nodiscard]] FileLock lockForReading();

    // Empty when it is deleted or there is none.
    Row row(RowNumber number);

    enum class Deleted { Skip, Keep };

    // Needs a lock. The rows of these numbers, which must exist, in that order.
    std::vector<Row> read(std::span<const RowNumber> numbers, Deleted deleted = Deleted::Skip);

    // Runs `work` under the write lock and commits what it wrote, also when it throws. If the commit fails, what it
    // wrote is taken back. The four functions after it may be called only by such work.
    void write(const std::function<void()>& work);
    Row append(const Row& model, const Values& values);
    void appendAll(std::span<const Row> models);
    Row update(const Row& stored, const Values& values);
    void remove(const Row& stored);

    // Bytes 12 to 19 of the header, read without a lock, and written under the write lock.
    std::uint64_t stamp() const { return rows_.readStamp(); }
    std::uint64_t stampAsOpened() const { return rows_.stampAsOpened(); }
    void writeStamp(std::uint64_t stamp);

    // The hold of the table's file, which the table can let go of and take again while its files stay open.
    void letGoOfHold() { rows_.file().letGoOfHold(); }
    [[nodiscard]] bool holdAgain();

    // These need exclusive access.
    // With `values` in every row.
    void rewrite(Layout layout, Deleted deleted, const Values& values = {});
    void buildTags(const std::vector<WantedTag>& tags);
    void dropTags();

private:
    bool opensAsReader();
    void letGoOfMemos();
    void requireExclusive() const;
    FileLock lock(files::Sharing sharing);
    void publish();
    void attach();
    void catchUp();
    void commit();
    void eraseIndex();

    void put(std::string& row, const Values& values, const Row& stored);
    void appendRows(const std::string& rows);
    Row rowOf(std::string bytes, RowNumber number) const;

    FileSet files_;
    Access access_;
    RowFile rows_;
    std::shared_ptr<MemoFile> memos_;
    std::optional<Index> index_;
    ReadBuffers buffers_;
    bool attached_ = false; // whether memos_ and index_ belong to rows_
    bool writing_ = false;
    std::uint64_t lookedUnder_ = 0; // the kept lock under which the index last caught up, if any
};

} // namespace corvanelle::tables
