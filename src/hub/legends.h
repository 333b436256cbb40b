#pragma once

#include "library/app.h"

namespace corvanelle {

enum class LegendPage { Companies, Contacts, Outgoing, Incoming };

// The key to the row colours of the hub's lists.
void showLegendCompanies(App& app, LegendPage first = LegendPage::Companies);

} // namespace corvanelle
