#pragma once

#include "database/schema.h"
#include "platform/tables/container.h"

#include <map>

namespace corvanelle {

// The file that makes a folder a database.
inline const QString containerName = "Corvanelle.DBC";

bool isDatabase(const QString& dataLocation);

// Into parameter row 0-1 of a KALPM, which is added when it is missing. The upgrade's closing work, which follows its
// last step, is then due again.
void writeStructureVersion(Table& parameters, Structure structure);

// The closing work is done at the structure that row 0-1 states. FLAG of that row says so; an earlier program never
// set it, so its databases have the work due.
void recordUpgradeClosed(Table& parameters);

// Tells every workstation that has set the database's tables aside to open them afresh (see Database::setTablesAside):
// for one who has claimed the database, and replaces its files without having its container to himself. A container
// that is not there, or makes no sense, has nothing to tell.
void stampDatabase(const QString& dataLocation);

// The tables of one data folder. Each is opened when it is first asked for, and stays at its address until the
// tables are closed or set aside. While any is open the container is held, which keeps maintenance runs out; it holds
// the tables too, which hold nothing of their own unless they are open to this workstation alone.
class Database {
public:
    // Touches no file.
    explicit Database(const QString& dataLocation);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Ends in a backslash.
    const QString& dataLocation() const { return dataLocation_; }

    // The text of parameter row 0-1; empty when the row is missing.
    QString structureVersion() const;
    bool isNewerThanProgram() const;
    bool isUpgradeClosed() const;

    // The upgrade's closing work is due on a database of the current structure: an upgrade was cut off after its last
    // step, or an earlier program left the database at this structure. Until it is done, the files of some private
    // incoming documents may lie where an earlier program put them (see storedfiles.h). Read once for as long as the
    // container is held, since only a workstation that has the database to itself can change it.
    bool isUpgradeUnfinished() const;

    Container& container() { return openContainer(); }

    // Whether the table's file is there.
    bool has(const TableSpec& spec) const;

    Table& table(const TableSpec& spec) { return open(spec); }
    const Table& table(const TableSpec& spec) const { return open(spec); }

    Table& kalin() { return table(kalin::table); }
    Table& kalis() { return table(kalis::table); }
    Table& kalcat() { return table(kalcat::table); }
    Table& kalusr() { return table(kalusr::table); }
    Table& kalcomp() { return table(kalcomp::table); }
    Table& kalcont() { return table(kalcont::table); }
    Table& kalpj() { return table(kalpj::table); }
    Table& kalpm() { return table(kalpm::table); }
    Table& kaldept() { return table(kaldept::table); }
    Table& kalxref() { return table(kalxref::table); }
    Table& kaldtyp() { return table(kaldtyp::table); }
    Table& kalhol() { return table(kalhol::table); }
    Table& kalrecd() { return table(kalrecd::table); }
    Table& kalidtyp() { return table(kalidtyp::table); }
    Table& kalatt() { return table(kalatt::table); }
    Table& kalkeyw() { return table(kalkeyw::table); }
    Table& kalevent() { return table(kalevent::table); }
    Table& kalorgan() { return table(kalorgan::table); }
    Table& kaldeleg() { return table(kaldeleg::table); }
    Table& kalcinte() { return table(kalcinte::table); }
    Table& kalinter() { return table(kalinter::table); }

    const Table& kalin() const { return table(kalin::table); }
    const Table& kalis() const { return table(kalis::table); }
    const Table& kalcat() const { return table(kalcat::table); }
    const Table& kalusr() const { return table(kalusr::table); }
    const Table& kalcomp() const { return table(kalcomp::table); }
    const Table& kalcont() const { return table(kalcont::table); }
    const Table& kalpj() const { return table(kalpj::table); }
    const Table& kalpm() const { return table(kalpm::table); }
    const Table& kaldept() const { return table(kaldept::table); }
    const Table& kalxref() const { return table(kalxref::table); }
    const Table& kaldtyp() const { return table(kaldtyp::table); }
    const Table& kalhol() const { return table(kalhol::table); }
    const Table& kalrecd() const { return table(kalrecd::table); }
    const Table& kalidtyp() const { return table(kalidtyp::table); }
    const Table& kalatt() const { return table(kalatt::table); }
    const Table& kalkeyw() const { return table(kalkeyw::table); }
    const Table& kalevent() const { return table(kalevent::table); }
    const Table& kalorgan() const { return table(kalorgan::table); }
    const Table& kaldeleg() const { return table(kaldeleg::table); }
    const Table& kalcinte() const { return table(kalcinte::table); }
    const Table& kalinter() const { return table(kalinter::table); }

    // Runs `work` on the member of the container that has this name, be it a table of the schema or any other.
    void withMember(const QString& name, const std::function<void(Table&)>& work);

    // Ends every reference to a table, and every Rows of one, and closes the files.
    void closeTables();

    // The same, but for the files: they stay open, unheld, with what is known of them, for the next opening of the
    // tables. That first takes the container's hold again and reads its stamp, which tells whether anybody has had
    // the database to himself meanwhile; only then are they opened afresh. So a step that opens the tables again costs
    // two calls to the server, and not a dozen a file.
    void setTablesAside();

    // Closes the tables. From now on each refuses every write with ErrorNumber::WriteRefused.
    void setViewOnly();
    bool isViewOnly() const { return access_ == Access::ReadOnly; }

    // Runs `work` with the container and every table to this workstation alone. The tables are closed before and
    // after. False, with nothing run, when another workstation has the container open. Refused while view-only.
    [[nodiscard]] bool exclusively(const std::function<void()>& work);

private:
    Container& openContainer() const;
    void forgetTablesAside() const;
    // Tells every workstation that has set the tables aside to open them afresh: for one who has the database to
    // himself and may replace its files, before he changes anything.
    void stampExclusiveUse();
    Table& open(const TableSpec& spec) const;
    SwapLook swapLook() const;
    std::vector<Tag> expectedTags(const TableSpec& spec) const;

    QString dataLocation_;
    Access access_ = Access::Shared;
    mutable std::optional<Container> container_;
    mutable std::map<const TableSpec*, Table> tables_;
    mutable std::optional<Container> containerAside_;
    mutable std::map<const TableSpec*, Table> tablesAside_;
    mutable std::uint64_t stamp_ = 0; // of the container, as it was when its hold was last taken
    // The stamp at which the folder was listed, and whether a swap lay there, for as long as the tables set aside
    // are trusted.
    mutable std::optional<std::uint64_t> listedAt_;
    mutable bool hasSwaps_ = false;
    // The structure version that the tables are opened at. It stands while the container is held, which keeps
    // upgrades out, and until an upgrade of this workstation's own closes the tables.
    mutable std::optional<QString> openedAt_;
    mutable std::optional<bool> upgradeUnfinished_; // as the tables were opened; for as long as openedAt_
};

} // namespace corvanelle
