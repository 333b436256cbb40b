#pragma once

#include "forms/panel.h"

namespace corvanelle {

// The head of the shell's forms: the product's picture and name, its version and the operating system's.
void addBanner(Panel& panel);

} // namespace corvanelle
