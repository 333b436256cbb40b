#pragma once

#include "library/app.h"
#include "library/document.h"

namespace corvanelle {

// Lists the attachments of a stored document, or of its parent if it is a copy record, and returns when the form has
// closed. Whoever gets this far may add, comment and remove: the right to the document is for the caller to test.
void showAttachments(App& app, const DocumentKey& document);

} // namespace corvanelle
