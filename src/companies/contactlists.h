#pragma once

#include "library/project.h"
#include "platform/reports/content.h"

namespace corvanelle {

// What the layout COMPANIES is run over.
ReportContent companyList(const Rows& companies);

// What ALLCONTACTS, SHORTCONTACTS and CONTACTS are run over. Ceased companies and contacts are listed, and marked.
ReportContent contactList(const Project& project, const Rows& contacts, const Row& selectedCompany);

// What the label layouts are run over.
ReportContent labelList(const Project& project, const Rows& labels);

// Makes the work table TMPLBL anew, with a row for each position of a sheet, down each column in turn: a copy of the
// contact where the position is wanted, and a blank row elsewhere.
Table makeLabelTable(const Project& project, const QString& tempDir, const Row& contact,
                     const std::vector<bool>& wanted);

} // namespace corvanelle
