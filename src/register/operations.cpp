/*
 * Carries out the commands on a stored document and the making of new ones. A command on a stored
 * document first reads the row afresh and tests the user's right on it, then passes that row on to
 * a form or to the viewer. The makers of new documents run their form and hand its result to one
 * shared follow-up for options, attachments and distribution.
 */
#include "register/operations.h"

#include "attachments/attachmentforms.h"
#include "distribution/distributionforms.h"
#include "distribution/recipients.h"
#include "library/lookups.h"
#include "library/privacy.h"
#include "library/texts.h"
#include "library/viewing.h"
#include "register/documentforms.h"

namespace corvanelle {
namespace {

// A list's buttons go by a row that may be out of date, so the right is tested again on the stored one.
Document permitted(App& app, const DocumentKey& key, const std::function<bool(const Document&)>& hasRight)
{
    Document document = findDocument(app.project(), key);
    if (document && hasRight(document))
        return document;
    app.dialogs.warn(document ? "Sorry - This document is private." : documentGone, "Problem");
    return {};
}

Document viewable(App& app, const DocumentKey& key, Caller caller)
{
    return permitted(app, key, [&](const Document& document) { return mayView(app, document, caller); });
}

Protection protectionFor(const User& user, const Document& document, Caller caller)
{
    // Only the hub sets the protection by owner rights. A result list leaves the file as it
    // stands.
    if (caller == Caller::ResultList)
        return Protection::Unchanged;
    return hasOwnerRights(user, document) ? Protection::Writable : Protection::ReadOnly;
}

bool refusedAsCeased(App& app, const Row& correspondent, const TextField& code)
{
    if (!correspondent[kalcomp::FLAG])
        return false;
    app.dialogs.warn("The Administrator has ceased correspondence with [" + padded(correspondent, code) + "]",
                     "Correspondence Ceased");
    return true;
}

Document followUp(App& app, const Document& document)
{
    // When the form made no document there is nothing to attach to or distribute, so the options
    // are not asked for.
    if (!document)
        return document;
    const DocumentOptions options = showDocOptions(app, {.distribute = app.project().settings.recvMail});
    if (options.addAttachments)
        showAttachments(app, document.key());
    if (options.distribute)
        distributeNewDocument(app, document);
    return document;
}

} // namespace

bool mayView(const App& app, const Document& document, Caller caller)
{
    // Recipients count for an incoming document seen from the hub only. In a result list, and for
    // a letter, mayOpen decides.
    const bool recipientsToo = caller == Caller::Hub && document.direction == Direction::Incoming;
    return recipientsToo ? mayRead(app, document) : mayOpen(app, document);
}

void viewDocument(App& app, const DocumentKey& document, Caller caller)
{
    // The right is tested on the document asked for, but the file is that of the original, which
    // for a copy record is its parent.
    const Document original = viewable(app, document, caller) ? locateOriginal(app, document) : Document{};
    if (!original)
        return;
    const StoredFile file = documentFile(app.project(), original);
    const bool incoming = document.direction == Direction::Incoming;
    // An outgoing document without a file gets its message here when asked for from a result list.
    // In the other cases viewInPlace is called even if the file is missing. The reading is stamped
    // only after viewInPlace succeeds, and on the document asked for.
    if (!file.exists && !incoming && caller == Caller::ResultList)
        app.dialogs.warn("Sorry - Unable to locate Document.\nNot Found at :" + file.path, "Problem");
    else if (viewInPlace(app, file, protectionFor(app.user, original, caller)) && incoming)
        stampFirstRead(app, document);
}

void showDocumentAttachments(App& app, const DocumentKey& document, Caller caller)
{
    if (viewable(app, document, caller))
        showAttachments(app, document);
}

Document editDocument(App& app, const DocumentKey& document, Caller caller)
{
    const Document stored = permitted(app, document, [&](const Document& row) { return mayEdit(app.user, row); });
    if (!stored)
        return {};
    return showEditDetails(app, stored, caller == Caller::Hub ? Purpose::Edit : Purpose::EditFromList);
}

void copyDocumentTo(App& app, const DocumentKey& document)
{
    const Document from = permitted(app, document, [&](const Document& row) { return mayOpen(app, row); });
    // The original must be found, yet the form gets the document asked for, which may itself be a
    // copy record.
    if (from && locateOriginal(app, document))
        showCopyTo(app, from);
}

Document composeLetter(App& app, const QString& company, const QString& contact)
{
    // The contact is looked up only if the company was not refused, so the user gets one message
    // at most.
    if (refusedAsCeased(app, findCompany(app.project(), company), kalcomp::COMPREF) ||
        refusedAsCeased(app, findContact(app.project(), company, contact), kalcont::NAMEREF))
        return {};
    return followUp(app, showCompose(app, company, contact));
}

Document introduceDocument(App& app, const QString& company, const QString& contact)
{
    // Only the company is tested here, so a ceased contact does not stop an introduced document.
    if (refusedAsCeased(app, findCompany(app.project(), company), kalcomp::COMPREF))
        return {};
    return followUp(app, showIntroduce(app, company, contact));
}

Document registerIncoming(App& app, const QString& company)
{
    return followUp(app, showRegister(app, company));
}

} // namespace corvanelle
