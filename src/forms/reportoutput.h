#pragma once

#include "library/app.h"
#include "platform/reports/report.h"

// The steps behind reporting.h. Each shows its progress when it takes long, and does nothing further after Esc.
namespace corvanelle {

// Null after Esc.
std::unique_ptr<reports::Report> runReport(App& app, const QString& layout, ReportContent content);

// Asks for the printer. Throws an Error that `usual` survives when the printer does not take the pages.
void sendToPrinter(App& app, const reports::Report& report);

// Asks for the file's name.
void saveAsPdf(App& app, const reports::Report& report);

} // namespace corvanelle
