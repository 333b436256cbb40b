/*
 * Times clicks by the given clock, drops typed-ahead input and detects remote sessions from
 * environment variables.
 */
#include "library/interaction.h"

namespace corvanelle {

bool DblClick::operator()()
{
    constexpr int halfSecond = 5;
    const int now = clock_.now().time().msecsSinceStartOfDay() / 100;
    const std::optional<int> before = std::exchange(lastClickT_, now);
    // After a click at 100, one at 104 completes it, one at 105 does not.
    return before && *before <= now && now < *before + halfSecond;
}

void clearKybd(App& app)
{
    app.dialogs.discardInput();
}

bool isRemoteSession()
{
    return !qEnvironmentVariableIsEmpty("SSH_CONNECTION") || !qEnvironmentVariableIsEmpty("XRDP_SESSION");
}

} // namespace corvanelle
