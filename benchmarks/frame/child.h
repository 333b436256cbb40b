#pragma once

#include <QStringList>

#include <functional>
#include <optional>

// Figures that need a process of their own, such as its peak memory. This program runs itself again as
// `benchmarks --child <task> <argument>...`, and the task prints its figure.
namespace corvanelle::bench {

// Registers a task under its name. It is given the arguments that follow the name.
class ChildTask {
public:
    ChildTask(const QString& name, std::function<double(const QStringList&)> task);
};

// Runs the task in a fresh process and returns its figure. Throws when it fails.
double figureOfChild(const QString& task, const QStringList& arguments);

// For main: runs the task that the command line names and prints its figure. Nothing when the line names none.
std::optional<int> runChildTask(const QStringList& commandLine);

} // namespace corvanelle::bench
