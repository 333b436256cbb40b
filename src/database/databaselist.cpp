/*
 * Keeps a table of database descriptions and folders in a workstation's folder, making the
 * container first and then the table that names it. Opening tries for exclusive use to tidy the
 * table, then holds both shared so that other workstations can join in.
 */
#include "database/databaselist.h"

#include "platform/base/error.h"
#include "platform/files/files.h"

namespace corvanelle {
namespace {

constexpr std::array<AnyField, 2> fields = {dtafiles::DESC, dtafiles::PATH};
constexpr std::array tags = {DTAFILES};

std::optional<Container> openContainer(const QString& path)
{
    try {
        // The new container is a temporary that ends with this statement, before the shared
        // opening below.
        if (!files::exists(path))
            Container::create(path, Access::Exclusive).addTable("DTAFILES");
        return Container::tryOpen(path, Access::Shared);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void tidyUnlessInUse(const QString& path)
{
    try {
        std::optional<Table> table = Table::tryOpen(path, Access::Exclusive, tags);
        // Packing rewrites the files, which is not worth a wait at every start.
        if (table && std::ssize(table->rows(DTAFILES).toVector()) != table->rowCount())
            table->pack();
    } catch (const Error&) {
        // The list serves as well unpacked, and opening it reports what is really wrong.
    }
}

} // namespace

std::optional<DatabaseList> DatabaseList::open(const QString& workstationFolder)
{
    std::optional<Container> container = openContainer(workstationFolder + baseName + ".DBC");
    if (!container)
        return std::nullopt;
    const QString path = workstationFolder + baseName + ".DBF";
    if (files::exists(path))
        tidyUnlessInUse(path);
    else
        Table::create(path, Access::Exclusive, fields, tags, baseName + ".DBC");
    return DatabaseList(std::move(*container), Table(path, Access::Shared, tags));
}

Row DatabaseList::findPath(const QString& start, Qt::CaseSensitivity letterCase) const
{
    // Only descriptions have a tag, so a path is sought row by row, and the first match in
    // description order wins.
    for (const Row& row : rows()) {
        if (row[dtafiles::PATH].startsWith(start, letterCase))
            return row;
    }
    return {};
}

Row DatabaseList::add(const QString& description, const QString& path)
{
    return table_.append({{dtafiles::DESC, description}, {dtafiles::PATH, path}});
}

void DatabaseList::replaceFolder(const QString& from, const QString& to)
{
    // The rows come by description, which the update leaves alone, so a changed path does not move
    // its row during the walk.
    for (const Row& row : rows()) {
        if (const QString path = row[dtafiles::PATH]; path.startsWith(from, Qt::CaseInsensitive))
            table_.update(row, {{dtafiles::PATH, to + path.mid(from.size())}});
    }
}

} // namespace corvanelle
