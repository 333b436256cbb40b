#pragma once

#include "distribution/recipients.h"

namespace corvanelle {

// Asks why a user is put on a distribution, starting from the reason given last. It cannot be cancelled.
Reason showDistOptn(App& app);

} // namespace corvanelle
