#pragma once

#include "library/app.h"

namespace corvanelle {

// Tells whether a click completes a double click: it does within half a second of the one before, on the same day.
class DblClick {
public:
    explicit DblClick(const Clock& clock) : clock_(clock) {}

    bool operator()();

private:
    const Clock& clock_;
    std::optional<int> lastClickT_; // tenths of a second since midnight
};

// Discards what the user has typed ahead.
void clearKybd(App& app);

// Whether the user works at this desktop from another machine.
bool isRemoteSession();

} // namespace corvanelle
