#pragma once

#include "platform/release/release.h"

#include <QString>

namespace corvanelle {

inline const QString systemName = "Corvanelle";

// The program's version is also the structure version that it needs of a database. The program file states the two
// together as its release, in the stamp in main.cpp, which must change with them.
inline const QString programVersion = "1.09";
inline const QString subVersion = "C";

inline release::Release programRelease()
{
    return *release::Release::parse(programVersion + subVersion);
}

} // namespace corvanelle
