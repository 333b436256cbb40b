#pragma once

#include "library/app.h"
#include "shell/alerts.h"

namespace corvanelle {

// One run of the program: start-up, then the list of databases, the log-in and the main menu, over and over until
// the program ends. The caller has set the workstation's program folder; `arguments` are the command line's words.
// False when an unexpected error ended the run before or between its forms.
bool runShell(App& app, Alerts& alerts, const QStringList& arguments);

} // namespace corvanelle
