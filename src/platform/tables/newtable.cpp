/*
 * Writes a whole table into staged files and then puts them in the place of the old ones. append()
 * passes batches of rows to the memo file, the row file and the index builder; swapIn() completes
 * and syncs all three before the swap, and tidyUp() is for afterwards. Until the swap has
 * succeeded, the destruction of the object calls recover() on the file set.
 */
#include "platform/tables/newtable.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/tables/indexfile.h"
#include "platform/tables/rowcopy.h"

namespace corvanelle::tables {

// An Error is caught here, since an exception that leaves a destructor ends the program.
NewTable::Cleaner::~Cleaner()
{
    try {
        if (isNeeded)
            files.recover();
    } catch (const Error&) {
        // The next opening tries again.
    }
}

// Nothing reads the new table before the swap, so its rows need no sync ahead of their count.
NewTable::NewTable(const FileSet& files, const TableHeader& header, std::vector<IndexTag> tags, RowNumber expectedRows,
                   Durability durability)
    : cleaner_{files},
      durability_(durability),
      rows_(RowFile::create(files.stageTable(), header, Durability::Unsynced)),
      index_(std::move(tags), *header.layout, expectedRows)
{
    if (header.layout->hasMemos())
        memos_ = std::make_unique<MemoFile>(MemoFile::create(FileSet::stage(files.memos()), durability));
}

void NewTable::append(std::span<const Row> models)
{
    copyRows(models, rows_.layout(), memos_.get(), [this](const std::string& rows) {
        // Memos go to their file before the rows that hold their block numbers.
        if (memos_)
            memos_->flush();
        rows_.append(rows);
        index_.add(rows);
    });
}

RowFile NewTable::swapIn()
{
    if (!index_.tags().empty())
        writeIndex();
    if (memos_)
        memos_->sync();
    rows_.commit();
    // rows_ was created unsynced, so this is where its content gets the wanted durability, after
    // the index and the memos and before the swap.
    sync(rows_.file(), durability_);
    cleaner_.files.swapIn(rows_.file(), durability_);
    cleaner_.isNeeded = false;
    rows_.setDurability(durability_);
    // rows_ is moved from here; tidyUp() does without it.
    return std::move(rows_);
}

void NewTable::tidyUp() const
{
    const FileSet& set = cleaner_.files;
    if (durability_ == Durability::Synced)
        files::syncFolder(files::folderOf(set.table()));
    if (!memos_)
        files::erase(set.memos());
    if (index_.tags().empty())
        files::erase(set.index());
}

void NewTable::writeIndex()
{
    std::string content = index_.finish();
    requireRoom(cleaner_.files.index(), std::ssize(content));
    files::File file = FileSet::stage(cleaner_.files.index());
    file.write(0, content.replace(Stamp::offset, Stamp::size, Stamp{.rowsCovered = rows_.count()}.encode()));
    sync(file, durability_);
    rows_.setIndexed(true);
}

} // namespace corvanelle::tables
