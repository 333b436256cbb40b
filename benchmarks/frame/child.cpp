/*
 * Keeps the tasks by name and runs one by starting this same program again. The child prints its
 * figure to standard output, and the parent reads it back once the child has ended well.
 */
#include "frame/child.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

namespace corvanelle::bench {
namespace {

const QString childSwitch = "--child";
constexpr int patience = 600'000; // milliseconds

// Made at first use, so that tasks can be registered from static objects in other files, whatever
// the order these are set up in.
std::map<QString, std::function<double(const QStringList&)>>& tasks()
{
    static std::map<QString, std::function<double(const QStringList&)>> all;
    return all;
}

} // namespace

ChildTask::ChildTask(const QString& name, std::function<double(const QStringList&)> task)
{
    tasks()[name] = std::move(task);
}

double figureOfChild(const QString& task, const QStringList& arguments)
{
    QProcess child;
    // Errors pass straight through, which leaves standard output to the figure.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{childSwitch, task} + arguments);
    if (!child.waitForFinished(patience) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error("The task " + task.toStdString() + " failed");
    bool isNumber = false;
    const double figure = QString::fromUtf8(child.readAllStandardOutput()).trimmed().toDouble(&isNumber);
    if (!isNumber)
        throw std::runtime_error("The task " + task.toStdString() + " gave no figure");
    return figure;
}

std::optional<int> runChildTask(const QStringList& commandLine)
{
    if (commandLine.size() < 3 || commandLine[1] != childSwitch)
        return std::nullopt;
    const auto task = tasks().find(commandLine[2]);
    if (task == tasks().end())
        return 2;
    try {
        // Seventeen significant digits bring a double back exactly.
        std::printf("%.17g\n", task->second(commandLine.mid(3)));
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}

} // namespace corvanelle::bench
