#pragma once

#include "library/app.h"

namespace corvanelle {

// Saves the details of the company that has the reference `stored`. Empty, after the user has been told why or has
// declined, when nothing was saved.
//
// Another `reference` is carried into every row that names the company, and the files of its documents move with them.
// That needs the database to this user alone, and a company without private or secure documents. If a file cannot
// be moved nothing changes. A change that is cut off leaves every file where its row says, and is finished by
// repeating it, because the company's own row is written last.
[[nodiscard]] Row saveCompany(App& app, const QString& stored, const QString& reference, Values details);

} // namespace corvanelle
