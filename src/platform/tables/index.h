#pragma once

#include "platform/tables/btree.h"
#include "platform/tables/memofile.h"
#include "platform/tables/rowfile.h"

namespace corvanelle::tables {

// A Tag that owns its texts.
struct WantedTag {
    std::string name;
    std::string expression;
    Order order;
};

// Those that a table of this layout can have. Of two of one name the first counts.
std::vector<IndexTag> defineTags(const std::vector<WantedTag>& wanted, const Layout& layout);

// The tags of an open table, kept in agreement with its rows. The caller holds the table's lock.
//
// The file is trusted while its stamp states the table's row count. It is marked before a key or the count changes,
// and stamped again when all its pages are on disk. So the rows alone decide what is saved: an index that could not
// follow them stays marked, and whoever finds it so rebuilds it.
//
// The stamp's counter grows with every change of the table, so whoever finds it unchanged may trust all that the
// machine has cached of the rows, their memos and the index, also over a network mount; and forgets that when it has
// grown.
class Index {
public:
    // `memos` is the table's memo file, if it has one, which must outlive the index.
    Index(const QString& path, Access access, std::vector<WantedTag> wanted, RowFile& rows, MemoFile* memos = nullptr);

    const QString& path() const { return file_.path(); }

    // Catches up with other workstations, the row count included. Afterwards the index may be stale.
    void refresh();

    // A stale index is of no use until it is rebuilt, which is done in memory.
    bool isStale() const { return stale_; }
    void makeStale() { stale_ = true; }
    void rebuild();

    // Null when there is none.
    IndexTag* find(std::string_view name);
    BTree tree(IndexTag& tag) { return {file_, tag}; }

    // The tags that a table of this layout would have: those wanted, and those here that can be kept up.
    std::vector<IndexTag> tagsFor(const Layout& layout) const;

    // Builds these in place of any of the same names.
    void want(const std::vector<WantedTag>& tags);
    const std::vector<WantedTag>& wanted() const { return wanted_; }

    // Refuses when there is a tag that a change of rows would leave stale.
    void requireMaintainable() const;

    // These follow the changes to the rows, which only `change` has to be given the means to make.
    void add(std::string_view rows, RowNumber first);
    void change(RowNumber number, const char* stored, const char* changed, const std::function<void()>& write);

    // To be called before and after the rows are committed; `rowsChanged` whether the commit changed any.
    void prepareCommit();
    void commit(bool rowsChanged);

    // What commit() does, for a caller who needs to hear of a failure.
    void save();

    // To be called before a row changes in place, whether or not its keys do: the raised counter is on the server
    // before the row, so that a writer that dies afterwards leaves nobody trusting what they cached of the row. Once a
    // lock is enough. When it fails, the row must not be written.
    void announceChange();

    // See files::File::publish().
    void publish() { file_.publish(); }

private:
    enum class Mark { None, Written, Synced };

    void load();
    void adopt(const Stamp& stamp);
    void trustCaches(bool trusted);
    void forgetCaches() const noexcept;
    std::vector<IndexTag> readTags();
    bool adoptWanted();
    void mark(Mark wanted);

    IndexFile file_;
    Access access_;
    std::vector<WantedTag> wanted_;
    RowFile& rows_;
    MemoFile* memos_;
    std::vector<IndexTag> tags_;
    Stamp stamp_;
    RowNumber count_ = 0; // of the rows when they were last known to agree
    Mark mark_ = Mark::None;
    bool announced_ = false; // under this lock
    bool stale_ = true;
};

} // namespace corvanelle::tables
