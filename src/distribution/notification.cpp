/*
 * Looks at the first pending row of three lists and decides whether the sound is due: note clears
 * notified_ when a list is headed by a number it has not announced, and check sets it again once
 * the sound is given.
 */
#include "distribution/notification.h"

#include "distribution/worklists.h"
#include "platform/files/step.h"

namespace corvanelle {

Notification Notifier::check(const App& app)
{
    const files::Step reading; // the three seeks look at two tables, and the first twice
    Notification found{
        .outgoing = note(distributedToUser(app, Direction::Outgoing, Progress::Pending).first(), notifyOutgoing_),
        .incoming = note(distributedToUser(app, Direction::Incoming, Progress::Pending).first(), notifyIncoming_),
        .awaiting = note(addressedToUser(app, Progress::Pending).first(), notifyDistrib_),
    };
    // With playNotify off, notified_ is not set here, so the sound stays due.
    found.sound = found.any() && !notified_ && app.workstation.ini.playNotify;
    notified_ = notified_ || found.sound;
    return found;
}

bool Notifier::note(const Row& firstPending, QSet<QString>& announced)
{
    if (!firstPending) {
        announced.clear();
        return false;
    }
    if (const QString number = firstPending[kalis::DOCNO]; !announced.contains(number)) {
        announced.insert(number);
        notified_ = false;
    }
    return true;
}

} // namespace corvanelle
