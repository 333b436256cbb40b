#pragma once

#include "library/app.h"

#include <QSet>

namespace corvanelle {

// In the order in which the days are shown and stored.
inline constexpr std::array week{Qt::Sunday,   Qt::Monday, Qt::Tuesday, Qt::Wednesday,
                                 Qt::Thursday, Qt::Friday, Qt::Saturday};

// The parameter rows that the user may edit. See parameters.h for what each means.
struct ProjectOptions {
    QSet<Qt::DayOfWeek> workingDays;
    bool backupWarning = false;
    DateFormat dateFormat = DateFormat::British;

    qint64 outgoingFloor = 0;
    bool recvMail = false;
    qint64 incomingFloor = 0;
    QString defaultAddressee;

    QString documentRoot;
    QString privateRoot;
    QString secureRoot;
    QString linkedRegister;
    QString docSysPath;
    QString docDataPath;
};

// The working days are those of the command line, when it names any.
ProjectOptions readOptions(const App& app);

// Stores every option. None is in force before the next settings load. A change of the date format rewrites the date
// of the last back-up in the new format.
void writeOptions(Project& project, const ProjectOptions& options);

} // namespace corvanelle
