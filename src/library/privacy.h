#pragma once

#include "library/app.h"
#include "library/document.h"

// Who may do what with a document. Nobody has a right to a document that is false.
namespace corvanelle {

inline const QString privateTitle = "** Private **";

// A superuser, the document's owner, or the user who keyed it.
bool hasOwnerRights(const User& user, const Document& document);

// By the row alone: it is public, or the user has owner rights. This is the right to edit its details.
bool mayEdit(const User& user, const Document& document);

// The right to view the file and the attachments, and to record copies. A copy record needs it to its parent too,
// since it keeps the privacy that the parent had when the copy was made. One whose parent is gone goes by itself.
bool mayOpen(const App& app, const Document& document);

// The right to open it, or a place in its distribution.
bool mayRead(const App& app, const Document& document);

// The title as lists show it: masked for a user who may not edit the row.
QString docTitle(const User& user, const Document& document);

} // namespace corvanelle
