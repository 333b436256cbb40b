#include "maintenance/upgrade.h"

#include "database/creation.h"
#include "database/password.h"
#include "library/relocation.h"
#include "maintenance/maintenancelock.h"
#include "platform/files/paths.h"

#include <set>

namespace corvanelle {
namespace {

using Report = std::function<void(const QString&)>;

// The steps that do more than the schema states.
constexpr Structure extensionsStored = 101;
constexpr Structure numbersAligned = 103;

void fillKeywords(Project& project, Table& list)
{
    std::set<QString> keywords;
    for (const Table* documents : {&project.kalin(), &project.kalrecd()}) {
        for (const Row& row : documents->rows()) {
            for (const TextField& field : {kalin::KEYWORD1, kalin::KEYWORD2, kalin::KEYWORD3, kalin::KEYWORD4})
                keywords.insert(row[field]);
        }
    }
    keywords.erase("");
    for (const QString& keyword : keywords)
        list.append({{kalkeyw::KEYWORD, keyword}});
}

// Everything that the schema dates to this structure. A repeat changes nothing.
void applySchema(Project& project, const TableSpec& spec, Structure structure)
{
    if (spec.since == structure && !project.has(spec)) {
        createTable(project, spec, structure, [&](Table& table) {
            if (&spec == &kalkeyw::table)
                fillKeywords(project, table);
        });
    }

    std::vector<AnyField> added;
    for (const ColumnSpec& column : spec.columns) {
        if (column.since == structure)
            added.push_back(column.field);
        if (column.widened.at == structure)
            project.table(spec).ensureColumns({&column.field, 1});
    }
    if (!added.empty() && !project.table(spec).has(added.front()))
        project.table(spec).ensureColumns(added);

    for (const TagSpec& tag : spec.tags) {
        if (tag.since == structure)
            project.table(spec).buildTags({&tag.tag, 1});
    }
}

// Until now every file was a letter, also that of a deleted row, which may be recalled. KALRECD is made after this,
// so without it an earlier run may have stopped here.
void storeExtensions(Project& project)
{
    Table& documents = project.kalin();
    if (documents.has(kalin::ATTEXT) && project.has(kalrecd::table))
        return;
    documents.ensureColumns(std::array<AnyField, 1>{kalin::ATTEXT}, {{kalin::ATTEXT, "DOC"}});
    applySchema(project, kalin::table, extensionsStored);
    documents.locked([&] {
        for (const Row& row : documents.rows()) {
            if (row[kalin::ATTEXT].isEmpty())
                documents.update(row, {{kalin::ATTEXT, "DOC"}});
        }
    });
}

QString unableToMove(const FileMove& move)
{
    return QString("Unable to move %1 from %2 to %3")
        .arg(files::nameOf(move.from), files::folderOf(move.from), files::folderOf(move.to));
}

QString alignedNumber(QString number)
{
    return number.replace('E', ' ').trimmed().rightJustified(kalin::JOBNO.width);
}

// A database has attachments at this step only when it had lost its version.
std::vector<FileMove> movesOfStep(const Project& project, const Document& document, const QString& from,
                                  const QString& to)
{
    if (from == to)
        return {};
    if (project.has(kalatt::table))
        return movesOf(project, document, from, to);
    const StoredFile file = findFile(from, documentName(document.row));
    if (!file.exists)
        return {};
    return {{file.path, to + files::nameOf(file.path)}};
}

void alignNumbers(Project& project, const Report& report)
{
    report("Processing enquiry & job numbers...");
    FolderRule oldRule(project, FolderRule::Edition::Old);
    FolderRule newRule(project);
    for (const Row& row : project.kalin().rows()) {
        if (row[kalin::JOBNO].isEmpty() && row[kalin::ENQNO].isEmpty())
            continue;
        const Values numbers = {{kalin::JOBNO, alignedNumber(row[kalin::JOBNO])},
                                {kalin::ENQNO, alignedNumber(row[kalin::ENQNO])}};
        const Document document{Direction::Outgoing, row};
        const QString from = oldRule.folderOf(document);
        const QString to = newRule.folderOf(Document{Direction::Outgoing, row.with(numbers)});
        const auto writeRow = [&] { project.kalin().update(row, numbers); };
        if (const auto blocked = moveFiles(movesOfStep(project, document, from, to), writeRow)) {
            report(unableToMove(*blocked));
            writeRow();
        }
    }
}

// The moves that the files of incoming documents are due, a list for each document that has any.
std::vector<std::vector<FileMove>> strayFiles(const Project& project)
{
    std::vector<std::vector<FileMove>> strays;
    FolderRule rule(project);
    for (const Row& row : project.kalrecd().rows()) {
        if (auto moves = movesOfStrays(project, rule, {Direction::Incoming, row}); !moves.empty())
            strays.push_back(std::move(moves));
    }
    return strays;
}

void moveStrayFiles(Project& project, const Report& report)
{
    for (const std::vector<FileMove>& moves : strayFiles(project)) {
        if (const auto blocked = moveFiles(moves, [] {}))
            report(unableToMove(*blocked));
    }
}

// Earlier programs left blank every logical that they were not given, which outside readers take for null.
void writeBlankLogicalsFalse(Project& project, const TableSpec& spec)
{
    if (project.has(spec))
        project.table(spec).writeBlankLogicalsFalse();
}

// What follows the last step of every upgrade, recorded once it is done. Each part may be repeated.
void closeUpgrade(Project& project, const Report& report)
{
    moveStrayFiles(project, report);
    for (const TableSpec* spec : allTables)
        writeBlankLogicalsFalse(project, *spec);
    recordUpgradeClosed(project.kalpm());
}

void stepTo(Project& project, Structure structure, const Report& report)
{
    report("Updating structure to: " + structureText(structure));
    if (structure == extensionsStored)
        storeExtensions(project);
    if (structure == numbersAligned)
        alignNumbers(project, report);
    for (const TableSpec* spec : allTables)
        applySchema(project, *spec, structure);
    writeStructureVersion(project.kalpm(), structure);
    project.closeTables();
}

} // namespace

StructureState structureStateOf(const Database& database)
{
    const QString version = database.structureVersion();
    if (version == structureText(currentStructure))
        return StructureState::Current;
    if (version.isEmpty() || knownStructure(version))
        return StructureState::Older;
    return database.isNewerThanProgram() ? StructureState::Newer : StructureState::Unknown;
}

bool upgradeStructure(Project& project, const Report& report)
{
    return workAlone(project, [&] {
        if (project.structureVersion().isEmpty())
            writeStructureVersion(project.kalpm(), firstStructure);
        for (Structure at = knownStructure(project.structureVersion()).value(); at < currentStructure; ++at)
            stepTo(project, at + 1, report);
        closeUpgrade(project, report);
        hashClearPasswords(project.kalusr());
        eraseLeftOvers(project.dataLocation());
    });
}

void finishUpgrade(Project& project)
{
    if (project.isUpgradeUnfinished())
        closeUpgrade(project, [](const QString& /*line*/) {});
}

void widenTitles(Project& project)
{
    if (project.isViewOnly() || project.kalusr().width(kalusr::TITLE) >= kalusr::TITLE.width)
        return;
    // The users' column is the one that is tested, so it goes last.
    std::ignore = workAlone(project, [&] {
        project.kalcont().ensureColumns(std::array<AnyField, 1>{kalcont::TITLE});
        project.kalusr().ensureColumns(std::array<AnyField, 1>{kalusr::TITLE});
    });
}

} // namespace corvanelle
