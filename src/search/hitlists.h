#pragma once

#include "library/app.h"
#include "library/document.h"

// The lists of what a scan found. Each needs at least one hit.
namespace corvanelle {

// RESULTS or RESULTSINCOMING. Returns the number of the last document whose details were saved, or an empty text.
QString showResults(App& app, Direction direction, std::vector<Row> hits);

void showLostDocs(App& app, std::vector<Row> hits);

} // namespace corvanelle
