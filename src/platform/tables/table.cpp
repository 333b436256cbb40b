/*
 * Gives callers a table whose operations are carried out by a shared Store. Opening and creating
 * first take the hold on the file that the access demands, then build the Store. Single changes go
 * through locked and so through Store::write, which lets a caller join several of them under one
 * lock and one commit. Changes to the table's structure go to Store::rewrite, which copies the
 * rows into new files. Beside store_, a table keeps opening_, a second handle to the same store,
 * whose end cuts off the Rows made from it.
 */
#include "platform/tables/table.h"

#include "platform/base/codepage.h"
#include "platform/files/files.h"
#include "platform/files/step.h"
#include "platform/tables/cells.h"
#include "platform/tables/fileset.h"
#include "platform/tables/newtable.h"
#include "platform/tables/ordering.h"

#include <algorithm>

namespace corvanelle {

using namespace tables;

namespace {

// The store keeps its wanted tags for as long as it lives, so names and keys are copied out of the
// caller's span.
std::vector<WantedTag> owned(std::span<const Tag> tags)
{
    std::vector<WantedTag> wanted;
    for (const Tag& tag : tags)
        wanted.push_back({std::string(tag.name), std::string(tag.key), tag.order});
    return wanted;
}

// Null when the table cannot be held.
std::shared_ptr<Store> openStore(const QString& path, Access access, std::span<const Tag> tags,
                                 HeldBy heldBy = HeldBy::Itself, SwapLook swapLook = SwapLook::Made)
{
    files::File file(path, modeOf(access));
    // A table held through its container takes no hold of its own, unless the access is exclusive.
    // A refused hold is the one failure reported as null; others are thrown.
    if ((heldBy == HeldBy::Itself || isExclusive(access)) && !file.hold(holdingOf(access)))
        return nullptr;
    if (swapLook == SwapLook::Spared)
        FileSet::knowWhole(file);
    // A step that keeps its readers' locks reads the header under the lock that it then keeps, and the count with it.
    const bool isReadUnderLock = access == Access::Shared && files::Step::keepsLocks();
    if (isReadUnderLock)
        lock(file, files::Sharing::Shared);
    RowFile rows(std::move(file), durabilityOf(access));
    // The file moved into rows together with its lock, so the lock is let go of there.
    if (isReadUnderLock)
        rows.file().unlock(); // it stays kept
    return std::make_shared<Store>(std::move(rows), access, owned(tags));
}

std::shared_ptr<Store> createStore(const QString& path, Access access, Layout layout, std::span<const Tag> tags,
                                   const QString& container)
{
    // Lives until the function returns, so a table already under this name stays held against
    // others while the new one takes its place. If somebody is using it, this throws before a new
    // table is begun.
    std::optional<files::File> old;
    if (files::exists(path) && !old.emplace(path, files::File::Mode::Write).hold(files::Sharing::Exclusive))
        throw inUse(path);

    const FileSet set(path);
    const TableHeader header{.layout = std::make_shared<const Layout>(std::move(layout)),
                             .container = codepage::encode(container),
                             .isContainer = set.isContainer()};
    NewTable table(set, header, defineTags(owned(tags), *header.layout), 0, durabilityOf(access));
    RowFile rows = table.swapIn();
    table.tidyUp();
    set.recover();
    // The hold above is on the file that was replaced. The new file needs its own, and another
    // workstation may have got to it first.
    if (!rows.file().hold(holdingOf(access)))
        throw inUse(path);
    return std::make_shared<Store>(std::move(rows), access, owned(tags));
}

// A Rows keeps only a weak reference, to a store of this opening's own: it ends with the opening, which holds the
// store.
std::shared_ptr<Store> openingOf(const std::shared_ptr<Store>& store)
{
    if (!store)
        return nullptr;
    // The new pointer has a count of its own and owns a copy of store. When opening_ goes, that
    // count falls to zero and weak references to it expire, although store_ keeps the store alive.
    // Handing out store_ itself would tie every Rows to the store's whole life.
    return {std::make_shared<std::shared_ptr<Store>>(store), store.get()};
}

} // namespace

// store_ is declared before opening_ and so is set when openingOf reads it; the parameter is empty
// by then. A null store passes through, for the public constructor to turn into an error.
Table::Table(std::shared_ptr<Store> store) : store_(std::move(store)), opening_(openingOf(store_)) {}

Table::Table(const QString& path, Access access, std::span<const Tag> tags, HeldBy heldBy, SwapLook swapLook)
    : Table(openStore(path, access, tags, heldBy, swapLook))
{
    if (!store_)
        throw inUse(path);
}

// Nothing comes back only when the hold is refused. A damaged or unreadable table still throws.
std::optional<Table> Table::tryOpen(const QString& path, Access access, std::span<const Tag> tags)
{
    if (std::shared_ptr<Store> store = openStore(path, access, tags))
        return Table(std::move(store));
    return std::nullopt;
}

Table Table::create(const QString& path, Access access, std::span<const AnyField> fields, std::span<const Tag> tags,
                    const QString& container)
{
    return Table(createStore(path, access, Layout().including(fields), tags, container));
}

Table Table::copyStructure(const QString& path, Access access, std::span<const AnyField> more,
                           std::span<const Tag> tags) const
{
    return Table(createStore(path, access, store_->layout().including(more), tags, {}));
}

void Table::lookUpAfresh(const QString& path)
{
    const FileSet set(path);
    // The answers are dropped; asking for each name is the point.
    for (const QString& name : {set.table(), set.memos(), set.index()})
        std::ignore = files::exists(name);
}

void Table::endRows()
{
    // Replacing the handle expires the weak references of earlier Rows, while Rows made from now
    // on refer to the new one.
    opening_ = openingOf(store_);
}

void Table::letGoOfHold()
{
    store_->letGoOfHold();
}

bool Table::holdAgain()
{
    return store_->holdAgain();
}

std::uint64_t Table::stamp() const
{
    return store_->stamp();
}

void Table::writeStamp(std::uint64_t stamp)
{
    store_->writeStamp(stamp);
}

std::uint64_t Table::stampAsOpened() const
{
    return store_->stampAsOpened();
}

// A table moved from has no store, so it may only be assigned to or destroyed.
Table::Table(Table&& other) noexcept = default;
Table& Table::operator=(Table&& other) noexcept = default;
// Members go in reverse order: opening_ first, which ends the Rows, and then this table's share of
// the store.
Table::~Table() = default;

const QString& Table::path() const
{
    return store_->path();
}

bool Table::has(const Tag& tag) const
{
    // Takes no lock, so it answers from the index as it last caught up.
    return store_->index().find(tag.name) != nullptr;
}

int Table::width(const AnyField& field) const
{
    const Column* column = store_->layout().find(field.name);
    return column ? column->width : 0;
}

std::optional<AnyField> Table::column(std::string_view name) const
{
    const Column* found = store_->layout().find(name);
    return found ? std::optional(AnyField{found->name, found->type, found->width}) : std::nullopt;
}

int Table::rowCount() const
{
    // Needed for more than standing still: taking this lock is what brings the count up to date.
    const FileLock lock = store_->lockForReading();
    return static_cast<int>(store_->rows().count());
}

RowNumber Table::countOnServer() const
{
    return store_->rows().countOnServer();
}

Row Table::row(RowNumber number) const
{
    return store_->row(number);
}

Rows Table::rows() const
{
    return {opening_, {}, {}};
}

Rows Table::rows(const Tag& tag, const Key& key) const
{
    return {opening_, tag.name, key};
}

std::vector<Row> Table::sorted(const Tag& tag, std::vector<Row> rows) const
{
    // Held until the sort is done, so that the index cannot change while the order is taken from
    // it.
    const FileLock lock = store_->lockForReading();
    return Ordering(*store_, tag.name).sorted(std::move(rows));
}

Row Table::append(const Values& values)
{
    return append(Row(), values);
}

Row Table::append(const Row& model, const Values& values)
{
    // The row is handed back only after the write has ended. Called inside another locked, it
    // joins that one and is committed with it.
    return locked([&] { return store_->append(model, values); });
}

void Table::appendAll(std::span<const Row> models)
{
    locked([&] { store_->appendAll(models); });
}

Row Table::update(const Row& row, const Values& values)
{
    return locked([&] {
        // Only the number is taken from the caller's row. The bytes are read again under the write
        // lock, so changes that others made to fields not named in values survive.
        const Row stored = store_->row(row.number());
        return stored ? store_->update(stored, values) : Row();
    });
}

bool Table::remove(const Row& row)
{
    return locked([&] {
        const Row stored = store_->row(row.number());
        // Looked up under the write lock, so of two workstations removing the same row, the later
        // one finds it gone and gets false.
        if (stored)
            store_->remove(stored);
        return static_cast<bool>(stored);
    });
}

Row Table::appendUnlessFound(const Tag& tag, const Key& key, const Values& values)
{
    // The search and the append share one write lock. If two workstations both want key 17, the
    // second waits, catches up with the index and finds the first one's row. The inner append
    // nests and takes no lock.
    return locked([&] { return rows(tag, key).empty() ? append(values) : Row(); });
}

void Table::pack()
{
    // Adding no columns keeps the layout. Rows behind a dropped one move up: row 5 with two
    // deleted rows before it becomes row 3, so numbers kept from before no longer fit.
    store_->rewrite(store_->layout().including({}), Store::Deleted::Skip);
}

void Table::ensureColumns(std::span<const AnyField> fields, const Values& filled)
{
    // Width counts for text only: a text column of 20 does not suffice for a field of 30, while
    // one of 40 does. A column of another type suffices by its name alone.
    const auto suffices = [this](const AnyField& field) {
        const Column* column = store_->layout().find(field.name);
        return column && (column->type != FieldType::Text || column->width >= field.width);
    };
    // Returns before rewrite asks for exclusive access, so a table that has the columns already
    // passes under any access.
    if (std::ranges::all_of(fields, suffices))
        return;
    Values added;
    // Values for columns that exist already are left out, or the rewrite would write them over the
    // data in every row. Deleted rows are kept, so row numbers stay as they were.
    std::ranges::copy_if(filled, std::back_inserter(added),
                         [this](const Assignment& value) { return !store_->layout().find(value.field.name); });
    store_->rewrite(store_->layout().including(fields), Store::Deleted::Keep, added);
}

void Table::writeBlankLogicalsFalse()
{
    std::vector<AnyField> logicals;
    for (const Column* column : store_->layout().columnsOf(FieldType::Logical))
        logicals.push_back({column->name, column->type, column->width});
    // The scan ends at the first row with such a cell, since one is enough to call for the
    // rewrite. Without logical columns no row is read at all.
    const auto holdsBlank = [&](const Row& row) {
        return std::ranges::any_of(logicals,
                                   [&](const AnyField& field) { return !isDecidedLogical(row.bytes(field)); });
    };
    // Deleted rows are not looked at, but the rewrite mends them too.
    if (!logicals.empty() && std::ranges::any_of(rows(), holdsBlank))
        store_->rewrite(store_->layout().including({}), Store::Deleted::Keep);
}

void Table::buildTags(std::span<const Tag> tags)
{
    store_->buildTags(owned(tags));
}

void Table::dropTags()
{
    store_->dropTags();
}

void Table::runLocked(const std::function<void()>& work)
{
    // The plain function behind the locked template, which needs to know nothing of Store::write
    // in the header.
    store_->write(work);
}

} // namespace corvanelle
