#include "support/programs.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

namespace corvanelle::test {

void writeScript(const QString& file, const QByteArray& commands)
{
    files::makeFolder(files::folderOf(file));
    files::write(file, "#!/bin/sh\n" + commands + '\n');
    ASSERT_TRUE(files::makeExecutable(file));
}

Finished runProgram(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(files::hostPath(folder));
    process.start(program, arguments);
    const bool ended = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, QString::fromLocal8Bit(process.readAll())};
}

ProcessGroup::ProcessGroup(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setChildProcessModifier([] { setpgid(0, 0); });
    process.start(program, arguments);
    group_ = process.processId();
    if (process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit)
        status_ = process.exitCode();
}

ProcessGroup::~ProcessGroup()
{
    if (group_ <= 0)
        return;
    ::kill(static_cast<pid_t>(-group_), SIGKILL);
    for (const QDeadlineTimer deadline(10'000); ::kill(static_cast<pid_t>(-group_), 0) == 0 && !deadline.hasExpired();)
        QThread::msleep(20);
}

} // namespace corvanelle::test
