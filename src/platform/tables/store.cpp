/*
 * Keeps the rows, memos and index of one table in step and decides which lock each operation
 * needs. Reading starts in lockForReading, which brings the row count and the index up to date
 * before any row is read. Changes run inside write, whose writing_ flag lets nested reads and
 * writes share its one lock and its one commit. Commit puts memos on disk before the rows that
 * point to them, and the index last. A rewrite needs exclusive access instead: it swaps in new
 * files and clears attached_, so that catchUp opens the memo file and the index again.
 */
#include "platform/tables/store.h"

#include "platform/base/codepage.h"
#include "platform/files/files.h"
#include "platform/files/step.h"
#include "platform/tables/cells.h"
#include "platform/tables/newtable.h"
#include "platform/tables/rowcopy.h"

#include <numeric>

namespace corvanelle::tables {
namespace {

using files::Sharing;

// Lets put leave an unchanged memo where it is. An empty row, which append passes, has no memo to
// compare and gives false.
bool holdsAlready(const Row& row, const Column& column, std::string_view memo)
{
    try {
        return row && RowBlock::of(row)->valueOf(RowBlock::bytesOf(row), column) == memo;
    } catch (const Error&) {
        return false; // a damaged memo can be written over
    }
}

} // namespace

Store::Store(RowFile rows, Access access, std::vector<WantedTag> wanted)
    : files_(rows.file().path()), access_(access), rows_(std::move(rows))
{
    // A first index without a memo file: attach takes the wanted tags out of it and puts the real
    // one in its place.
    index_.emplace(files_.index(), access_, std::move(wanted), rows_);
    if (access_ == Access::Shared && files::Step::keepsLocks() && opensAsReader())
        return;
    // The reader's lock tried above ended with opensAsReader, so this is a fresh lock and not one
    // raised while it is held.
    const FileLock held = lock(access == Access::ReadOnly ? Sharing::Shared : Sharing::Exclusive);
    catchUp();
    if (access_ != Access::ReadOnly)
        rows_.dropLeftOvers();
}

// Where readers' locks are kept, the step that opens the table goes on reading under the lock that opened it. A
// writer's lock is needed only to finish a swap, rebuild the index or take away what a dead writer left.
bool Store::opensAsReader()
{
    const FileLock held = lock(Sharing::Shared);
    // Asked before attach, which for a writable table would set about finishing the swap, and that
    // needs the writer's lock.
    if (!files_.isWhole(rows_.file()))
        return false;
    attach();
    index_->refresh();
    if (index_->isStale() || rows_.hasLeftOvers())
        return false;
    // Remembered so that the first read under this same kept lock need not refresh the index
    // again.
    lookedUnder_ = rows_.file().keptLock();
    return true;
}

// Opening the memo file may throw, and an exception that left a destructor would end the program.
Store::~Store()
{
    try {
        letGoOfMemos();
    } catch (const Error&) {
        // A row that reads its memo later is told why it cannot.
    }
}

// The memo file is held through the table, so rows that may yet read their memos need it open before the table goes.
void Store::letGoOfMemos()
{
    // Blocks of rows handed out share memos_, so a count above one means that some of them are
    // still about. The reset drops only this store's share.
    if (memos_ && memos_.use_count() > 1)
        memos_->open();
    memos_.reset();
}

FileLock Store::lock(Sharing sharing)
{
    // With exclusive access the hold on the file already keeps others out, so an empty lock will
    // do, and publish is not passed along.
    if (isExclusive(access_))
        return {};
    if (sharing == Sharing::Shared)
        return {rows_.file(), sharing};
    return {rows_.file(), sharing, [this] { publish(); }};
}

void Store::publish()
{
    rows_.file().publish();
    if (memos_)
        memos_->publish();
    index_->publish();
}

void Store::attach()
{
    // Recovery comes first because finishing a swap can change which files the names below lead
    // to. A read-only table may not do that and goes by the files as it finds them.
    if (access_ != Access::ReadOnly)
        files_.recover(rows_.file());
    const FileSet found = access_ == Access::ReadOnly ? files_.asFound(rows_.file()) : files_;
    letGoOfMemos();
    // A reader's memo file may be moved to its name meanwhile, by whoever finishes a swap.
    if (layout().hasMemos() && access_ == Access::ReadOnly)
        memos_ = std::make_shared<MemoFile>(files::File(found.memos(), modeOf(access_)), durabilityOf(access_));
    else if (layout().hasMemos())
        memos_ = std::make_shared<MemoFile>(found.memos(), modeOf(access_), durabilityOf(access_));
    // Copied out first, since emplace destroys the old index before it builds the new one. The new
    // index gets a bare pointer to the memo file, so the two have to be replaced together.
    std::vector<WantedTag> wanted = index_->wanted();
    index_.emplace(found.index(), access_, std::move(wanted), rows_, memos_.get());
    attached_ = true;
}

// Unless the table is read-only, this needs the write lock.
void Store::catchUp()
{
    if (!attached_)
        attach();
    index_->refresh(); // which reads the row count again, unless the counter says that it stands
    if (!index_->isStale())
        return;
    // A read-only table rebuilds for its own use and commits nothing.
    index_->rebuild();
    if (access_ != Access::ReadOnly)
        index_->commit(false);
}

FileLock Store::lockForReading()
{
    // The surrounding write holds the lock already. The index can still be stale here, as after an
    // appendAll that failed and was caught within the work.
    if (writing_) {
        if (index_->isStale())
            index_->rebuild();
        return {};
    }
    if (attached_) {
        FileLock held = lock(Sharing::Shared);
        // A lock that has been kept since the last look lets nobody write meanwhile.
        if (const std::uint64_t kept = rows_.file().keptLock(); kept == 0 || kept != lookedUnder_) {
            // If lookedUnder_ is 7, a kept lock of 7 skips this and one of 8 does not. With 0, no
            // lock is kept, and the index is refreshed at each call.
            index_->refresh();
            lookedUnder_ = kept;
        }
        if (!index_->isStale())
            return held;
    }
    // The shared lock has gone out of scope by now. Another workstation may have mended the index
    // in between, so catchUp refreshes before it decides to rebuild.
    FileLock held = lock(access_ == Access::ReadOnly ? Sharing::Shared : Sharing::Exclusive);
    catchUp();
    return held;
}

Row Store::row(RowNumber number)
{
    const FileLock held = lockForReading();
    // Checked under the lock, which has just brought the count up to date. Rows count from 1, and
    // read would throw for a number out of range.
    if (number == 0 || number > rows_.count())
        return {};
    std::vector<Row> found = read({&number, 1});
    return found.empty() ? Row() : std::move(found.front());
}

std::vector<Row> Store::read(std::span<const RowNumber> numbers, Deleted deleted)
{
    const std::size_t length = layout().rowLength();
    const std::shared_ptr<char> buffer = buffers_.take(numbers.size() * length);
    const std::span<char> bytes(buffer.get(), numbers.size() * length);
    // Neighbouring numbers are fetched in one read. For 4, 5, 6, 9 the first pass moves end to 3
    // and reads three rows from row 4; the second reads row 9 alone.
    for (std::size_t first = 0, end = 1; first < numbers.size(); first = end++) {
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1)
            ++end;
        if (numbers[first] == 0 || std::max(numbers[first], numbers[end - 1]) > rows_.count())
            throw damaged(files_.index(), "it names a row that its table does not have");
        rows_.read(numbers[first], bytes.subspan(first * length, (end - first) * length));
    }

