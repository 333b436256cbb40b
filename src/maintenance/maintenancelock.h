#pragma once

#include "library/app.h"
#include "platform/files/file.h"

namespace corvanelle {

// The file that keeps users out of a database while it is made, packed or upgraded. It is held for as long as this
// object lives, and then erased. False when it could not be taken.
class MaintenanceLock {
public:
    static inline const QString fileName = "LOCKED.DCT";

    explicit MaintenanceLock(const QString& dataLocation);
    MaintenanceLock(const MaintenanceLock&) = delete;
    MaintenanceLock& operator=(const MaintenanceLock&) = delete;
    ~MaintenanceLock();

    explicit operator bool() const { return file_.has_value(); }

    // Whether the file was there already, held or not.
    bool wasPresent() const { return wasPresent_; }

    // Erases a lock that a crashed run left behind. False while a run holds it.
    [[nodiscard]] static bool clearAbandoned(const QString& dataLocation);

private:
    QString path_;
    bool wasPresent_;
    std::optional<files::File> file_;
};

// Erases the data folder's files whose extension is BAK or ZIP or begins with TB.
void eraseLeftOvers(const QString& dataLocation);

// What a run says when it cannot start, and when it ends the program.
inline const QString unableToLock = "Unable to Lock System";
inline const QString projectInUse = "Cannot Update - the Project is in use by another User";
inline const QString mustReload = "Sorry - You Now Have To Exit and ReLoad Corvanelle System";

// Whether a run that finds the lock there already lets the user go back, or ends the program.
enum class LockPresent { Refuse, End };

// Runs `work` under the maintenance lock. When the lock cannot be taken, the user is told and the program ends, or
// the result is false if the lock was there already and that is refused. When `work` returns false, another user was
// in the database: the user is told and the program ends.
bool runAlone(App& app, LockPresent present, const std::function<bool()>& work);

} // namespace corvanelle
