#pragma once

#include "library/clock.h"
#include "library/dialogs.h"
#include "library/project.h"
#include "library/workstation.h"
#include "platform/desktop/desktop.h"
#include "platform/wordprocessor/wordprocessor.h"

#include <QSet>

#include <optional>

namespace corvanelle {

// The logged-in user and the user's rights.
struct User {
    QString code;
    QString dept;
    bool superUser = false;
    bool allowPrivate = false;
    bool allowSecure = false;
    bool allowEvents = false;
};

// What one form leaves for a later one.
struct Remembered {
    QString compRef;                          // the company that the hub last acted on
    QString lastIncoming = "C:\\$Incoming\\"; // the folder of the file picked last
    QString interest;                         // what the interest picker handed back last
    bool backupWarning = true;                // as the database before had it; a new database starts with it
    bool forAction = false;                   // the reason given to the last new recipient; otherwise for information
    QSet<QString> registerFaults;             // what the user has been told of an unreadable linked register
};

// The shared state of one run, and its ways to the outside.
class App {
public:
    App(Dialogs& dialogs, Desktop& desktop, WordProcessor& wordProcessor, const Clock& clock)
        : dialogs(dialogs), desktop(desktop), wordProcessor(wordProcessor), clock(clock)
    {}

    Dialogs& dialogs;
    Desktop& desktop;
    WordProcessor& wordProcessor;
    const Clock& clock;

    Workstation workstation;
    User user;
    Remembered remembered;

    const QDate startDay = clock.today(); // what F8 types
    bool overwrite = true;                // typing replaces the character at the cursor

    // Set when the program is to end: every open form closes and no further form opens.
    bool ending = false;

    // The database that the user is in. There is none while the database list is shown.
    bool hasProject() const { return project_.has_value(); }
    Project& project() { return project_.value(); }
    const Project& project() const { return project_.value(); }

    Project& enterProject(const QString& dataLocation) { return project_.emplace(dataLocation); }
    void leaveProject() { project_.reset(); }

private:
    std::optional<Project> project_;
};

} // namespace corvanelle
