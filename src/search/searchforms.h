#pragma once

#include "library/app.h"
#include "library/document.h"

namespace corvanelle {

// SEARCH or SEARCHINCOMING, with its result list. Returns the number of the document that was looked up by its
// number, else of the last one saved from a result list, else `current`. It may have been removed since.
QString showSearch(App& app, Direction direction, const QString& current);

// MISSINGDOCS, with its list LOSTDOCS.
void showMissingDocs(App& app);

} // namespace corvanelle
