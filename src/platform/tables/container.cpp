#include "platform/tables/container.h"

#include "platform/files/paths.h"

#include <algorithm>
#include <array>
#include <random>

namespace corvanelle {
namespace {

constexpr auto OBJECTID = integerField("OBJECTID");
constexpr auto PARENTID = integerField("PARENTID");
constexpr auto OBJECTTYPE = textField("OBJECTTYPE", 10);
constexpr auto OBJECTNAME = textField("OBJECTNAME", 128);

constexpr std::array<AnyField, 8> catalogueFields = {
    OBJECTID,
    PARENTID,
    OBJECTTYPE,
    OBJECTNAME,
    memoField("PROPERTY"),
    memoField("CODE"),
    textField("RIINFO", 6),
    memoField("USER"),
};

constexpr int databaseId = 1;

} // namespace

Container::Container(const QString& path, Access access) : catalogue_(path, access) {}

// Random, so that no number comes back: a database restored from a back-up brings back the number that it had then.
std::uint64_t Container::stampAnew()
{
    const std::uint64_t old = catalogue_.stamp();
    std::random_device device;
    std::uint64_t stamp = 0;
    while (stamp == 0 || stamp == old)
        stamp = std::uint64_t{device()} << 32 | device();
    catalogue_.writeStamp(stamp);
    return stamp;
}

std::optional<Container> Container::tryOpen(const QString& path, Access access)
{
    if (std::optional<Table> catalogue = Table::tryOpen(path, access))
        return Container(std::move(*catalogue));
    return std::nullopt;
}

Container Container::create(const QString& path, Access access)
{
    Table catalogue = Table::create(path, access, catalogueFields);
    catalogue.append(
        {{OBJECTID, databaseId}, {PARENTID, databaseId}, {OBJECTTYPE, "Database"}, {OBJECTNAME, "Database"}});
    return Container(std::move(catalogue));
}

QStringList Container::tables() const
{
    QStringList names;
    for (const Row& object : catalogue_.rows()) {
        if (object[OBJECTTYPE].trimmed().compare("Table", Qt::CaseInsensitive) == 0)
            names << object[OBJECTNAME].trimmed().toUpper();
    }
    return names;
}

void Container::addTable(const QString& name)
{
    // Asked twice, because even a write lock costs a container its index.
    const auto isMember = [&] { return tables().contains(name.toUpper()); };
    if (isMember())
        return;
    catalogue_.locked([&] {
        if (isMember())
            return;
        int highest = std::max(databaseId, catalogue_.rowCount());
        for (const Row& object : catalogue_.rows())
            highest = std::clamp(object[OBJECTID], highest, INT32_MAX - 1);
        catalogue_.append(
            {{OBJECTID, highest + 1}, {PARENTID, databaseId}, {OBJECTTYPE, "Table"}, {OBJECTNAME, name.toLower()}});
    });
}

// The entry comes first: a member without a file is made again, but a file that is no member would be overlooked.
Table Container::createTable(const QString& name, Access access, std::span<const AnyField> fields,
                             std::span<const Tag> tags)
{
    addTable(name);
    return Table::create(files::folderOf(path()) + name + ".DBF", access, fields, tags, files::nameOf(path()));
}

void Container::pack()
{
    catalogue_.pack();
}

} // namespace corvanelle
