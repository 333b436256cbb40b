#pragma once

#include "library/app.h"
#include "library/document.h"

// The ways into the forms of distribution. Each returns when its form has closed.
namespace corvanelle {

// For a document that has just been saved: makes the Default Distribution and opens the editor on it.
void distributeNewDocument(App& app, const Document& document);

// Opens the editor on a stored document, or on its parent if it is a copy record. A document that has recipients then
// counts as reviewed. For one that has none, its owner and the user who keyed it are first offered the Default
// Distribution, and the owner has reviewed it by taking it.
void showDistribution(App& app, const DocumentKey& document);

// The main menu's lists. Each builds its own work table.
void showDistributedToMe(App& app, Direction direction);
void showAwaitingDist(App& app);

void showCorresReports(App& app);

} // namespace corvanelle