    // The rows are made over this one buffer, each at its own offset, with the layout and memo
    // file they were read by.
    const auto block = std::make_shared<const RowBlock>(RowBlock{rows_.header().layout, path(), memos_, buffer});
    std::vector<Row> rows;
    rows.reserve(numbers.size());
    const char* row = bytes.data();
    for (const RowNumber number : numbers) {
        // The first byte of a row is its deletion mark. The pointer moves on for skipped rows too,
        // which keeps bytes and numbers paired.
        if (deleted == Deleted::Keep || *row != Layout::deletedMark)
            rows.push_back(RowBlock::rowAt(block, row, number));
        row += length;
    }
    return rows;
}

void Store::write(const std::function<void()>& work)
{
    if (access_ == Access::ReadOnly)
        throw Error(ErrorNumber::WriteRefused, QString("The table %1 is open for reading only.").arg(path()));
    // Nested work joins the outer write: it takes no lock and leaves the commit to the outermost
    // call.
    if (writing_)
        return work();

    const FileLock held = lock(Sharing::Exclusive);
    catchUp();
    // Asked before the work runs, while there is nothing yet to take back.
    index_->requireMaintainable();
    if (rows_.header().isContainer && rows_.isIndexed())
        eraseIndex();
    writing_ = true;
    try {
        work();
    } catch (...) {
        // What was written before the exception is kept. If this commit fails as well, its Error
        // leaves in place of the first one.
        commit();
        throw;
    }
    commit();
}

