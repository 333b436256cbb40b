#pragma once

#include "platform/tables/fileset.h"
#include "platform/tables/indexbuilder.h"
#include "platform/tables/memofile.h"
#include "platform/tables/rowfile.h"

namespace corvanelle::tables {

// A table that is written beside the one it is to replace, and vanishes unless it is swapped in.
class NewTable {
public:
    NewTable(const FileSet& files, const TableHeader& header, std::vector<IndexTag> tags, RowNumber expectedRows,
             Durability durability);

    void append(std::span<const Row> models);

    // Returns the new rows, held exclusively. After a failure the old table is as it was.
    RowFile swapIn();

    // Makes the swap last, and removes the old files that have no successor. FileSet::recover() does the rest.
    void tidyUp() const;

private:
    // The first member, so that it acts when the files are closed, and also when the constructor fails.
    struct Cleaner {
        ~Cleaner();

        const FileSet& files;
        bool isNeeded = true;
    };

    void writeIndex();

    Cleaner cleaner_;
    Durability durability_;
    RowFile rows_;
    std::unique_ptr<MemoFile> memos_;
    IndexBuilder index_;
};

} // namespace corvanelle::tables
