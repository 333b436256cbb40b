/*
 * Builds a new database on disk: the folder, then the container, then the tables that belong to
 * the wanted structure. For each table the seeder registered under its TableSpec, if there is one,
 * supplies the first rows. The table is written under a draft name, filled and closed, and only
 * then are its files moved to their final names. The container must exist before any table is
 * made, because each table is entered in it first.
 */
#include "database/creation.h"

#include "database/password.h"
#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace corvanelle {
namespace {

struct Category {
    const char* code;
    const char* description;
};

// No description is longer than 30 characters, and two of them stop in mid-word at exactly that
// length.
const std::vector<Category> categories = {
    {"01", "Architect's Correspondence"},
    {"02", "Client's Correspondence"},
    {"03", "Site Instructions"},
    {"03(A)", "Conf. Arch/Eng. Instruct."},
    {"03(B)", "Requests for Information"},
    {"04", "Quantity Surveyor"},
    {"05", "Struct/Cons. Eng. Corresponden"},
    {"06", "Authorities"},
    {"06(A)", "Planning"},
    {"06(B)", "Building Control"},
    {"06(C)", "Utilities"},
    {"07", "Site Meetings"},
    {"07(A)", "Progress Meetings"},
    {"07(B)", "Design Team Meetings"},
    {"07(C)", "Sub Contractor Meetings"},
    {"07(D)", "Commercial Meetings"},
    {"07(E)", "Handover Meetings"},
    {"08", "Sub Contractor / Supplier Corr"},
    {"09", "Services Engineer"},
    {"10", "Memoranda"},
    {"11", "Orders"},
    {"11(A)", "Materials and Plant Orders"},
    {"11(B)", "Sub-Con: Copy Orders/Requisiti"},
    {"12", "Programmes"},
    {"13", "Valuations"},
    {"13(A)", "Variations and Dayworks"},
    {"14", "SHE Documents"},
    {"14(A)", "Construction Phase Plan"},
    {"14(B)", "Risk Assessments"},
    {"14(C)", "Method Statements"},
    {"14(D)", "Permits to Work"},
    {"14(E)", "Inductions and Training"},
    {"14(F)", "Toolbox Talks"},
    {"14(G)", "Safety Inspections"},
    {"14(H)", "Accident Reports"},
    {"14(I)", "Hazardous Substances"},
    {"14(J)", "Scaffold and Lifting Records"},
    {"14(K)", "Fire and Emergency Plans"},
    {"14(L)", "Waste Transfer Notes"},
    {"14(M)", "Environmental Monitoring"},
    {"15", "Quality Records"},
    {"15(A)", "Inspection and Test Plans"},
    {"15(B)", "Test Certificates"},
    {"15(C)", "Non-Conformance Reports"},
    {"15(D)", "Samples and Approvals"},
    {"16", "Contract Documents"},
    {"16(A)", "Tender and Specification"},
    {"16(B)", "Insurances and Bonds"},
    {"16(C)", "Warranties"},
    {"16(D)", "Notices and Claims"},
    {"17", "Completion"},
    {"17(A)", "Defects Lists"},
    {"18", "Neighbours and Public"},
    {"19", "Drawing Register"},
};

// Copies the rows of the file of the same name in the defaults folder. Where there is no such file
// the table is left as it is, without an error.
void appendDefaults(Table& table, const TableSpec& spec, const Seed& seed)
{
    const QString defaults = files::asFolder(seed.defaultsFolder) + spec.fileName();
    if (files::exists(defaults)) {
        const Table source(defaults, Access::ReadOnly);
        table.appendAll(source.rows().toVector());
    }
}

void seedCategories(Table& table, const Seed& /*seed*/)
{
    for (const Category& category : categories)
        table.append({{kalcat::CATCODE, category.code}, {kalcat::DESCRIP, category.description}});
}

void seedUsers(Table& table, const Seed& seed)
{
    // A random password is hashed and dropped at once, so it cannot be told to anybody afterwards.
    table.append(
        {{kalusr::NAMEREF, adminCode},
         {kalusr::PASSWORD, hashPassword(seed.adminPassword.isEmpty() ? randomPassword() : seed.adminPassword)},
         {kalusr::FORENAME, "Corvanelle"},
         {kalusr::SURNAME, "Admin"},
         {kalusr::SUPERUSER, true}});
}

void seedParameters(Table& table, const Seed& seed)
{
    // The order matters. The defaults may bring a version row of their own, which
    // writeStructureVersion then updates instead of adding a second. That call also clears the
    // row's FLAG, so recordUpgradeClosed has to follow it, and it needs the row to be there.
    appendDefaults(table, kalpm::table, seed);
    writeStructureVersion(table, seed.structure);
    if (seed.structure == currentStructure)
        recordUpgradeClosed(table); // nothing of ours needs mending
}

void seedHolidays(Table& table, const Seed& seed)
{
    appendDefaults(table, kalhol::table, seed);
}

// Keyed by the address of the spec, not by its name, so a copy of a spec would find no seeder. A
// table that is not listed here starts empty.
const std::map<const TableSpec*, void (*)(Table&, const Seed&)> seeders = {
    {&kalcat::table, seedCategories},
    {&kalusr::table, seedUsers},
    {&kalpm::table, seedParameters},
    {&kalhol::table, seedHolidays},
};

} // namespace

void createDatabase(const QString& dataLocation, const Seed& seed)
{
    Database database(dataLocation);
    files::makeFolder(database.dataLocation());
    // The result is not kept: the database opens the container for itself when the first table is
    // added.
    Container::create(database.dataLocation() + containerName, Access::Exclusive);
    for (const TableSpec* spec : allTables) {
        // A seed of an older structure leaves out the tables that came later.
        if (spec->since <= seed.structure)
            createTable(database, *spec, seed);
    }
}

void createTable(Database& database, const TableSpec& spec, const Seed& seed)
{
    createTable(database, spec, seed.structure, [&](Table& table) {
        if (const auto seeder = seeders.find(&spec); seeder != seeders.end())
            seeder->second(table, seed);
    });
}

// Builds the table as a draft beside its final place: KALCAT is written as KALCAT_NEW.DBF and its
// companion files, then renamed. If `fill` throws, the moves are never reached, and no file under
// the final name has been touched.
void createTable(Database& database, const TableSpec& spec, Structure structure,
                 const std::function<void(Table&)>& fill)
{
    database.container().addTable(spec.name);
    const QString stem = database.dataLocation() + spec.name;
    const QString draft = stem + "_NEW";
    {
        // The inner block closes the table before its files are moved, as Windows may refuse to
        // move a file that is open.
        Table table = Table::create(draft + ".DBF", Access::Exclusive, spec.fieldsAt(structure), spec.tagsAt(structure),
                                    containerName);
        table.locked([&] { fill(table); });
    }
    // The table is there once its .DBF is, so that goes last.
    for (const char* extension : {".FPT", ".CDX", ".DBF"}) {
        // Not every table has a memo or an index file, so a draft file that is missing is passed
        // over. A file already under the final name is replaced.
        if (files::exists(draft + extension) &&
            !files::move(draft + extension, stem + extension, files::Existing::Replace))
            throw Error(ErrorNumber::FileAccess, "Cannot create " + stem + extension + '.');
    }
}

} // namespace corvanelle
