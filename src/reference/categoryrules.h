#pragma once

#include "library/document.h"

namespace corvanelle {

// Whether a code or description would give a category the name of one of the document store's own levels. As for a
// code, only the first eight characters count.
bool isReservedCategoryName(const QString& name);

// Letter case counts.
bool hasCategoryDescribed(const Project& project, const QString& description);

// Each of these reads documents until it finds one.
bool hasDocumentsOfCategory(const Project& project, Direction direction, const QString& code);
bool hasPrivateDocumentsOfCategory(const Project& project, const QString& code);

} // namespace corvanelle
