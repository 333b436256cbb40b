#pragma once

#include "maintenance/exportfolder.h"

#include <functional>

namespace corvanelle {

struct ImportChoice {
    bool companies = true;
    bool contacts = true; // counts only with the companies
    bool companyComments = false;
    bool contactComments = false;
    bool users = false;
};

// Adds those companies, contacts and users of the tables in `folder` whose keys are new, and shows the new users'
// first passwords. A table that is missing is reported and passed over; one that cannot be read fails the run, though
// the other steps are still made. `showStep` is told of each step as it begins.
RunOutcome importFrom(App& app, const QString& folder, const ImportChoice& choice,
                      const std::function<void(const QString&)>& showStep);

} // namespace corvanelle
