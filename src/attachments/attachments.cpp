/*
 * Files, opens and removes attachments, each of which is a KALATT row with a stored file. Adding
 * refuses a missing or already listed source before it files anything. Deleting asks all its
 * questions first and then gives handBack both the file to move and a callback that removes the
 * row, so that the two are dealt with in one place.
 */
#include "attachments/attachments.h"

#include "library/documentlookups.h"
#include "library/filing.h"
#include "library/privacy.h"
#include "library/viewing.h"
#include "platform/base/codepage.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace corvanelle {
namespace {

// Joins name and type without a dot, so plan and doc give plandoc, and looks for a row whose own
// joined text begins with that in any letter case. The picked name goes through the code page and
// back first, so that a character the code page cannot hold is compared in the form in which it
// comes out again.
bool isListed(const Project& project, const Document& document, const PickedFile& file)
{
    const QString picked = codepage::decode(codepage::encode(file.name + file.type));
    return std::ranges::any_of(attachmentsOf(project, document.key()), [&](const Row& row) {
        // Only the file itself has the whole of a long type.
        const QString type = files::extensionOf(attachmentFile(project, document, row).path);
        return (row[kalatt::ORIGNAME] + type).startsWith(picked, Qt::CaseInsensitive);
    });
}

// Having keyed an incoming document gives no right to change what came with it.
bool mayChange(const User& user, const Document& document)
{
    if (document.direction == Direction::Incoming)
        return user.superUser || user.code == document.owner();
    return hasOwnerRights(user, document);
}

// The attachment's row alone does not give the path: its document is looked up first, because
// attachmentFile needs both.
StoredFile fileOf(const Project& project, const Row& attachment)
{
    return attachmentFile(project, findDocument(project, documentOf(attachment)), attachment);
}

} // namespace

// Checks, files and reports, in that order. The caller gets an empty row for a missing source, a
// file already listed or a failed filing, and the user has been told by then.
Row addAttachment(App& app, const DocumentKey& document, const PickedFile& file, const Progress& progress)
{
    const bool moves = isInIncoming(app.workstation, files::folderOf(file.path()));
    // The source is erased only if it lies in the incoming folder or below it. A file picked
    // elsewhere stays where it is.
    const Intake intake{file.path(), moves ? Intake::Source::Erase : Intake::Source::Keep};
    if (!files::exists(intake.file)) {
        report(app, {Filing::Outcome::SourceMissing}, intake);
        return {};
    }
    if (isListed(app.project(), findDocument(app.project(), document), file)) {
        app.dialogs.warn("Attachment Already Listed", "Error");
        return {};
    }

    // Set before the filing, so the folder is remembered even if that fails. FileBoxes offers it
    // as the place to look in next.
    app.remembered.lastIncoming = files::folderOf(intake.file);
    progress("Moving File...");
    const Filing filing = fileAttachment(
        app.project(), document, intake,
        {{kalatt::ORIGNAME, files::stemOf(intake.file)}, {kalatt::ATTEXT, files::extensionOf(intake.file).trimmed()}});
    if (filing.row)
        progress("Saving Details...");
    // Called on success as well: the filing carries its outcome, and report works from that.
    report(app, filing, intake);
    return filing.row;
}

void viewAttachment(App& app, const Row& attachment)
{
    // If the document cannot be located nothing is opened. Otherwise mayChange decides between a
    // writable and a read-only view.
    if (const Document document = locateOriginal(app, documentOf(attachment))) {
        viewInPlace(app, attachmentFile(app.project(), document, attachment),
                    mayChange(app.user, document) ? Protection::Writable : Protection::ReadOnly);
    }
}

void deleteAttachment(App& app, const Row& attachment, const Progress& progress)
{
    if (!app.dialogs.ask("Delete Attachment", "Are You Sure"))
        return;

    Project& project = app.project();
    const QString& incoming = app.workstation.ini.incoming;
    // The second question comes only when the stored file is there to be moved. Refusing it still
    // deletes the attachment; only the first question can stop that.
    const bool moveBack =
        attThere(project, attachment) &&
        app.dialogs.ask("Do you want to move the attached file back to " + incoming, "Move file to " + incoming);

    // If the row went while the user was asked, its number and its file's name may be another's by now.
    QStringList toMove;
    if (moveBack && project.kalatt().row(attachment.number())) {
        progress("Moving File...");
        toMove << fileOf(project, attachment).path;
    }
    // Removal is handed over as a callback, so handBack sets its order against the move. toMove is
    // empty when the user declined the move or the row has gone.
    const auto removeRow = [&] { return project.kalatt().remove(attachment); };
    for (const HandBack& result : handBack(project, documentOf(attachment).direction, toMove, incoming, removeRow))
        report(app, result);
}

} // namespace corvanelle
