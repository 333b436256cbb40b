#include "library/filing.h"

#include "library/documentlookups.h"
#include "library/errors.h"
#include "library/texts.h"
#include "platform/base/codepage.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/step.h"

#include <QScopeGuard>

namespace corvanelle {
namespace {

using Outcome = Filing::Outcome;

// A row that is about to be appended, and the name that its file is to have.
struct Entry {
    QString folder;
    StoredName name;
    Values values;
};

const Assignment* find(const Values& values, const TextField& field)
{
    const auto found = std::ranges::find(values, field.name, [](const Assignment& each) { return each.field.name; });
    return found == values.end() ? nullptr : &*found;
}

QString textOf(const Values& values, const TextField& field)
{
    const Assignment* found = find(values, field);
    return found ? std::get<QString>(found->value) : QString();
}

// The whole extension, in the letters that a row can hold of it.
QString extensionOf(const Intake& intake)
{
    return codepage::decode(codepage::encode(codepage::capitals(files::extensionOf(intake.file).trimmed())));
}

// A number is issued again after its row was removed, and that row's file may still be there. Under the table's lock
// nobody else gives a file that name, so one listing finds every such file.
bool setAsideLeftOvers(const QString& folder, const StoredName& name)
{
    const StoredName asStored{name.stem, name.extension.left(kalin::ATTEXT.width).trimmed()};
    return std::ranges::all_of(filesLike(folder, asStored), [&](const QString& left) {
        return files::move(folder + left, folder + freeName(folder, left));
    });
}

// Where `append` placed the file, and how many rows the table had then, for `takeBack`.
struct Placed {
    QString file;
    RowNumber countBefore = 0;
};

// Runs under the table's lock. The staged file lies in the folder that `takeIn` made, or in the one that an
// attachment's document had before it moved. Once the left-overs are set aside, the name is free in every letter case.
Filing append(Table& table, const QString& staged, Entry entry, Placed& placed)
{
    const QString file = entry.folder + entry.name.text();
    const auto moveIn = [&] {
        const bool folderIsThere = files::folderOf(staged) == entry.folder || files::makeFolder(entry.folder);
        return folderIsThere && files::moveOwnToFreeName(staged, file);
    };
    if (!setAsideLeftOvers(entry.folder, entry.name) || !(staged.isEmpty() || moveIn()))
        return {Outcome::CopyFailed, file};
    if (!staged.isEmpty())
        placed = {file, static_cast<RowNumber>(table.rowCount())};
    if (!find(entry.values, kalin::ATTEXT))
        entry.values.emplace_back(kalin::ATTEXT, entry.name.extension);
    return {Outcome::Filed, file, table.append(entry.values)};
}

// After a failure of the append, or of the sync at the end of its lock: the row may have been written all the same,
// and this process may take it for gone when it is not. Under a lock of its own, only the count on the server tells:
// while it stands where it stood, no row has been counted since, so the file is nobody's and goes. Once it has grown,
// the row may be among the rows counted, and its file stays. A file that cannot be taken away is told of.
[[noreturn]] void takeBack(const Error& error, Table& table, const Placed& placed)
{
    if (placed.file.isEmpty())
        throw;
    enum class Left { Away, MayBeCounted, Stays };
    Left left = Left::Stays;
    try {
        left = table.locked([&] {
            if (table.countOnServer() != placed.countBefore)
                return Left::MayBeCounted;
            return files::erase(placed.file) ? Left::Away : Left::Stays;
        });
    } catch (const Error&) {
    }
    if (left == Left::Stays)
        throw Error(error.number(),
                    error.message() + "\n\nThe file " + placed.file + " could not be taken away again.");
    throw;
}

// The copy may be slow, so it is made before `enter` locks anything. A source that is already a row's file is only
// copied: erasing it would part that row from its file.
Filing takeIn(const Project& project, const Intake& intake, const QString& folder,
              const std::function<Filing(const QString& staged)>& enter)
{
    if (intake.file.isEmpty())
        return enter({});
    const bool mayErase = intake.afterwards == Intake::Source::Erase && !isStoredFile(project, intake.file);

    const QString staged = folder + stagingName();
    bool isStaged = false; // until it has got its name
    const auto tidy = qScopeGuard([&] {
        if (isStaged)
            files::erase(staged);
    });
    {
        // Nobody may write a table whose reader's lock is kept, and a copy can take long.
        const files::Waiting copying;
        // The folder is mostly there already: it is made when a first try has failed, unless that failed for want of
        // a source. So the source is looked for only then.
        const auto copy = [&] { return files::copyOwn(intake.file, staged); };
        const auto missing = [&] { return !files::exists(intake.file); };
        if (!copy() && (missing() || !(files::makeFolder(folder) && copy())))
            return {missing() ? Outcome::SourceMissing : Outcome::CopyFailed, folder};
    }

    isStaged = true;
    Filing filing = enter(staged);
    isStaged = !filing.row;
    const bool sourceGoes = filing.row && mayErase && !mayBeOneFile(intake.file, filing.file);
    if (sourceGoes && !files::erase(intake.file))
        filing.outcome = Outcome::SourceStays;
    return filing;
}

// Runs under the lock of the document's table, which keeps the document where it is.
Filing appendAttachment(Project& project, const Document& document, const QString& staged, const QString& extension,
                        Values values)
{
    Table& table = project.kalatt();
    const DocumentKey key = document.key();
    Placed placed;
    try {
        return table.locked([&]() -> Filing {
            const int highest = val(attachmentsOf(project, key).last()[kalatt::ATTNO]);
            if (highest >= highestNumber)
                return {Outcome::NoNumberLeft};
            const QString attNo = paddedNumber(highest + 1);
            values.insert(values.end(),
                          {{kalatt::COMPREF, key.marker()}, {kalatt::DOCNO, key.number}, {kalatt::ATTNO, attNo}});
            const Entry entry{
                getDocumentLocation(project, document), {attachmentStem(key.number, attNo), extension}, values};
            return append(table, staged, entry, placed);
        });
    } catch (const Error& error) {
        takeBack(error, table, placed);
    }
}

} // namespace

Filing fileDocument(Project& project, const Placement& placement, const Intake& intake, const DrawRow& draw)
{
    Table& table = documentTable(project, placement.direction);
    const QString folder = getDocumentLocation(project, placement);
    return takeIn(project, intake, folder, [&](const QString& staged) {
        Placed placed;
        try {
            return table.locked([&]() -> Filing {
                const std::optional<Values> values = draw();
                if (!values)
                    return {Outcome::NoNumberLeft, folder};
                const QString extension = staged.isEmpty() ? textOf(*values, kalin::ATTEXT) : extensionOf(intake);
                return append(table, staged, {folder, {textOf(*values, kalin::DOCNO), extension}, *values}, placed);
            });
        } catch (const Error& error) {
            takeBack(error, table, placed);
        }
    });
}

Filing fileAttachment(Project& project, const DocumentKey& document, const Intake& intake, const Values& values)
{
    const Document before = findDocument(project, document);
    if (!before)
        return {Outcome::DocumentGone};
    // The lock of the document's table also keeps the document from moving or going meanwhile.
    return takeIn(project, intake, getDocumentLocation(project, before), [&](const QString& staged) {
        return documentTable(project, document.direction).locked([&]() -> Filing {
            const Document now = findDocument(project, document);
            if (!now)
                return {Outcome::DocumentGone};
            return appendAttachment(project, now, staged, extensionOf(intake), values);
        });
    });
}

void report(App& app, const Filing& filing, const Intake& intake)
{
    switch (filing.outcome) {
    case Outcome::Filed: break;
    case Outcome::SourceStays: delErr(app); break;
    case Outcome::CopyFailed: copyErr(app, intake.file, filing.file); break;
    case Outcome::SourceMissing:
        app.dialogs.warn("The specified Attachment File cannot be found!\n[" + intake.file + "]", "Error");
        break;
    case Outcome::NoNumberLeft: app.dialogs.warn(noNumberLeft, "Problem"); break;
    case Outcome::DocumentGone: app.dialogs.warn(documentGone, "Problem"); break;
    }
}

std::vector<HandBack> handBack(Project& project, Direction direction, const QStringList& stored, const QString& folder,
                               const std::function<bool()>& removeRows)
{
    Table& table = documentTable(project, direction);
    table.locked([] {}); // a view-only database refuses here, before any file is touched

    std::vector<HandBack> results;
    files::makeFolder(folder);
    for (const QString& file : stored) {
        const QString target = folder + freeName(folder, files::nameOf(file));
        const bool placed = files::place(file, target);
        if (placed)
            files::setReadOnly(target, false);
        results.push_back({placed ? HandBack::Outcome::Moved : HandBack::Outcome::CopyFailed, file, target});
    }

    if (!table.locked(removeRows)) {
        for (const HandBack& result : results) {
            if (result.outcome == HandBack::Outcome::Moved)
                files::erase(result.to);
        }
        return {};
    }

    // From here on the numbers may be issued again, and an old name be a new row's.
    table.locked([&] {
        for (HandBack& result : results) {
            const bool moved = result.outcome == HandBack::Outcome::Moved;
            if (moved && !(files::sameContent(result.from, result.to) && files::erase(result.from)))
                result.outcome = HandBack::Outcome::EraseFailed;
        }
    });
    return results;
}

void report(App& app, const HandBack& handBack)
{
    if (handBack.outcome == HandBack::Outcome::CopyFailed)
        copyErr(app, handBack.from, handBack.to);
    else if (handBack.outcome == HandBack::Outcome::EraseFailed)
        delErr(app);
}

} // namespace corvanelle
