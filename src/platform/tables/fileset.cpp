#include "platform/tables/fileset.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/tables/ledger.h"

namespace corvanelle::tables {
namespace {

QString staged(const QString& path)
{
    return path + ".swap";
}

void require(bool done, const QString& path)
{
    if (!done)
        throw Error(ErrorNumber::FileAccess, QString("The file %1 cannot be replaced.").arg(path));
}

// When each table file that this process has found with no swap to finish had last changed before it was opened: the
// time tells the file from a later one that is given its number. Over a share the listing that it spares is a round
// trip.
Ledger<std::int64_t>& wholeTables()
{
    static Ledger<std::int64_t> ledger;
    return ledger;
}

} // namespace

FileSet::FileSet(const QString& table) : isContainer_(table.endsWith(".DBC", Qt::CaseInsensitive)), table_(table)
{
    const QString stem = files::folderOf(table) + files::stemOf(table);
    memos_ = stem + (isContainer_ ? ".DCT" : ".FPT");
    index_ = stem + (isContainer_ ? ".DCX" : ".CDX");
}

FileSet::Swap FileSet::swapState() const
{
    const QStringList names = files::list(files::folderOf(table_), staged(files::stemOf(table_) + ".*"));
    if (names.isEmpty())
        return Swap::None;
    return names.contains(staged(files::nameOf(table_)), Qt::CaseInsensitive) ? Swap::Unfinished : Swap::Made;
}

// Once the file is known whole, at most a swap that was cut short before its moment can have left new files: they are
// of no use to anyone, and the next swap takes them away before it begins.
FileSet::Swap FileSet::swapState(const files::File& table) const
{
    if (wholeTables().isFoundAt(table.identity(), table.changedBeforeOpening()))
        return Swap::None;
    const Swap state = swapState();
    if (state == Swap::None)
        wholeTables().note(table.identity(), table.changedBeforeOpening());
    return state;
}

void FileSet::knowWhole(const files::File& table)
{
    wholeTables().note(table.identity(), table.changedBeforeOpening());
}

void FileSet::recover() const
{
    finish(swapState());
}

void FileSet::recover(const files::File& table) const
{
    finish(swapState(table));
}

void FileSet::finish(Swap state) const
{
    if (state == Swap::Unfinished) {
        for (const QString& path : {memos_, index_, table_})
            require(files::erase(staged(path)), path);
    } else if (state == Swap::Made) {
        for (const QString& path : {memos_, index_})
            require(!files::exists(staged(path)) || files::move(staged(path), path, files::Existing::Replace), path);
    }
}

FileSet FileSet::asFound(const files::File& table) const
{
    FileSet found = *this;
    if (swapState(table) == Swap::Made) {
        for (QString* path : {&found.memos_, &found.index_}) {
            if (files::exists(staged(*path)))
                *path = staged(*path);
        }
    }
    return found;
}

files::File FileSet::stageTable() const
{
    recover();
    files::File file = stage(table_);
    if (!file.hold(files::Sharing::Exclusive))
        throw inUse(table_);
    return file;
}

files::File FileSet::stage(const QString& path)
{
    return {staged(path), files::File::Mode::CreateNew};
}

void FileSet::swapIn(files::File& table, Durability durability) const
{
    if (durability == Durability::Synced)
        files::syncFolder(files::folderOf(table_));
    table.renameTo(table_);
}

} // namespace corvanelle::tables
