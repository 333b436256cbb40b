#pragma once

#include "library/app.h"

namespace corvanelle {

// Appends the company and makes its folder. Empty when the reference of some company begins with this one.
[[nodiscard]] Row addCompany(Project& project, const QString& reference, Values details);

// Asks first, and refuses a company that has contacts. True when it is gone.
bool deleteCompany(App& app, const Row& company);

// The first company in the order of KALCOMP1, and in that of KALCOMP2, that begins with the text. A name matches in
// any letter case.
Row findCompanyByCode(const Project& project, const QString& start);
Row findCompanyByName(const Project& project, const QString& start);

} // namespace corvanelle
