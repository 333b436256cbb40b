#include "platform/console/console.h"

#include "platform/files/step.h"

#include <QEventLoop>
#include <QThread>

#include <future>

namespace corvanelle {

void runAside(const std::function<void()>& work)
{
    // The work may lock what this thread's steps keep, and this thread waits for it.
    const files::Waiting waiting;
    std::packaged_task<void()> task(work);
    const std::unique_ptr<QThread> thread(QThread::create(std::ref(task)));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    task.get_future().get();
}

} // namespace corvanelle
