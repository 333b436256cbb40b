#pragma once

#include "library/app.h"
#include "library/document.h"

namespace corvanelle {

// What the logged-in user may do in a form that shows a document's distribution. Everybody may change the mark and
// the remarks of his own row.
struct DistributionRights {
    bool readsTexts = false; // the document's notes and the recipients' remarks
    bool editsNotes = false;
    bool addsRecipients = false;
    bool shapesRows = false; // changes reasons and deletes recipients
    bool answersForOthers = false;
};

DistributionRights rightsInEditor(const App& app, const Document& document);

// In the recipient's lists and view, where neither a superuser nor the document's enterer is anybody special.
DistributionRights rightsAsRecipient(const App& app, const Document& document);

} // namespace corvanelle
