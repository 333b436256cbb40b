/*
 * Turns a caught failure into a box for the user and decides whether the run goes on. In usual,
 * adviceOn supplies a text for failures that can be survived, and a linked register that cannot be
 * read has its own; what is left becomes the report of reportOf, after which app.ending is set.
 * The survivable kinds go through Dialogs::tellFailure, which remembers what was told until the
 * user acts. The report and the small boxes at the end go straight to the dialogs. goodbye ends
 * the run without a box, by throwing.
 */
#include "library/errors.h"

#include "library/linkedregister.h"
#include "library/product.h"

namespace corvanelle {
namespace {

const QString wordAdvice = "%1 is unable to load and control Microsoft Word using OLE\n"
                           "\n"
                           "There are a number of possible reasons for this:\n"
                           "\n"
                           "a) You may not have Word installed at all.\n"
                           "b) The OLE automation command for Word may be set incorrectly.\n"
                           "\n"
                           "Please check that Word is installed and/or try setting the location for Word manually \n"
                           "(available from the 'Other Utilities' menu - 'Import/Export Back-Up and Restore tab').\n"
                           "\n"
                           "If none of the above work, contact your IT support";

// The system's name stands here three times, and a single call of arg fills in all three.
const QString printerAdvice =
    "%1 is unable to print\n"
    "There are a number of possible reasons for this:\n"
    "\n"
    "a) The printer may not be connected, or may be out of paper.\n"
    "b) The driver may be corrupted, on located on another machine.\n"
    "c) You may have a default printer set for %1 which conflicts with your current selection.\n"
    "\n"
    "Please check or try another printer - or reset your %1 default and try again.\n"
    "\n"
    "If none of the above work, contact your IT support";

const QString viewOnlyAdvice = "This database is open for viewing only, so nothing can be changed in it.\n"
                               "\n"
                               "It was made by a newer version of %1. Update this workstation to work in it.";

// Has no place marker: usual appends the fault's own message after the closing blank line.
const QString registerAdvice = "The Tarvolis register cannot be read, so nothing that needs its enquiries and jobs can "
                               "be done until it is mended.\n\n";

// Here and in the next text %1 takes the error's message, not the system's name.
const QString serverAdvice =
    "The file server failed, so this was not done:\n"
    "\n"
    "%1\n"
    "\n"
    "Everything saved before is kept. Try again; if this happens again, ask whoever looks after "
    "the file server.";

const QString unreachableAdvice =
    "%1\n"
    "\n"
    "So this was not done. Everything saved before is kept: try again once the share is "
    "back, and if it stays away, ask whoever looks after the file server and the network.";

bool concernsPrinter(const Error& error)
{
    // In capitals, so that the two openings match in any letter case. They catch printer failures
    // that came with another number.
    const QString message = error.message().toUpper();
    return error.number() == ErrorNumber::Printer || message.startsWith("ERROR LOADING PRINTER") ||
           message.startsWith("ERROR ACCESSING PRINTER");
}

// Empty for an error that the run cannot survive.
QString adviceOn(const Error& error)
{
    // An Automation error without that code goes on to the tests below: it may still concern the
    // printer, and otherwise gets no advice.
    if (error.number() == ErrorNumber::Automation && error.message().contains(wordProcessorUnavailable))
        return wordAdvice.arg(systemName);
    if (concernsPrinter(error))
        return printerAdvice.arg(systemName);
    if (error.number() == ErrorNumber::WriteRefused)
        return viewOnlyAdvice.arg(systemName);
    if (error.number() == ErrorNumber::ServerFailed)
        return serverAdvice.arg(error.message());
    if (error.number() == ErrorNumber::Unreachable)
        return unreachableAdvice.arg(error.message());
    return {};
}

QString reportOf(const std::exception& failure, const Error* error)
{
    // A failure that is no Error has neither number nor origin: it is reported as Unexpected,
    // without the lines on procedure and line number.
    const ErrorNumber number = error ? error->number() : ErrorNumber::Unexpected;
    QStringList lines{"Sorry! An Error Has Occurred: ", "Error No.: " + QString::number(static_cast<int>(number)),
                      "Nature: " + QString::fromUtf8(failure.what()), "Details:"};
    if (error) {
        lines << "Procedure:" + QString::fromUtf8(error->origin().procedure)
              << "Line No.:" + QString::number(error->origin().line);
    }
    lines << "\nIt would be very helpful if you wrote down the \ndetails above when calling for assistance.";
    return lines.join('\n');
}

} // namespace

void goodbye(App& app)
{
    // Set before the throw, so that the flag holds wherever the unwinding is caught.
    app.ending = true;
    throw ProgramEnd{};
}

// An exception that left this function would terminate the process at once, as it is noexcept. So
// whatever the boxes throw, ProgramEnd included, stops at the catch below.
void usual(App& app, const std::exception& failure) noexcept
{
    const auto* error = dynamic_cast<const Error*>(&failure);
    const QString advice = error ? adviceOn(*error) : QString();
    try {
        if (!advice.isEmpty()) {
            // Only a share failure passes its number, by which tellFailure knows a repeat. Of two
            // ServerFailed errors in one step the second shows no box, while two printer failures
            // show two.
            const auto share =
                error->isShareFailure() ? std::optional(static_cast<int>(error->number())) : std::nullopt;
            app.dialogs.tellFailure(advice, "Problem", share);
            return;
        }
        // Tested after the advice, so a fault whose number has advice of its own is told with that
        // instead.
        if (dynamic_cast<const RegisterFault*>(&failure)) {
            app.dialogs.tellFailure(registerAdvice + error->message(), "Problem");
            return;
        }
        app.dialogs.warn(reportOf(failure, error), "Error");
    } catch (...) {
        // The box could not be shown, or the program was ended beneath it.
    }
    // Reached after the report, but also when a box threw: then even a failure with advice ends
    // the run.
    app.ending = true;
}

void copyErr(App& app, const QString& source, const QString& destination)
{
    // Both paths go into one call of arg, which fills them in together. With two calls, a source
    // path that itself contains %2 would be filled with the destination.
    app.dialogs.warn(QString("Problem Copying File - It may be In Use, or the Destination Path may be invalid:\n"
                             "SOURCE [%1]\n"
                             "DESTINATION [%2]")
                         .arg(source, destination),
                     "Error");
}

void delErr(App& app)
{
    // Also serves where the copy succeeded and only the old file stayed, as when report meets
    // SourceStays.
    app.dialogs.warn("Problem Deleting File - It may be Read-Only", "Error");
}

void exclusiveErr(App& app)
{
    app.dialogs.tell(QString("Unable to Gain Exclusive Access to %1 database\n"
                             "It is Probably being used by someone else.\n"
                             "\n"
                             "Try again later.")
                         .arg(systemName),
                     "Problem");
}

void chkExit(App& app)
{
    // Only tells the user: app.ending is left as it was.
    app.dialogs.warn(QString("Sorry, You Must Exit %1 'Normally'").arg(systemName), "Apology");
}

} // namespace corvanelle
