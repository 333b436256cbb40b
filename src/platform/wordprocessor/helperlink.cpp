/*
 * Runs the helper as a child process and exchanges lines with it over its standard input and
 * output. The constructor starts it, receive waits for an answer in short slices, and dismiss
 * closes its input as the sign to end. Once the helper has finished, for whatever reason, its
 * process group is killed.
 */
#include "platform/wordprocessor/helperlink.h"

#include "platform/wordprocessor/wordprocessor.h"

#include <QDeadlineTimer>

#include <csignal>

namespace corvanelle {
namespace {

constexpr int pulseMilliseconds = 100;
constexpr int farewellMilliseconds = 3000;

} // namespace

HelperLink::HelperLink(const QString& helper, const QString& wordProcessor)
{
    if (!folder_.isValid())
        return;
    // A helper that crashes cannot take the word processor with it.
    QObject::connect(&process_, &QProcess::finished, [this] { killGroup(); });
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start(helper, {wordProcessor, folder_.path()});
    if (process_.waitForStarted())
        group_ = process_.processId();
}

HelperLink::~HelperLink()
{
    dismiss();
    if (hasEnded() || process_.waitForFinished(farewellMilliseconds))
        return;
    process_.kill();
    process_.waitForFinished();
    // The handler uses this object, so it must not be called while the members are being
    // destroyed.
    process_.disconnect();
}

bool HelperLink::hasEnded()
{
    // The short wait lets QProcess notice an end that no event loop has reported yet.
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(1);
}

QString HelperLink::receive(std::chrono::seconds patience, const std::function<void()>& whileWaiting)
{
    const QDeadlineTimer deadline(patience);
    // Buffered lines come first, so an answer is still delivered when the helper has ended just
    // after writing it.
    while (!process_.canReadLine()) {
        if (process_.state() == QProcess::NotRunning)
            throw WordProcessorUnavailable("The word processor did not start, or has ended.");
        if (deadline.hasExpired())
            throw WordProcessorUnavailable("The word processor does not answer.");
        if (!process_.waitForReadyRead(pulseMilliseconds) && whileWaiting)
            whileWaiting();
    }
    return QString::fromUtf8(process_.readLine()).trimmed();
}

void HelperLink::dismiss()
{
    process_.closeWriteChannel();
}

void HelperLink::killGroup() const
{
    // A negative number addresses a whole process group. Zero must be kept out, because kill would
    // then signal this program's own group.
    if (group_ > 0)
        ::kill(static_cast<pid_t>(-group_), SIGKILL);
}

} // namespace corvanelle
