// Put ahead of a program's own libraries with LD_PRELOAD, ends the program once the widget that $BENCHMARK_AWAIT
// names has been painted. So two programs are timed to the same moment without changing either.
#include <QCoreApplication>
#include <QEvent>

#include <unistd.h>

namespace {

class AwaitPaint : public QObject {
public:
    explicit AwaitPaint(QString name) : name_(std::move(name)) {}

private:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The exit waits in the queue until the painting is on the screen.
        if (event->type() == QEvent::Paint && object->isWidgetType() && object->objectName() == name_)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { _exit(0); }, Qt::QueuedConnection);
        return false;
    }

    QString name_;
};

void awaitPaint()
{
    QCoreApplication::instance()->installEventFilter(new AwaitPaint(qEnvironmentVariable("BENCHMARK_AWAIT")));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(awaitPaint)
