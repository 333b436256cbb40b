#pragma once

#include "library/app.h"
#include "library/document.h"

namespace corvanelle {

// What the buttons of a document page say and allow for its current row.
struct DocumentState {
    // Of a copy record, these three tell of its parent.
    bool distributed = false;
    bool hasRemarks = false;
    bool hasAttachments = false;

    bool mayView = false; // the file and the attachments, and "Copy To..."
    bool mayEdit = false;
};

// `document` is false for an empty list.
DocumentState stateOf(const App& app, const Document& document);

} // namespace corvanelle
