#pragma once

#include "support/forms/driver.h"
#include "support/pdf.h"

// A previewed report, as it would be printed:
//
//     EXPECT_THAT(previewOf(form, "List Companies").text(), HasSubstr("ACME Ltd"));
//
// With CORVANELLE_SCREENSHOTS naming a folder, it is saved there too, under its title.
namespace corvanelle::test {

// The visit that takes the report of a preview.
Visit previewInto(Pdf& pdf);

// Clicks the button, which must open a preview.
Pdf previewOf(Driver& form, const QString& button);

} // namespace corvanelle::test
