#pragma once

#include "platform/files/step.h"

#include <QMetaObject>

namespace corvanelle {

// While it lives, the event loop that its owner runs waits for the user: what the loop does from its waking until it
// waits again is one step of the user, which takes each file's reader's lock once and lets it go before the loop
// waits; and nothing that the steps around it keep is held meanwhile (files::Waiting).
class UserWait {
public:
    UserWait();
    UserWait(const UserWait&) = delete;
    UserWait& operator=(const UserWait&) = delete;
    ~UserWait();

private:
    files::Waiting waiting_{files::Waiting::For::TheUser};
    QMetaObject::Connection idle_;
};

} // namespace corvanelle
