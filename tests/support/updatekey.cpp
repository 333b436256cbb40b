#include "support/updatekey.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "support/programs.h"

#include <gtest/gtest.h>

namespace corvanelle::test {

void trustUpdateKey(const QString& programFolder, const QString& server)
{
    if (!files::exists("C:\\known.pub")) {
        EXPECT_EQ(runProgram("minisign", {"-G", "-W", "-p", "known.pub", "-s", "known.key"}).status, 0);
    }
    files::write(programFolder + "CorvanelleUpdate.INI",
                 "Server=" + server.toUtf8() + "\r\nPublicKey=" + files::read("C:\\known.pub").split('\n').value(1));
}

void makeOtherKey(const QString& name)
{
    EXPECT_EQ(runProgram("minisign", {"-G", "-W", "-p", name + ".pub", "-s", name + ".key"}).status, 0);
}

void sign(const QString& file, const QStringList& options)
{
    EXPECT_EQ(runProgram("minisign", QStringList{"-S", "-m", files::hostPath(file)} + options).status, 0);
}

void writeProgram(const QString& file, const QString& release, const QByteArray& commands)
{
    writeScript(file, commands + "\n: Corvanelle release " + release.toLatin1() + '\n');
}

} // namespace corvanelle::test
