#include "platform/tables/container.h"

#include "platform/files/paths.h"
#include "platform/tables/disk.h"

#include <algorithm>
#include <array>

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

namespace {

// Nothing when another's hold is in the way.
std::optional<files::File> held(const QString& path, Access access)
{
    files::File file(path, tables::modeOf(access));
    if (!file.hold(isExclusive(access) ? files::Sharing::Exclusive : files::Sharing::Shared))
        return std::nullopt;
    return file;
}

} // namespace

Container::Container(const QString& path, Access access, files::File held)
    : path_(path), access_(access), held_(std::move(held))
{}

Container::Container(const QString& path, Access access) : path_(path), access_(access)
{
    held_ = held(path, access);
    if (!held_)
        throw tables::inUse(path);
}

std::optional<Container> Container::tryOpen(const QString& path, Access access)
{
    if (std::optional<files::File> file = held(path, access))
        return Container(path, access, std::move(*file));
    return std::nullopt;
}

Table& Container::catalogue() const
{
    if (!catalogue_) {
        catalogue_.emplace(Table::ofHeld(std::move(*held_), access_));
        held_.reset();
    }
    return *catalogue_;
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
    for (const Row& object : catalogue().rows()) {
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
    catalogue().locked([&] {
        if (isMember())
            return;
        int highest = std::max(databaseId, catalogue().rowCount());
        for (const Row& object : catalogue().rows())
            highest = std::clamp(object[OBJECTID], highest, INT32_MAX - 1);
        catalogue().append(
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
    catalogue().pack();
}

} // namespace corvanelle
