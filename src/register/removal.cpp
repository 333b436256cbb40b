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

// The document's row goes last, or the next document of its number might inherit the others.
// False when it has gone already, so that the rows of its number are another's.
bool removeRows(Project& project, const Document& document)
{
    if (!reread(project, document))
        return false;
    removeAll(project.kalatt(), attachmentsOf(project, document.key()));
    removeAll(project.kalis(), distributionOf(project, document.key()));
    return documentTable(project, document.direction).remove(document.row);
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

void remove(App& app, const Document& document)
{
    Project& project = app.project();
    const StoredFile own = document.isCopy() ? StoredFile{} : documentFile(project, document);
    QStringList stored;
    if (own.exists)
        stored << own.path;
    for (const Row& attachment : attachmentsOf(project, document.key())) {
        if (const StoredFile file = attachmentFile(project, document, attachment); file.exists)
            stored << file.path;
    }

    const std::vector<HandBack> results = handBack(project, document.direction, stored, app.workstation.ini.incoming,
                                                   [&] { return removeRows(project, document); });
    for (const HandBack& result : results) {
        if (result.from == own.path)
            reportDocumentFile(app, result);
        else
            report(app, result);
    }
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
    remove(app, now);
    return true;
}

} // namespace corvanelle