void Store::commit()
{
    // Cleared first, so that a commit that throws does not leave the store believing that it is
    // still inside a write.
    writing_ = false;
    const bool rowsChanged = rows_.hasChanges();
    try {
        // Memos reach the disk before the rows are committed, or a committed row could point to a
        // memo that is not there.
        if (memos_) {
            memos_->discard();
            memos_->sync();
        }
        index_->prepareCommit();
        rows_.commit();
    } catch (const Error&) {
        // The index may hold entries for rows now taken back, so it is marked for a rebuild.
        rows_.rollBack();
        index_->makeStale();
        throw;
    }
    // Outside the try: the rows are committed by now, and a failure here must not roll them back.
    index_->commit(rowsChanged);
}

Row Store::append(const Row& model, const Values& values)
{
    std::string row;
    copyRows({&model, 1}, layout(), memos_.get(), [&row](const std::string& copy) { row = copy; });
    put(row, values, {});
    appendRows(row);
    return rowOf(std::move(row), rows_.count());
}

// All or nothing: with 100 rows before and a failure in the third batch, the table is cut back to
// 100, and the index, which knows the first two batches, is made stale.
void Store::appendAll(std::span<const Row> models)
{
    const RowNumber before = rows_.count();
    try {
        copyRows(models, layout(), memos_.get(), [this](const std::string& rows) { appendRows(rows); });
    } catch (const Error&) {
        rows_.cutAfter(before);
        index_->makeStale();
        throw;
    }
}

void Store::appendRows(const std::string& rows)
{
    // Taken before the append raises the count: with 40 rows stored, the first new one is 41.
    const RowNumber first = rows_.count() + 1;
    if (memos_)
        memos_->flush();
    rows_.append(rows);
    index_->add(rows, first);
}

Row Store::update(const Row& stored, const Values& values)
{
    const std::string_view before(RowBlock::bytesOf(stored), layout().rowLength());
    std::string after(before);
    put(after, values, stored);
    // A committed row is overwritten in place, so its new memo must be on disk first. A row
    // appended within this write can wait for commit, which syncs memos before rows.
    if (memos_ && memos_->flush() && rows_.isCommitted(stored.number()))
        memos_->sync();
    // A change of key marks the index, and syncs the mark, before the row is written; that raises the counter too.
    index_->change(stored.number(), before.data(), after.data(), [&] {
        if (rows_.isCommitted(stored.number()))
            index_->announceChange();
        rows_.overwrite(stored.number(), before, after);
    });
    return rowOf(std::move(after), stored.number());
}

