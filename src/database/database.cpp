#include "database/database.h"

#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace corvanelle {
namespace {

Row versionRow(const Table& parameters)
{
    return parameters.find(KALPM, "0", "-1");
}

bool isNewer(const QString& version)
{
    const QString number = QRegularExpression(R"(^\d+(\.\d+)?)").match(version).captured();
    return number.toDouble() > structureText(currentStructure).toDouble();
}

} // namespace

bool isDatabase(const QString& dataLocation)
{
    return files::exists(files::asFolder(dataLocation) + containerName);
}

void writeStructureVersion(Table& parameters, Structure structure)
{
    const Values values = {{kalpm::DESIGNATOR, "0"},
                           {kalpm::CODE, "-1"},
                           {kalpm::DESCRIP, structureText(structure)},
                           {kalpm::FLAG, false}};
    parameters.locked([&] {
        if (const Row row = versionRow(parameters))
            parameters.update(row, values);
        else
            parameters.append(values);
    });
}

void recordUpgradeClosed(Table& parameters)
{
    parameters.locked([&] {
        if (const Row row = versionRow(parameters))
            parameters.update(row, {{kalpm::FLAG, true}});
    });
}

void stampDatabase(const QString& dataLocation)
{
    const QString path = files::asFolder(dataLocation) + containerName;
    if (!files::exists(path))
        return;
    try {
        Container(path, Access::Shared).stampAnew();
    } catch (const Error& error) {
        if (error.number() != ErrorNumber::FileDamaged)
            throw;
    }
}

Database::Database(const QString& dataLocation) : dataLocation_(files::asFolder(dataLocation)) {}

QString Database::structureVersion() const
{
    return has(kalpm::table) ? versionRow(kalpm())[kalpm::DESCRIP].trimmed() : QString();
}

bool Database::isNewerThanProgram() const
{
    return isNewer(structureVersion());
}

bool Database::isUpgradeClosed() const
{
    return has(kalpm::table) && versionRow(kalpm())[kalpm::FLAG];
}

bool Database::isUpgradeUnfinished() const
{
    if (!upgradeUnfinished_)
        upgradeUnfinished_ = structureVersion() == structureText(currentStructure) && !isUpgradeClosed();
    return *upgradeUnfinished_;
}

bool Database::has(const TableSpec& spec) const
{
    return tables_.contains(&spec) || files::exists(dataLocation_ + spec.fileName());
}

void Database::withMember(const QString& name, const std::function<void(Table&)>& work)
{
    if (const auto* known = std::ranges::find(allTables, name, &TableSpec::name); known != allTables.end()) {
        work(open(**known));
    } else {
        Table other(dataLocation_ + files::nameOf(name) + ".DBF", access_);
        work(other);
    }
}

void Database::closeTables()
{
    tables_.clear();
    tablesAside_.clear();
    containerAside_.reset();
    openedAt_.reset();
    upgradeUnfinished_.reset();
    listedAt_.reset();
    if (access_ != Access::Exclusive)
        container_.reset();
}

void Database::setTablesAside()
{
    if (access_ == Access::Exclusive)
        return closeTables();
    for (auto& [spec, table] : tables_)
        table.endRows();
    tablesAside_.merge(tables_);
    if (container_) {
        container_->letGo();
        containerAside_ = std::exchange(container_, std::nullopt);
    }
}

void Database::stampExclusiveUse()
{
    stamp_ = openContainer().stampAnew();
}

void Database::setViewOnly()
{
    closeTables();
    access_ = Access::ReadOnly;
}

bool Database::exclusively(const std::function<void()>& work)
{
    if (isViewOnly())
        throw Error(ErrorNumber::WriteRefused, "The database in " + dataLocation_ + " is open for viewing only.");
    closeTables();
    container_ = Container::tryOpen(dataLocation_ + containerName, Access::Exclusive);
    if (!container_)
        return false;
    access_ = Access::Exclusive;
    const auto shareAgain = qScopeGuard([this] {
        access_ = Access::Shared;
        closeTables();
    });
    stampExclusiveUse();
    work();
    return true;
}

// The tables set aside are this workstation's as they stand while nobody has had the database to himself since.
Container& Database::openContainer() const
{
    if (container_)
        return *container_;
    if (std::optional<Container> aside = std::exchange(containerAside_, std::nullopt)) {
        bool isUnchanged = false;
        try {
            isUnchanged = aside->holdAgain() && aside->stamp() == stamp_;
        } catch (const Error&) {
            // The opening afresh tells what is in the way.
        }
        if (isUnchanged)
            return container_.emplace(std::move(*aside));
        aside.reset();
        forgetTablesAside();
    }
    Container opened(dataLocation_ + containerName, access_);
    stamp_ = opened.stampAsOpened();
    return container_.emplace(std::move(opened));
}

void Database::forgetTablesAside() const
{
    QStringList paths = {dataLocation_ + containerName};
    for (const auto& [spec, table] : tablesAside_)
        paths << table.path();
    tablesAside_.clear();
    openedAt_.reset();
    upgradeUnfinished_.reset();
    listedAt_.reset();
    for (const QString& path : paths)
        Table::lookUpAfresh(path);
}

Table& Database::open(const TableSpec& spec) const
{
    if (const auto found = tables_.find(&spec); found != tables_.end())
        return found->second;
    openContainer();
    if (auto aside = tablesAside_.extract(&spec))
        return tables_.insert(std::move(aside)).position->second;
    const std::vector<Tag> tags = expectedTags(spec);
    return tables_.try_emplace(&spec, dataLocation_ + spec.fileName(), access_, tags, HeldBy::Container, swapLook())
        .first->second;
}

// Nobody can swap a table of the database while its container is held, and whoever has had the database to himself
// has changed the stamp first: so one listing of the folder serves every table that opens afresh while the stamp
// stands, where each would list the folder for itself. Over a share a listing is three calls. One who has the database
// to himself may leave a swap of his own unfinished, and looks each time.
SwapLook Database::swapLook() const
{
    if (access_ != Access::Shared)
        return SwapLook::Made;
    if (listedAt_ != stamp_) {
        listedAt_.reset();
        hasSwaps_ = !files::list(dataLocation_, "*.swap").isEmpty();
        listedAt_ = stamp_;
    }
    return hasSwaps_ ? SwapLook::Made : SwapLook::Spared;
}

// A tag of a later structure may be made of columns that the table does not have yet.
std::vector<Tag> Database::expectedTags(const TableSpec& spec) const
{
    if (spec.tagsAt(firstStructure).size() == spec.tags.size())
        return spec.tagsAt(currentStructure);
    if (!openedAt_)
        openedAt_ = structureVersion();
    return spec.tagsAt(isNewer(*openedAt_) ? currentStructure : knownStructure(*openedAt_).value_or(firstStructure));
}

} // namespace corvanelle
