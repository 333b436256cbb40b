#pragma once

#include "library/app.h"

namespace corvanelle {

// The merge tags with their values for an outgoing document, in the order in which they are replaced.
// A row that is missing gives empty values.
std::vector<Replacement> mergeTags(const App& app, const QString& docNo);

// The same for the document's row as the caller has it.
std::vector<Replacement> mergeTags(const App& app, const Row& document);

} // namespace corvanelle
