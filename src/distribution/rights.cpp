#include "distribution/rights.h"

#include "library/documentlookups.h"
#include "library/privacy.h"

namespace corvanelle {

DistributionRights rightsInEditor(const App& app, const Document& document)
{
    const bool owner = hasOwnerRights(app.user, document);
    return {
        .readsTexts = mayRead(app, document),
        .editsNotes = owner,
        .addsRecipients = owner || recipientRow(app.project(), document.key(), app.user.code),
        .shapesRows = owner,
        .answersForOthers = app.user.superUser,
    };
}

// A user who was taken off a private document after his list was made must not put himself back on it.
DistributionRights rightsAsRecipient(const App& app, const Document& document)
{
    const bool reads = mayRead(app, document);
    return {
        .readsTexts = reads,
        .editsNotes = document && document.owner() == app.user.code,
        .addsRecipients = reads,
    };
}

} // namespace corvanelle
