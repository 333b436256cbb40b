#include "support/programs.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QProcess>

#include <gtest/gtest.h>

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

} // namespace corvanelle::test
