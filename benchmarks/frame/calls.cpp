#include "frame/calls.h"

#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <stdexcept>

namespace corvanelle::bench {
namespace {

// A process that forks closes its copies of every descriptor as it starts another program, and over a share each
// closing is a call. So the count comes from a process that was started before any file was open, and that prints the
// count, and then "end", for each line it is sent.
QProcess& counter()
{
    static QProcess* process = [] {
        auto* started = new QProcess;
        started->start(qEnvironmentVariable("CORVANELLE_BENCH_CALLS"), {});
        if (!started->waitForStarted(60'000))
            throw std::runtime_error("The server's count of calls cannot be had");
        return started;
    }();
    return *process;
}

// Lines of "<count> <kind of call>".
QString countSoFar()
{
    QProcess& count = counter();
    count.write("\n");
    QString lines;
    while (!lines.endsWith("end\n")) {
        if (!count.canReadLine() && !count.waitForReadyRead(60'000))
            throw std::runtime_error("The server's count of calls cannot be had");
        lines += QString::fromUtf8(count.readLine());
    }
    return lines.chopped(4);
}

} // namespace

bool canCountCalls()
{
    return !qEnvironmentVariableIsEmpty("CORVANELLE_BENCH_CALLS");
}

void prepareCounting()
{
    if (canCountCalls())
        counter();
}

void startCounting()
{
    countSoFar();
}

int countedCalls(const std::string& step)
{
    int total = 0;
    QStringList kinds;
    for (const QString& line : countSoFar().split('\n', Qt::SkipEmptyParts)) {
        total += line.section(' ', 0, 0).toInt();
        kinds << line;
    }
    std::fprintf(stderr, "# %s: %d calls of the server: %s\n", step.c_str(), total, qPrintable(kinds.join(", ")));
    return total;
}

int callsOf(const std::string& step, const std::function<void()>& work)
{
    startCounting();
    work();
    return countedCalls(step);
}

} // namespace corvanelle::bench
