#pragma once

#include "platform/tables/disk.h"

namespace corvanelle::tables {

// The names of a table's three files, and the way to replace them all as one.
//
// New files are written beside the old, as <name>.swap, the table's first. Renaming that one is the moment of the
// swap: while it is there the others are unfinished, and once it is gone they are the true ones.
class FileSet {
public:
    explicit FileSet(const QString& table);

    bool isContainer() const { return isContainer_; }
    const QString& table() const { return table_; }
    const QString& memos() const { return memos_; }
    const QString& index() const { return index_; }

    // Finishes or takes back a swap that was cut short. The caller holds the table and its write lock.
    void recover() const;

    // The same for an opening of the table, whose file is `table`. A swap that is left to finish renamed a new file
    // into the table's place, so a file that this process has found with no swap to finish needs no second look.
    void recover(const files::File& table) const;

    // Whether an opening of the table, whose file is `table`, finds no swap to finish or take back, so that a reader
    // may go on.
    bool isWhole(const files::File& table) const { return swapState(table) == Swap::None; }

    // Notes that the table whose file this is has no swap to finish, as its opener has found: its openings in this
    // process need not look.
    static void knowWhole(const files::File& table);

    // For a reader, who may not do that: the set under the names that it has now.
    [[nodiscard]] FileSet asFound(const files::File& table) const;

    // Starts a swap with the table's new file, empty and held.
    files::File stageTable() const;
    static files::File stage(const QString& path);

    // Puts the new table, whose companions are on disk, in place. recover() does the rest.
    void swapIn(files::File& table, Durability durability) const;

private:
    enum class Swap { None, Unfinished, Made };

    Swap swapState() const;
    Swap swapState(const files::File& table) const;
    void finish(Swap state) const;

    bool isContainer_;
    QString table_;
    QString memos_;
    QString index_;
};

} // namespace corvanelle::tables
