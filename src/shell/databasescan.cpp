/*
 * Looks for databases among the entries of a folder: possibleDatabases narrows them down by name,
 * then addDatabases opens each candidate for its title and lists those that are new.
 */
#include "shell/databasescan.h"

#include "database/database.h"
#include "platform/base/error.h"
#include "platform/files/files.h"

namespace corvanelle {
namespace {

std::optional<QString> titleOf(const QString& dataLocation)
{
    if (!isDatabase(dataLocation))
        return std::nullopt;
    try {
        const Table record(dataLocation + kalpj::table.fileName(), Access::ReadOnly);
        return record.has(kalpj::PROJECTNO) ? std::optional(record.rows().first()[kalpj::PROJTITLE]) : std::nullopt;
    } catch (const Error&) {
        // An entry that cannot be read is passed over like one that is no database, so the scan
        // goes on.
        return std::nullopt;
    }
}

} // namespace

QStringList possibleDatabases(const QString& folder)
{
    QStringList entries = files::list(folder, "*", files::Entries::All);
    // A dot anywhere in the name rules the entry out.
    entries.removeIf([](const QString& name) { return name.contains('.'); });
    return entries;
}

ScanCounts addDatabases(DatabaseList& list, const QString& folder, const QStringList& entries,
                        const std::function<void(const QString&)>& adding)
{
    ScanCounts counts;
    for (const QString& entry : entries) {
        // The closing backslash is needed, as titleOf appends the table's file name directly.
        const QString path = folder + entry + '\\';
        const std::optional<QString> title = titleOf(path);
        if (!title)
            continue;
        if (list.findPath(path, Qt::CaseInsensitive)) {
            ++counts.listed;
        } else {
            adding(title->trimmed());
            // A database without a title is listed under its folder's name.
            list.add(title->isEmpty() ? entry : *title, path);
            ++counts.added;
        }
    }
    return counts;
}

} // namespace corvanelle
