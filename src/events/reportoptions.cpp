/*
 * Builds a small form with one button for each variant of a report family, and previews the
 * variant that is pressed. The entry points differ only in the family, the delegations and the
 * subject that they pass on.
 */
#include "events/delegations.h"
#include "events/eventforms.h"
#include "events/eventreports.h"
#include "events/events.h"
#include "events/innerforms.h"
#include "forms/form.h"
#include "forms/reporting.h"

namespace corvanelle {
namespace {

void showReportOptions(App& app, const ReportFamily& family, const Rows& delegations, const QString& subject)
{
    Form form(app, family.form, family.caption);
    form.addHeading("Report Options");
    for (const ReportVariant& variant : family.variants) {
        // Captures by reference: `variant` is the element in family.variants itself, so it
        // outlives the loop, and the other arguments last until run() returns.
        form.Panel::addButton(variant.button, [&] {
            previewReport(app, family.layout, reportOn(app.project(), delegations, subject, variant));
        });
    }
    form.addCloseButton();
    form.fillScreen(0.22, 0); // room for the caption
    form.run();
}

} // namespace

void showDelegateReport(App& app, const Row& event)
{
    showReportOptions(app, delegateReports, delegationsOf(app.project(), event), eventTitle(app.project(), event));
}

void showAttendanceReport(App& app, const QString& company, const QString& contact)
{
    showReportOptions(app, attendanceReports, delegationsOf(app.project(), company, contact),
                      delegateName(app.project(), company, contact));
}

} // namespace corvanelle
