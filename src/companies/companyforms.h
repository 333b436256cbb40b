#pragma once

#include "library/app.h"

// The dialogs for companies and contacts. Each returns the row as it was saved, or an empty one when nothing was.
namespace corvanelle {

Row showAddCompany(App& app);
Row showEditCompany(App& app, const Row& company);

Row showAddContact(App& app, const Row& company);

// Starts from the stored contact and writes only KALCONT: a caller that lists a copy renews it from the result.
Row showEditContact(App& app, const QString& company, const QString& contact);

// The chooser of contact reports and labels. `companies` are all of them, in the order in which they are to be listed.
void showContactReports(App& app, const Rows& companies, const Row& company, const Row& contact);

} // namespace corvanelle
