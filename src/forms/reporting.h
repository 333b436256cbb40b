#pragma once

#include "library/app.h"
#include "platform/reports/content.h"

// Running a layout of layouts/ by its name, under the database's title and logo and today's date:
//
//     previewReport(app, "RESULTS", {.rows = hits.toVector(), .values = {{"title", maskedTitle}}});
//
// A long report shows its progress while it is paged, and Esc then abandons it.
namespace corvanelle {

// Shows the pages in a modal form, from which they can be printed or saved as a .PDF file.
void previewReport(App& app, const QString& layout, ReportContent content);

// Asks for the printer, proposing the workstation's, and prints every page.
void printReport(App& app, const QString& layout, ReportContent content);

} // namespace corvanelle
