#pragma once

#include "forms/panel.h"

namespace corvanelle {

// The boxes for the numbers and the e-mail and web addresses, which companies and contacts have alike.
void addReachBoxes(Panel& panel, const Row& model);

// Makes each one-line box of the form select its whole text when it is entered.
void selectAllOnEntry(Form& form);

} // namespace corvanelle
