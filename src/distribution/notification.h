#pragma once

#include "library/app.h"

#include <QSet>

namespace corvanelle {

// What waits for the logged-in user.
struct Notification {
    bool outgoing = false; // distributed to the user and not dealt with, read or not
    bool incoming = false;
    bool awaiting = false; // addressed to the user, and its distribution not reviewed
    bool sound = false;    // the sound is to be played now

    bool any() const { return outgoing || incoming || awaiting; }
    bool operator==(const Notification&) const = default;
};

// The memory of the notification poll. The sound is due once for each document that comes to head one of the three
// kinds, and again after that kind has been empty. A new Notifier announces everything anew.
class Notifier {
public:
    // Three index seeks, whatever the size of the database.
    [[nodiscard]] Notification check(const App& app);

private:
    bool note(const Row& firstPending, QSet<QString>& announced);

    QSet<QString> notifyOutgoing_;
    QSet<QString> notifyIncoming_;
    QSet<QString> notifyDistrib_;
    bool notified_ = false;
};

} // namespace corvanelle
