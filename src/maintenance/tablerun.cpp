/*
 * Makes or packs the tables of a database in one run under exclusive use. makeTables creates the
 * container if need be and runs a TableRun, which goes through the known tables first and then
 * through whatever else the container lists. The lists of finished and created tables steer the
 * second pass and the clean-up. An exception while a new database is being made takes the created
 * files away again and goes on to the caller.
 */
#include "maintenance/tablerun.h"

#include "database/creation.h"
#include "database/password.h"
#include "maintenance/maintenancelock.h"
#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace corvanelle {
namespace {

// Compares addresses, so it needs the table's own spec object and not a copy.
bool isOneOf(const TableSpec& spec, std::initializer_list<const TableSpec*> specs)
{
    return std::ranges::find(specs, &spec) != specs.end();
}

QString indexingText(const TableSpec& spec)
{
    if (isOneOf(spec, {&kalpj::table, &kaldtyp::table, &kalhol::table}))
        return "Indexing...";
    return QString("Indexing %1...").arg(&spec == &kalin::table ? "KALIN1" : spec.name);
}

// This run is the user's remedy for a damaged index, so such an index must not stop it.
void dropIndexIfDamaged(Project& project, const TableSpec& spec)
{
    // The table is opened just to see whether that fails. Any other Error is dropped here, as the
    // packing opens the table again and meets it there.
    try {
        project.table(spec);
    } catch (const Error& error) {
        const QString index = spec.name + ".CDX";
        if (error.number() == ErrorNumber::FileDamaged && error.message().contains(index, Qt::CaseInsensitive))
            files::erase(project.dataLocation() + index);
    }
}

class TableRun {
public:
    TableRun(Project& project, const TableProgress& progress) : project_(project), progress_(progress) {}

    TablesMade run(const QString& defaultsFolder)
    {
        // The structure version is kept in this table and is read in the next statement, so its
        // index has to be dealt with before the loop.
        dropIndexIfDamaged(project_, kalpm::table);
        // A database whose version is missing or not known gets its missing tables at the first
        // structure.
        const Seed seed{.structure = knownStructure(project_.structureVersion()).value_or(firstStructure),
                        .adminPassword = randomPassword(),
                        .defaultsFolder = defaultsFolder};
        for (const TableSpec* spec : allTables) {
            if (project_.has(*spec)) {
                project_.container().addTable(spec->name); // the container may be a new one beside old tables
                dropIndexIfDamaged(project_, *spec);
            }
            // Later tables are not made here. Those that exist are left to packOthers.
            if (spec->since == firstStructure)
                makeOrPack(*spec, seed);
        }
        packOthers();
        return made_;
    }

    // A half-made database could be neither entered nor made again, and nobody would know its password.
    void takeBack() const
    {
        // The tables are closed before their files are erased. Just those that this run created
        // are taken back, so older tables beside a new container stay.
        project_.closeTables();
        for (const QString& name : created_ + QStringList{files::stemOf(containerName)}) {
            for (const char* extension : {".DBF", ".DBC", ".DCT", ".FPT", ".CDX"})
                files::erase(project_.dataLocation() + name + extension);
        }
    }

private:
    void makeOrPack(const TableSpec& spec, const Seed& seed)
    {
        const auto say = [&](const QString& text) { progress_.status(&spec, text); };
        if (project_.has(spec)) {
            if (isOneOf(spec, {&kalin::table, &kalis::table, &kalcat::table, &kalusr::table}))
                say("Writing To Disc...");
            if (&spec != &kalxref::table)
                say("Packing...");
            project_.table(spec).pack();
        } else {
            say(&spec == &kalxref::table ? "KALXREF..." : "Creating...");
            createTable(project_, spec, seed);
            created_ << spec.name;
            // The password is handed back only if the user table was made with it; otherwise the
            // random one is dropped.
            if (&spec == &kalusr::table)
                made_.adminPassword = seed.adminPassword;
        }
        say(indexingText(spec));
        // The count is padded to eight places: 42 gives six spaces and then 42.
        say(QString("Done:%1 Records").arg(project_.table(spec).rowCount(), 8));
        done_ << spec.name;
    }

    void packOthers()
    {
        project_.container().pack();
        for (const QString& name : project_.container().tables()) {
            if (done_.contains(name))
                continue;
            progress_.status(nullptr, name + "...");
            try {
                project_.withMember(name, &Table::pack);
            } catch (const Error& error) {
                // A failure here is noted and the next table follows, whereas one in makeOrPack
                // ends the run.
                made_.notPacked << error.message();
            }
        }
    }

    Project& project_;
    const TableProgress& progress_;
    TablesMade made_;
    QStringList done_;
    QStringList created_;
};

} // namespace

std::optional<TablesMade> makeTables(Project& project, const QString& defaultsFolder, const TableProgress& progress)
{
    // Must be settled before the container is created, because it decides later whether the files
    // may be taken back.
    const bool isNew = !isDatabase(project.dataLocation());
    TableRun run(project, progress);
    std::optional<TablesMade> made;
    try {
        if (isNew) {
            progress.message("Creating Database");
            Container::create(project.dataLocation() + containerName, Access::Exclusive);
            progress.message("Creating Tables");
        }
        // When workAlone does not run the function, `made` stays empty, and that is the caller's
        // sign that somebody else is in the database.
        if (workAlone(project, [&] { made = run.run(defaultsFolder); }))
            eraseLeftOvers(project.dataLocation());
    } catch (...) {
        if (isNew)
            run.takeBack();
        throw;
    }
    return made;
}

} // namespace corvanelle