// Only the mark byte is overwritten. Index entries stay, and read skips the row by its mark until
// a rewrite drops it.
void Store::remove(const Row& stored)
{
    if (rows_.isCommitted(stored.number()))
        index_->announceChange();
    rows_.overwrite(stored.number(), {RowBlock::bytesOf(stored), 1}, {&Layout::deletedMark, 1});
}

void Store::put(std::string& row, const Values& values, const Row& stored)
{
    for (const Assignment& assignment : values) {
        const Column* column = layout().find(assignment.field.name);
        if (!column || !suits(assignment, *column)) {
            throw Error(ErrorNumber::Unexpected, QString("The table %1 has no column %2 for this value.")
                                                     .arg(path(), codepage::decode(assignment.field.name)));
        }
        const std::string bytes = encode(assignment);
        // An unchanged memo keeps its place: the stored cell, which points to it, is copied and no
        // second memo is written.
        if (column->inMemoFile() && holdsAlready(stored, *column, bytes))
            putCell(row.data(), *column, column->in(RowBlock::bytesOf(stored)));
        else
            putValue(row.data(), *column, bytes, memos_.get());
    }
}

Row Store::rowOf(std::string bytes, RowNumber number) const
{
    return RowBlock::single({rows_.header().layout, path(), memos_}, std::move(bytes), number);
}

void Store::writeStamp(std::uint64_t stamp)
{
    write([&] { rows_.writeStamp(stamp); });
}

bool Store::holdAgain()
{
    return rows_.file().hold(holdingOf(access_), files::File::NameCheck::Spared);
}

void Store::requireExclusive() const
{
    // Refused inside a write too, since the rows and index would be replaced under work whose
    // commit is still to come.
    if (!isExclusive(access_) || writing_)
        throw Error(ErrorNumber::WriteRefused, QString("The table %1 is not open for exclusive use.").arg(path()));
}

void Store::rewrite(Layout layout, Deleted deleted, const Values& values)
{
    requireExclusive();
    catchUp();
    TableHeader header = rows_.header();
    header.layout = std::make_shared<const Layout>(std::move(layout));
    if (memos_)
        memos_->open(); // the rows read before find their memos in the file that the swap takes away
    NewTable table(files_, header, index_->tagsFor(*header.layout), rows_.count(), durabilityOf(access_));
    std::vector<RowNumber> numbers;
    // Steps by the numbers asked for, not by the rows returned, which may be fewer when deleted
    // ones are skipped. With 2500 rows and blocks of 1000 it asks for 1 to 1000, 1001 to 2000 and
    // 2001 to 2500.
    for (RowNumber done = 0; done < rows_.count(); done += numbers.size()) {
        numbers.resize(std::min<std::size_t>(rows_.count() - done, rows_.rowsInBlock()));
        std::iota(numbers.begin(), numbers.end(), done + 1);
        std::vector<Row> rows = read(numbers, deleted);
        if (!values.empty())
            std::ranges::for_each(rows, [&](Row& row) { row = row.with(values); }); // deletion marks and all
        table.append(rows);
    }
    rows_ = table.swapIn();
    // memos_ and index_ still belong to the old files; this makes the catchUp below attach to the
    // new ones.
    attached_ = false;
    table.tidyUp();
    catchUp();
}

void Store::buildTags(const std::vector<WantedTag>& tags)
{
    requireExclusive();
    catchUp();
    index_->want(tags);
    index_->rebuild();
    index_->save();
}

void Store::dropTags()
{
    requireExclusive();
    catchUp();
    eraseIndex();
}

void Store::eraseIndex()
{
    // The header stops claiming an index, and that is committed, before the file goes. A failure
    // in between leaves a spare file, not a header that promises a missing one. Replacing index_
    // also destroys the object that worked on the file.
    rows_.setIndexed(false);
    index_.emplace(files_.index(), access_, std::vector<WantedTag>(), rows_);
    rows_.commit();
    files::erase(files_.index());
    index_->refresh();
}

} // namespace corvanelle::tables
