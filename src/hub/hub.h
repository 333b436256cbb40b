#pragma once

#include "library/app.h"

namespace corvanelle {

// Companies & Contacts, on the company that was last acted on.
void showCompanies(App& app);

} // namespace corvanelle
