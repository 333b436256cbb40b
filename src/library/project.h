#pragma once

#include "database/database.h"
#include "library/dates.h"
#include "platform/files/file.h"

#include <optional>

namespace corvanelle {

// Held by every user who is in the database.
inline const QString presenceFileName = "Corvanelle.HDL";

// The weekdays that are not worked where nothing else is said: in a project that names none, and by "UKSTD".
inline const QString weekendDays = "SAT,SUN,";

// What the settings load keeps at hand of the database record and the parameter rows.
struct ProjectSettings {
    QString number; // empty until the database record has been selected
    QString title;
    bool recvMail = false; // incoming correspondence is recorded and distributed
    QString inhibitDays = weekendDays;
    DateFormat dateFormat = DateFormat::British;
};

// The database that the user is in: its tables, its settings, and the user's presence in it.
class Project : public Database {
public:
    using Database::Database;

    ProjectSettings settings;

    // Holds the presence file, beside the other users, for as long as this object lives.
    // False while somebody has claimed the database.
    [[nodiscard]] bool enter();

    // Files that a step which failed could not take away, as when the share was away just then.
    QStringList leftBehind;

    // Finishes what a failed step had to leave, for the user's next step: takes the presence again where the failure
    // ended it, and erases the files left behind. What fails still is left for the next call.
    void pickUp() noexcept;

private:
    friend class ExclusiveUse;

    std::optional<files::File> presence_;
};

// A claim on a database for this user alone: nobody can enter while it lives. It is false when somebody else is in.
// Granted or not, the user is present in the usual way afterwards.
class ExclusiveUse {
public:
    explicit ExclusiveUse(Project& project);
    ExclusiveUse(const ExclusiveUse&) = delete;
    ExclusiveUse& operator=(const ExclusiveUse&) = delete;
    ~ExclusiveUse();

    explicit operator bool() const { return granted_; }

private:
    Project& project_;
    bool granted_;
};

// Runs `work` with the database claimed and every table exclusive; the tables are closed before and after.
// False, with nothing run, when somebody else is in.
[[nodiscard]] bool workAlone(Project& project, const std::function<void()>& work);

} // namespace corvanelle
