#pragma once

#include "library/app.h"
#include "library/storedfiles.h"

// The document store: opening files for the user. Each function reports its own failure in a box, and answers
// whether the file opened.
namespace corvanelle {

enum class Protection { ReadOnly, Writable, Unchanged };

// Opens the stored file itself. The protection stays on it, for everybody, until it is next changed.
bool viewInPlace(App& app, const StoredFile& file, Protection protection);

// Opens a read-only copy in the temp folder, in place of any earlier one.
bool viewCopy(App& app, const StoredFile& file);

// "Sorry - Unable to locate Document.", and where it was looked for.
void reportNotFound(Dialogs& dialogs, const StoredFile& file);

// The document as it is stored now, or its parent if it is a copy record. False, after a message, when it is gone.
Document locateOriginal(App& app, const DocumentKey& document);

} // namespace corvanelle
