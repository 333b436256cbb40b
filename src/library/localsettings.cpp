/*
 * Keeps named values as rows of one small table, which each call opens for itself and holds only
 * while it runs.
 */
#include "library/localsettings.h"

#include "platform/files/files.h"
#include "platform/tables/table.h"

namespace corvanelle {
namespace {

constexpr TextField SETTING = textField("SETTING", 30);
constexpr TextField DATAVAL = textField("DATAVAL", 30);
constexpr Tag byName{"SETTING", "SETTING"};

Table openSettings(const Workstation& workstation)
{
    const QString path = workstation.whereAmI + "SETTINGS.DBF";
    const std::array tags{byName};
    // The table is made on first use, even by a read, which then finds no row and gives the
    // fallback.
    if (files::exists(path))
        return {path, Access::Exclusive, tags};
    return Table::create(path, Access::Exclusive, std::array<AnyField, 2>{SETTING, DATAVAL}, tags);
}

} // namespace

void saveSetting(const Workstation& workstation, const QString& name, const QString& value)
{
    Table settings = openSettings(workstation);
    // Updating the row that is already there keeps a name to a single row, however often it is
    // saved.
    if (const Row stored = settings.find(byName, name))
        settings.update(stored, {{DATAVAL, value}});
    else
        settings.append({{SETTING, name}, {DATAVAL, value}});
}

QString readSetting(const Workstation& workstation, const QString& name, const QString& fallback)
{
    const Row stored = openSettings(workstation).find(byName, name);
    // A value stored as empty text still counts. Only a name without a row gives the fallback.
    return stored ? stored[DATAVAL] : fallback;
}

} // namespace corvanelle
