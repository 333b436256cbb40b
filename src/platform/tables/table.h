#pragma once

#include "platform/tables/access.h"
#include "platform/tables/rows.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace corvanelle {

// Who holds a table's file while it is open, beside other workstations. The tables of a database are held through its
// container, which each of its users holds before he opens any of them, and which nobody can have to himself while
// another holds it: one hold in place of one a table. A table open for exclusive use always holds its file itself.
enum class HeldBy { Itself, Container };

// Whether an opening looks in the table's folder for a swap of its files left to finish, as it must unless the caller
// has: Spared when he has listed the folder since the last moment at which anybody could swap a table there, and found
// no swap.
enum class SwapLook { Made, Spared };

// A .DBF file with its memo file and its index.
//
// Every operation takes the table's lock for its own duration only, and a write is on disk when it returns.
// A failure is an Error that names the file. A write that fails is taken back; only when the disk refuses that too
// may it stand, and then whole.
class Table {
public:
    // `tags` are those that the table should have: they are known by name, whatever expression the index states,
    // and any that is missing is built, unless the table lacks its columns. Without them the table is read through
    // its own tags.
    Table(const QString& path, Access access, std::span<const Tag> tags = {}, HeldBy heldBy = HeldBy::Itself,
          SwapLook swapLook = SwapLook::Made);

    // Nothing when another workstation's use of the table rules out this access.
    [[nodiscard]] static std::optional<Table> tryOpen(const QString& path, Access access,
                                                      std::span<const Tag> tags = {});

    // Makes an empty table, in place of any of that name. `container` is the file name of the .DBC it belongs to.
    static Table create(const QString& path, Access access, std::span<const AnyField> fields,
                        std::span<const Tag> tags = {}, const QString& container = {});

    // Makes an empty free table with the columns of this one and then `more`.
    Table copyStructure(const QString& path, Access access, std::span<const AnyField> more = {},
                        std::span<const Tag> tags = {}) const;

    Table(Table&& other) noexcept;
    Table& operator=(Table&& other) noexcept;

    // Closes the files. Using a Rows of this table afterwards is an Error.
    ~Table();

    const QString& path() const;
    bool has(const AnyField& field) const { return width(field) > 0; }
    bool has(const Tag& tag) const;

    // The stored width of the column of that name; 0 when there is none.
    int width(const AnyField& field) const;

    // The column of that name as stored; nothing when there is none.
    std::optional<AnyField> column(std::string_view name) const;

    // Deleted rows included.
    int rowCount() const;

    // Empty when the row is deleted or there is none.
    Row row(RowNumber number) const;

    // All rows in file order, read in large blocks.
    Rows rows() const;

    // In the tag's order, the rows whose key starts with these parts: rows(KALCONT1, company).
    Rows rows(const Tag& tag, const Key& key) const;
    template <std::convertible_to<KeyPart>... Parts>
    Rows rows(const Tag& tag, const Parts&... parts) const
    {
        return rows(tag, Key{KeyPart(parts)...});
    }

    // The first of those rows, or an empty one.
    template <std::convertible_to<KeyPart>... Parts>
    Row find(const Tag& tag, const Parts&... parts) const
    {
        return rows(tag, parts...).first();
    }

    // Rows of this table, given in file order, in the tag's order instead.
    std::vector<Row> sorted(const Tag& tag, std::vector<Row> rows) const;

    // Returns the row as stored. A value for a column that the table lacks is an Error.
    Row append(const Values& values);

    // Appends a row of any table, field by field of the same name, with `values` over it.
    Row append(const Row& model, const Values& values);

    // The same for many rows, syncing once.
    void appendAll(std::span<const Row> models);

    // Changes only the named fields of the row as it is stored now, and returns it.
    // Writes nothing and returns an empty row when it has been deleted meanwhile.
    Row update(const Row& row, const Values& values);

    // False when it was deleted already.
    bool remove(const Row& row);

    // Runs `work` under one write lock and syncs once, for "test, then append" and for runs of many rows.
    // It is no transaction: what was written before an exception stays. But nothing is sure to be saved until it
    // returns. It may be nested. Never wait for the user in it.
    template <std::invocable Work>
    auto locked(Work work)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
            runLocked(std::ref(work));
        } else {
            std::optional<std::invoke_result_t<Work>> result;
            runLocked([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

    // The row count as the header on the server has it now, read afresh. After a write that failed, this process may
    // take rows for gone that the header counts, or the reverse; the caller holds the lock.
    RowNumber countOnServer() const;

    // Appends the row unless one is found by this key, under one lock. Empty when one was.
    [[nodiscard]] Row appendUnlessFound(const Tag& tag, const Key& key, const Values& values);

    // Has this machine look the names of the table's files up afresh on the server. Where descriptors of this process
    // kept old files alive after another workstation had replaced them, its client may still know a name as the old
    // file's for a while after they are closed.
    static void lookUpAfresh(const QString& path);

    // Ends every Rows of this table, as closing it would, while its files stay open.
    void endRows();

    // Lets go of the table's hold, keeping its files open, and takes it again; false when another's use of the table
    // is in the way. Nothing may be read or written meanwhile. Taking it again does not look whether the name still
    // leads to the file: the caller must learn that otherwise.
    void letGoOfHold();
    [[nodiscard]] bool holdAgain();

    // Bytes 12 to 19 of the header, which the format reserves and other programs leave zero: a number for whoever has
    // the table to himself to leave for the others. It is read from the server without a lock, so only one who has the
    // table, or what it belongs to, to himself may write it.
    std::uint64_t stamp() const;
    void writeStamp(std::uint64_t stamp);
    // The number as the opening read it, without a call; the table's own hold keeps it so, where it has one.
    std::uint64_t stampAsOpened() const;

    // The rest needs exclusive access.

    // Drops deleted rows and dead memos, and rebuilds every tag.
    void pack();

    // Appends each of these columns that the table lacks, and widens each that it has narrower. Values are kept; the
    // columns appended take the values of `filled` that name them, in every row, the deleted rows too.
    void ensureColumns(std::span<const AnyField> fields, const Values& filled = {});

    // Writes false into every logical cell that is neither true nor false: outside readers take such a cell, which
    // earlier programs left where they were given nothing, for null. The table is rewritten, deleted rows and all, only
    // where a row holds one.
    void writeBlankLogicalsFalse();

    // Builds the tags, in place of any of the same names.
    void buildTags(std::span<const Tag> tags);
    void dropTags();

private:
    explicit Table(std::shared_ptr<tables::Store> store);

    void runLocked(const std::function<void()>& work);

    std::shared_ptr<tables::Store> store_;
    std::shared_ptr<tables::Store> opening_; // the same store, which every Rows of this table refers to
};

} // namespace corvanelle
