#pragma once

#include "library/workstation.h"

// Named values of this workstation, in SETTINGS.DBF of the program folder. Names and values have up to 30 characters.
namespace corvanelle {

void saveSetting(const Workstation& workstation, const QString& name, const QString& value);
QString readSetting(const Workstation& workstation, const QString& name, const QString& fallback);

} // namespace corvanelle
