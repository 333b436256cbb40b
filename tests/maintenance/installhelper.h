#pragma once

#include "library/workstation.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace corvanelle::test {

// Copies a helper program, as it was built, into the program folder.
inline void installHelper(const Workstation& workstation, const QString& name)
{
    const QString built = files::systemPath(QCoreApplication::applicationDirPath() + '/' + name);
    ASSERT_TRUE(files::copy(built, workstation.whereAmI + name));
}

} // namespace corvanelle::test
