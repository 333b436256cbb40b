/*
 * Puts a script in a temporary folder at the head of the PATH, and waits for what other processes
 * do.
 */
#include "support/fakeprogram.h"

#include <QDeadlineTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <thread>

namespace corvanelle::test {

using namespace std::chrono_literals;

FakeProgram::FakeProgram(const QString& name, const QByteArray& script) : name_(name), formerPath_(qgetenv("PATH"))
{
    QFile file(path());
    EXPECT_TRUE(file.open(QFile::WriteOnly));
    // The script moves to its own folder first, so that files it writes by bare name are found by
    // lines().
    file.write("#!/bin/sh\ncd \"$(dirname \"$0\")\"\n" + script + '\n');
    file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(folder_.path()) + ':' + formerPath_);
}

FakeProgram::~FakeProgram()
{
    // Puts back the PATH found at construction, so nested objects must go in reverse order.
    qputenv("PATH", formerPath_);
}

QStringList FakeProgram::lines(const QString& file) const
{
    QFile written(filePath(file));
    if (!written.open(QFile::ReadOnly))
        return {};
    return QString::fromUtf8(written.readAll()).split('\n', Qt::SkipEmptyParts);
}

bool eventually(const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(1min); !deadline.hasExpired(); std::this_thread::sleep_for(20ms)) {
        if (condition())
            return true;
    }
    return false;
}

} // namespace corvanelle::test
