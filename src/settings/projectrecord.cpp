/*
 * Keeps the database's own record in KALPJ, and the shared settings drawn from it and from the
 * parameter rows. createProjectRecord puts only the number into the settings; loadSettings fills
 * in the rest, and so has to follow it. The back-up warning lives both in its parameter row and in
 * app.remembered, which carries the choice over to the next database that is created.
 */
#include "settings/projectrecord.h"

#include "library/errors.h"
#include "library/parameters.h"
#include "library/workingdays.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace corvanelle {
namespace {

constexpr int daysBetweenBackups = 7;

// A row reads its memos from its table, so the table must still be open when the row is copied.
Row appendRecord(Table& records, const QString& defaults, const Values& identity)
{
    // Without a defaults file the record starts with the number and title alone.
    if (!files::exists(defaults))
        return records.append(identity);
    const Table model(defaults, Access::ReadOnly);
    return records.append(model.rows().first(), identity);
}

} // namespace

Row projectRecord(const Project& project)
{
    const QString& number = project.settings.number;
    // An empty number is not looked up. That case and a number without a row both fall back to the
    // first row.
    const Row selected = number.isEmpty() ? Row() : project.kalpj().find(KALPJ, number);
    return selected ? selected : project.kalpj().rows(KALPJ).first();
}

bool createProjectRecord(App& app, const QString& number, const QString& title)
{
    Project& project = app.project();
    Table& records = project.kalpj();
    // The search and the append share one lock, so two workstations cannot both find the number
    // free and add it twice.
    const bool created = records.locked([&] {
        return !records.find(KALPJ, number) && appendRecord(records, defaultsFolder(app.workstation) + "KALPJ.DBF",
                                                            {{kalpj::PROJECTNO, number}, {kalpj::PROJTITLE, title}});
    });
    if (!created)
        return false;

    // Parameter rows that exist already keep their values; only missing ones are written.
    project.settings.number = number;
    if (!findParameterRow(project, parameter::backupWarning))
        setFlagByRef(project, parameter::backupWarning, app.remembered.backupWarning);
    if (!findParameterRow(project, parameter::dateFormat))
        setDescByRef(project, parameter::dateFormat, "UK");
    return true;
}

void loadSettings(App& app)
{
    Project& project = app.project();
    // Has to be read before the settings are replaced, since projectRecord selects by
    // settings.number.
    const Row record = projectRecord(project);
    project.settings = {.number = record[kalpj::PROJECTNO],
                        .title = record[kalpj::PROJTITLE],
                        .recvMail = getFlagByRef(project, parameter::recvMail),
                        .inhibitDays = inhibitDaysOf(project, app.workstation.fixDays),
                        .dateFormat = storedDateFormat(project)};
    // Without a record the remembered value stays, so that createProjectRecord can still hand it
    // to the new database.
    if (record)
        app.remembered.backupWarning = getFlagByRef(project, parameter::backupWarning);
}

DateFormat storedDateFormat(const Project& project)
{
    return getDescByRef(project, parameter::dateFormat).startsWith("US") ? DateFormat::American : DateFormat::British;
}

bool needsBackupWarning(const App& app)
{
    const Project& project = app.project();
    if (!getFlagByRef(project, parameter::backupWarning))
        return false;
    const QDate last = parseDate(getDescByRef(project, parameter::lastBackup), project.settings.dateFormat);
    // A missing or unreadable date counts as no back-up. One made 7 days ago passes; at 8 days the
    // warning is due.
    return !last.isValid() || last.daysTo(app.clock.today()) > daysBetweenBackups;
}

void stopBackupWarning(App& app)
{
    // The row goes first: if its write throws, the remembered value still agrees with the
    // database.
    setFlagByRef(app.project(), parameter::backupWarning, false);
    app.remembered.backupWarning = false;
}

bool saveAsDefaults(App& app)
{
    const Project& project = app.project();
    const QString folder = defaultsFolder(app.workstation);
    files::makeFolder(folder);
    for (const Table* table : {&project.kalpj(), &project.kalpm(), &project.kalhol()}) {
        const QString copy = folder + files::nameOf(table->path());
        try {
            // The rows are gathered before the copy is made, so a failure here comes before that
            // file is touched.
            const std::vector<Row> rows = table->rows().toVector();
            table->copyStructure(copy, Access::Exclusive).appendAll(rows);
        } catch (const Error&) {
            // The first failure ends the loop, and tables copied before it stay copied.
            copyErr(app, table->path(), copy);
            return false;
        }
    }
    return true;
}

} // namespace corvanelle
