#include "library/relocation.h"

#include "library/documentlookups.h"
#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace corvanelle {
namespace {

// Files that lie under both their names for the moment.
class SecondNames {
public:
    // Returns the first move that cannot be made.
    std::optional<FileMove> place(const std::vector<FileMove>& moves)
    {
        const auto failed = std::ranges::find_if_not(moves, [this](const FileMove& move) { return placeOne(move); });
        return failed == moves.end() ? std::nullopt : std::optional(*failed);
    }

    void removeNew() const { std::ranges::for_each(newNames_, files::erase); }
    void removeOld() const { std::ranges::for_each(oldNames_, files::erase); }

private:
    bool placeOne(const FileMove& move)
    {
        // Whoever has the file open would save it under the old name, where nobody will look again.
        if (files::isInUse(move.from))
            return false;
        if (files::exists(move.to)) {
            if (!files::sameContent(move.from, move.to))
                return false;
            if (mayBeOneFile(move.from, move.to))
                return true;
        } else {
            if (!files::makeFolder(files::folderOf(move.to)) || !files::place(move.from, move.to))
                return false;
            newNames_ << move.to;
        }
        oldNames_ << move.from;
        return true;
    }

    QStringList newNames_;
    QStringList oldNames_;
};

// What saving some changes would do to a document's files.
struct Plan {
    QString from;
    QString to;
    std::vector<FileMove> moves;

    bool operator==(const Plan&) const = default;
};

Plan planFor(const Project& project, const Document& stored, const Values& changes)
{
    if (stored.isCopy())
        return {};
    FolderRule rule(project);
    Plan plan{rule.folderOf(stored), rule.folderOf(Document{stored.direction, stored.row.with(changes)})};
    if (plan.from != plan.to)
        plan.moves = movesOf(project, stored, plan.from, plan.to);
    return plan;
}

// The row decides, since it may have been written after all, by a save that then failed or by another workstation.
// Once it has gone, its number may have been issued again and the new names be the next document's: they stay.
void withdraw(Project& project, const Document& document, const Plan& plan, const SecondNames& names)
{
    documentTable(project, document.direction).locked([&] {
        const Document stored = reread(project, document);
        if (stored && getDocumentLocation(project, stored) != plan.to)
            names.removeNew();
    });
}

// False when another workstation has changed the document or its files since the plan was made.
Document commit(Project& project, const Document& document, const Values& changes, const Plan& plan,
                const SecondNames& names)
{
    Table& table = documentTable(project, document.direction);
    const Row saved = table.locked([&] {
        const Document stored = reread(project, document);
        const bool arrived = std::ranges::all_of(plan.moves, files::exists, &FileMove::to);
        if (!stored || !arrived || planFor(project, stored, changes) != plan)
            return Row();
        return table.update(stored.row, changes);
    });
    // The row is on disk only now that its lock has ended. Under a new one, nobody can be moving the document back.
    if (saved && !plan.moves.empty()) {
        table.locked([&] {
            if (getDocumentLocation(project, reread(project, document)) == plan.to)
                names.removeOld();
        });
    }
    return {document.direction, saved};
}

} // namespace

std::vector<FileMove> movesOf(const Project& project, const Document& document, const QString& fromFolder,
                              const QString& toFolder)
{
    if (document.isCopy())
        return {};
    std::vector<StoredName> names{documentName(document.row)};
    for (const Row& attachment : attachmentsOf(project, document.key()))
        names.push_back(attachmentName(attachment));

    std::vector<FileMove> moves;
    for (const StoredName& name : names) {
        const StoredFile file = findFile(project, document, fromFolder, name);
        if (!file.exists)
            continue;
        // A file that would be taken for this one is as much in the way as one of the very same name.
        const StoredFile rival = findFile(toFolder, name);
        moves.push_back({file.path, rival.exists ? rival.path : toFolder + files::nameOf(file.path)});
    }
    return moves;
}

std::vector<FileMove> movesOfStrays(const Project& project, FolderRule& rule, const Document& document)
{
    const std::optional<Placement> earlier = earlierPlacement(document);
    if (!earlier)
        return {};
    const QString from = rule.folderOf(*earlier);
    const QString to = rule.folderOf(document);
    return from == to ? std::vector<FileMove>() : movesOf(project, document, from, to);
}

std::optional<FileMove> moveFiles(const std::vector<FileMove>& moves, const std::function<void()>& writeRows)
{
    SecondNames names;
    if (auto blocked = names.place(moves)) {
        names.removeNew();
        return blocked;
    }
    writeRows();
    names.removeOld();
    return std::nullopt;
}

MoveResult relocate(Project& project, const Document& document, const Values& changes, MissingFile missing)
{
    using Outcome = MoveResult::Outcome;

    // Under the write lock, so that a view-only database refuses before any file is touched.
    const Document stored =
        documentTable(project, document.direction).locked([&] { return reread(project, document); });
    if (!stored)
        return {Outcome::DocumentGone};
    const Plan plan = planFor(project, stored, changes);
    if (missing == MissingFile::Refuse && plan.from != plan.to && !documentFile(project, stored).exists)
        return {Outcome::FileMissing};

    SecondNames names;
    Document saved;
    try {
        if (!names.place(plan.moves))
            saved = commit(project, document, changes, plan, names);
    } catch (const Error&) {
        withdraw(project, document, plan, names);
        throw;
    }
    if (saved)
        return {Outcome::Saved, saved};
    withdraw(project, document, plan, names);
    return {Outcome::Blocked};
}

} // namespace corvanelle
