#pragma once

#include <QString>

namespace corvanelle {

inline const QString systemName = "Corvanelle";

// The program's version is also the structure version that it needs of a database.
inline const QString programVersion = "1.09";
inline const QString subVersion = "C";

} // namespace corvanelle
