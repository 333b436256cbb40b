/*
 * Puts a new project number into a database, its folder path and the workstation's list of
 * databases. The three functions share no state. The first two report trouble as returned text or
 * as nothing, and the last turns an Error into false.
 */
#include "maintenance/renumber.h"

#include "database/databaselist.h"
#include "platform/base/error.h"
#include "platform/files/files.h"

namespace corvanelle {
namespace {

void renumber(Table& table, const QString& number)
{
    const auto column = table.column(kalpj::PROJECTNO.name);
    if (!column || column->type != FieldType::Text)
        return;
    table.locked([&] {
        for (const Row& row : table.rows())
            table.update(row, {{kalpj::PROJECTNO, number}});
    });
}

} // namespace

QStringList renumberTables(Project& project, const QString& number, const std::function<void(const QString&)>& starting)
{
    QStringList failures;
    for (const QString& name : project.container().tables()) {
        starting(name);
        try {
            project.withMember(name, [&](Table& table) { renumber(table, number); });
        } catch (const Error& error) {
            // A refused write ends the whole run, while another Error costs just this table and
            // goes into the list.
            if (error.number() == ErrorNumber::WriteRefused)
                throw;
            failures << error.message();
        }
    }
    return failures;
}

std::optional<QString> renumberedFolder(const QString& dataLocation, const QString& oldNumber, const QString& newNumber)
{
    // Without a colon indexOf gives -1, so left(0) makes the drive empty and the whole path is
    // searched.
    const QString drive = dataLocation.left(dataLocation.indexOf(':') + 1);
    QString levels = dataLocation.mid(drive.size());
    // Going from 12 to 123, a path with 123 in it would become 1233, so it is passed over. An
    // empty new number counts as contained and also gives nothing.
    if (oldNumber.isEmpty() || !levels.contains(oldNumber, Qt::CaseInsensitive) ||
        levels.contains(newNumber, Qt::CaseInsensitive))
        return std::nullopt;
    const QString folder = drive + levels.replace(oldNumber, newNumber, Qt::CaseInsensitive);
    return files::folderExists(dataLocation) && !files::folderExists(folder) ? std::optional(folder) : std::nullopt;
}

bool relistFolder(const QString& workstationFolder, const QString& from, const QString& to)
{
    try {
        std::optional<DatabaseList> list = DatabaseList::open(workstationFolder);
        if (list)
            list->replaceFolder(from, to);
        return list.has_value();
    } catch (const Error&) {
        return false;
    }
}

} // namespace corvanelle
