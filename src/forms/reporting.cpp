/*
 * Runs a layout into a report and passes it on to the preview or the printer. A null report ends
 * the work there.
 */
#include "forms/reporting.h"

#include "forms/reportoutput.h"
#include "forms/reportpreview.h"

namespace corvanelle {

void previewReport(App& app, const QString& layout, ReportContent content)
{
    if (const auto report = runReport(app, layout, std::move(content)))
        ReportPreview(app, *report).run();
}

void printReport(App& app, const QString& layout, ReportContent content)
{
    if (const auto report = runReport(app, layout, std::move(content)))
        sendToPrinter(app, *report);
}

} // namespace corvanelle
