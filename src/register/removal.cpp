// The removal of a document, as operations.h declares it.

#include "library/documentlookups.h"
#include "library/filing.h"
#include "library/viewing.h"
#include "register/operations.h"

namespace corvanelle {
namespace {

bool refusedForCopies(App& app, const Document& document)
{
    if (document.direction == Direction::Incoming || copiesOf(app.project(), document.number()).empty())
        return false;
    app.dialogs.warn("Unable to delete - copied to:\n" + getCopiesTo(app.project(), document.number()), "Problem");
    return true;
}

bool isConfirmed(App& app, const Document& document, Caller caller)
{
    const StoredFile file = documentFile(app.project(), document);
    if (caller == Caller::ResultList && document.direction == Direction::Incoming) {
        if (!file.exists)
            reportNotFound(app.dialogs, file);
        return file.exists;
    }
    const QString missing = "Unable to locate Document.\nNot Found at :" + file.path + "\nDo You Want To Delete Anyway";
    return (file.exists || document.isCopy() || app.dialogs.ask(missing, "Problem")) &&
           app.dialogs.ask("Delete Document No. [" + document.number() + "]", "Are You Sure");
}

void removeAll(Table& table, const Rows& rows)
{
    table.locked([&] {
        for (const Row& row : rows.toVector())
            table.remove(row);
    });
}

// Where the document's files are to be found, and the names that its rows give them.
struct Listing {
    QString folder;
    QStringList names; // the document's own first, unless it is a copy record; then each attachment's with its row

    bool operator==(const Listing&) const = default;
};

Listing listingOf(const Project& project, const Document& document)
{
    Listing listing{getDocumentLocation(project, document), {}};
    if (!document.isCopy())
        listing.names << documentName(document.row).text();
    for (const Row& attachment : attachmentsOf(project, document.key()))
        listing.names << QString::number(attachment.number()) + ' ' + attachmentName(attachment).text();
    return listing;
}

enum class Removed { Done, Gone, Changed };

// Runs under the lock of the document's table, which every filing of an attachment and every move takes too. The
// files were listed and copied out before it: when another workstation has meanwhile moved the document or changed
// its attachments, a file would be left without its row, or a new one go unseen, so nothing is removed.
// The document's row goes last, or the next document of its number might inherit the others.
Removed removeRows(Project& project, const Document& document, const Listing& listed)
{
    const Document now = reread(project, document);
    if (!now)
        return Removed::Gone;
    if (listingOf(project, now) != listed)
        return Removed::Changed;
    removeAll(project.kalatt(), attachmentsOf(project, document.key()));
    removeAll(project.kalis(), distributionOf(project, document.key()));
    return documentTable(project, document.direction).remove(document.row) ? Removed::Done : Removed::Gone;
}

void reportDocumentFile(App& app, const HandBack& result)
{
    if (result.outcome == HandBack::Outcome::CopyFailed) {
        app.dialogs.warn("Unable to move :\n[" + result.from + "]", "Document Not Moved");
        return;
    }
    app.dialogs.warn("Document moved to :\n[" + result.to + "]", "Moved");
    report(app, result);
}

// False when the document stays.
bool remove(App& app, const Document& document)
{
    Project& project = app.project();
    const Listing listed = listingOf(project, document);
    const StoredFile own = document.isCopy() ? StoredFile{} : documentFile(project, document);
    QStringList stored;
    if (own.exists)
        stored << own.path;
    for (const Row& attachment : attachmentsOf(project, document.key())) {
        if (const StoredFile file = attachmentFile(project, document, attachment); file.exists)
            stored << file.path;
    }

    Removed removed = Removed::Gone;
    const std::vector<HandBack> results =
        handBack(project, document.direction, stored, app.workstation.ini.incoming, [&] {
            removed = removeRows(project, document, listed);
            return removed == Removed::Done;
        });
    if (removed == Removed::Changed) {
        app.dialogs.warn("Unable to delete - Document No. [" + document.number() +
                             "] or its attachments were changed by another user meanwhile.\nNothing was deleted.",
                         "Problem");
        return false;
    }
    for (const HandBack& result : results) {
        if (result.from == own.path)
            reportDocumentFile(app, result);
        else
            report(app, result);
    }
    return true;
}

} // namespace

bool removeDocument(App& app, const DocumentKey& document, Caller caller)
{
    const Document asked = findDocument(app.project(), document);
    if (!asked) {
        app.dialogs.warn(documentGone, "Problem");
        return true;
    }
    if (!app.user.superUser || refusedForCopies(app, asked) || !isConfirmed(app, asked, caller))
        return false;

    // It may have been moved, copied or removed while the user was asked.
    const Document now = reread(app.project(), asked);
    if (!now)
        return true;
    if (refusedForCopies(app, now))
        return false;
    return remove(app, now);
}

} // namespace corvanelle
