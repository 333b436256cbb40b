#pragma once

#include "register/details.h"

namespace corvanelle {

// Saves what an edit form holds over the document that it opened with, and moves the files if their folder changes.
// Returns the saved document. False, after a message, when nothing was moved or written.
Document saveDetails(App& app, const Document& opened, const Details& details, Purpose purpose);

} // namespace corvanelle
