/*
 * Makes a paged report from a layout and its content, and PDF bytes from a report, which go to a
 * printer by way of a temporary file or to a file that the user picks. Each long step is given a
 * callback from progressOf, which shows how far it has come and answers whether to go on. A null
 * report or empty bytes mean that it was stopped, and the steps after it are skipped.
 */
#include "forms/reportoutput.h"

#include "library/logo.h"
#include "library/printer.h"
#include "library/safenames.h"
#include "platform/base/error.h"
#include "platform/files/files.h"

namespace corvanelle {

using namespace std::chrono_literals;

namespace {

// The callback keeps a reference to `app`, which must outlive it. `all` divides, so it must not be
// 0; 3 done of 8 shows as 37%, the fraction being dropped.
reports::Progress progressOf(App& app, const QString& work)
{
    return [&app, work](int done, int all) {
        app.dialogs.notify(QString("%1... %2% (Esc to stop)").arg(work).arg(100LL * done / all), 1s);
        return app.dialogs.keepGoing();
    };
}

Letterhead letterheadOf(const App& app)
{
    const Project& project = app.project();
    // The date format is copied into the function, which so needs neither `project` nor its
    // settings later on.
    return {.title = project.settings.title,
            .logo = bitmapOf(project.kalpj().rows().first()[kalpj::LOGO]),
            .date = app.clock.today(),
            .dateText = [format = project.settings.dateFormat](QDate date) { return dateText(date, format); }};
}

QString fileNameOf(const reports::Report& report)
{
    return safeName(report.title()) + ".pdf";
}

} // namespace

std::unique_ptr<reports::Report> runReport(App& app, const QString& layout, ReportContent content)
{
    return reports::runLayout(reports::loadLayout(layout), std::move(content), letterheadOf(app),
                              progressOf(app, "Preparing the report"));
}

void sendToPrinter(App& app, const reports::Report& report)
{
    const std::optional<QString> printer = app.dialogs.pickPrinter(currentPrinter(app.workstation));
    if (!printer)
        return;
    const QByteArray pages = toPdf(report, progressOf(app, "Printing"));
    if (pages.isEmpty())
        return;

    const QString file = app.workstation.tempDir + fileNameOf(report);
    files::write(file, pages);
    if (!app.desktop.print(file, *printer))
        throw Error(ErrorNumber::Printer, "Error accessing printer " + *printer);
}

void saveAsPdf(App& app, const reports::Report& report)
{
    const std::optional<QString> file = app.dialogs.pickNewFile("Save as PDF", "C:\\" + fileNameOf(report));
    if (!file)
        return;
    const QByteArray pages = toPdf(report, progressOf(app, "Saving"));
    if (pages.isEmpty())
        return;

    // A failed write ends in a warning and goes no further, whereas sendToPrinter lets its errors
    // reach the caller.
    try {
        files::write(*file, pages);
        app.dialogs.notify("Saved " + *file, 3s);
    } catch (const Error& error) {
        app.dialogs.warn(error.message(), "Problem");
    }
}

} // namespace corvanelle
