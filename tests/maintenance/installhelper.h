#pragma once

#include "library/workstation.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace corvanelle::test {

// A program of this build: a helper, or the program itself.
inline QString builtProgram(const QString& name)
{
    return files::systemPath(QCoreApplication::applicationDirPath() + '/' + name);
}

// Copies a helper program, as it was built, into the program folder.
inline void installHelper(const Workstation& workstation, const QString& name)
{
    ASSERT_TRUE(files::copy(builtProgram(name), workstation.whereAmI + name));
}

} // namespace corvanelle::test
