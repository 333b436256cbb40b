#pragma once

#include "library/app.h"

namespace corvanelle {

// The printer for all printing. An empty name stands for the desktop's default printer.
QString currentPrinter(const Workstation& workstation);

// Records the desktop's default printer as this workstation's.
void setDefaultPrinter(App& app);

// Lets the user pick the printer. setPrinter records the choice; that of tmpPrinter lasts only for this run.
void setPrinter(App& app);
void tmpPrinter(App& app);

} // namespace corvanelle
