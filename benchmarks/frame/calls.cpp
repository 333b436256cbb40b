#include "frame/calls.h"

#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <stdexcept>

namespace corvanelle::bench {
namespace {

// Lines of "<count> <kind of call>".
QString countSoFar()
{
    QProcess count;
    count.start(qEnvironmentVariable("CORVANELLE_BENCH_CALLS"), {});
    if (!count.waitForFinished(60'000) || count.exitStatus() != QProcess::NormalExit || count.exitCode() != 0)
        throw std::runtime_error("The server's count of calls cannot be had");
    return QString::fromUtf8(count.readAllStandardOutput());
}

} // namespace

bool canCountCalls()
{
    return !qEnvironmentVariableIsEmpty("CORVANELLE_BENCH_CALLS");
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
