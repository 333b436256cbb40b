/*
 * Reads the parameter rows that the user may edit into one ProjectOptions value, and writes such a
 * value back. readOptions takes each field from the description, flag, notes or comment of its
 * row, and turns the stored inhibited days into their opposite, the working days. writeOptions
 * does the reverse under one lock on KALPM. Both must use the same column for a value, so a field
 * that moves from notes to comment has to move in both.
 */
#include "settings/projectoptions.h"

#include "library/parameters.h"
#include "library/texts.h"
#include "library/workingdays.h"
#include "settings/projectrecord.h"

namespace corvanelle {
namespace {

// Lists the days that are not worked, in the order of `week`, with a comma after each. With Monday
// to Friday worked, that is the name of Sunday, a comma, the name of Saturday and a comma.
QString inhibitedText(const QSet<Qt::DayOfWeek>& workingDays)
{
    QString text;
    for (const Qt::DayOfWeek day : week) {
        if (!workingDays.contains(day))
            text += weekdayName(day) + ',';
    }
    // A week without a day off is stored as a word, so the row never gets an empty text from here.
    return text.isEmpty() ? "NONE" : text;
}

// Pads to ten characters on the left: 250 becomes seven spaces and 250. A longer number is kept
// whole.
QString floorText(qint64 floor)
{
    return QString::number(floor).rightJustified(10);
}

// A date text is read in the format in force, and 05/06/2026 is a date in both, so the date of the last back-up goes
// over to the new format with it. A text that is no date stays as it is.
void convertBackupDate(Project& project, DateFormat from, DateFormat to)
{
    const QDate last = parseDate(getDescByRef(project, parameter::lastBackup), from);
    if (from != to && last.isValid())
        setDescByRef(project, parameter::lastBackup, dateText(last, to));
}

} // namespace

ProjectOptions readOptions(const App& app)
{
    const Project& project = app.project();
    // The date format comes from the stored row, not from project.settings, which may still hold
    // the one in force.
    ProjectOptions options{.backupWarning = getFlagByRef(project, parameter::backupWarning),
                           .dateFormat = storedDateFormat(project),
                           .outgoingFloor = val(getDescByRef(project, parameter::outgoingFloor)),
                           .recvMail = getFlagByRef(project, parameter::recvMail),
                           .incomingFloor = val(getDescByRef(project, parameter::incomingFloor)),
                           .defaultAddressee = getNotesByRef(project, parameter::defaultAddressee),
                           .documentRoot = getCommentByRef(project, parameter::documentRoot),
                           .privateRoot = getCommentByRef(project, parameter::privateRoot),
                           .secureRoot = getNotesByRef(project, parameter::secureRoot),
                           .linkedRegister = getNotesByRef(project, parameter::linkedRegister),
                           .docSysPath = getNotesByRef(project, parameter::docSysPath),
                           .docDataPath = getCommentByRef(project, parameter::docDataPath)};
    const QString inhibitDays = inhibitDaysOf(project, app.workstation.fixDays);
    for (const Qt::DayOfWeek day : week) {
        if (!isInhibited(inhibitDays, day))
            options.workingDays << day;
    }
    return options;
}

void writeOptions(Project& project, const ProjectOptions& options)
{
    project.kalpm().locked([&] {
        setDescByRef(project, parameter::inhibitDays, inhibitedText(options.workingDays));
        setFlagByRef(project, parameter::backupWarning, options.backupWarning);
        // Must come before the next line. Once the new format is stored, storedDateFormat would
        // return it, both formats would be equal, and the date would stay in the old one.
        convertBackupDate(project, storedDateFormat(project), options.dateFormat);
        // storedDateFormat looks only for a leading "US", and takes all else as British.
        setDescByRef(project, parameter::dateFormat, options.dateFormat == DateFormat::American ? "US" : "UK");
        setNotesByRef(project, parameter::linkedRegister, options.linkedRegister);
        setCommentByRef(project, parameter::privateRoot, options.privateRoot);
        setDescByRef(project, parameter::outgoingFloor, floorText(options.outgoingFloor));
        setFlagByRef(project, parameter::recvMail, options.recvMail);
        setDescByRef(project, parameter::incomingFloor, floorText(options.incomingFloor));
        setNotesByRef(project, parameter::secureRoot, options.secureRoot);
        setCommentByRef(project, parameter::documentRoot, options.documentRoot);
        setNotesByRef(project, parameter::defaultAddressee, options.defaultAddressee);
        setNotesByRef(project, parameter::docSysPath, options.docSysPath);
        setCommentByRef(project, parameter::docDataPath, options.docDataPath);
    });
}

} // namespace corvanelle
