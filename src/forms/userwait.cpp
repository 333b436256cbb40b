#include "forms/userwait.h"

#include <QAbstractEventDispatcher>

namespace corvanelle {

// Every loop of the thread says that it is about to wait, a loop within this one too: then the wait lets its step go
// only where nothing begun within the step is still open.
UserWait::UserWait()
    : idle_(QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                             [this] { waiting_.idle(); }))
{}

UserWait::~UserWait()
{
    QObject::disconnect(idle_);
}

} // namespace corvanelle
