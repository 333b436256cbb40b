/*
 * Decides whether the user belongs to an audience, from the superuser flag, the events right and
 * the limited-user test.
 */
#include "settings/audience.h"

#include "reference/typerules.h"

namespace corvanelle {

bool belongsTo(const App& app, Audience audience)
{
    if (app.user.superUser)
        return true;
    switch (audience) {
    case Audience::Everybody: return true;
    case Audience::EventUsers: return app.user.allowEvents;
    case Audience::Administrators: return !app.user.allowEvents && !isLimitedUser(app);
    case Audience::EventUsersAndAdministrators: return app.user.allowEvents || !isLimitedUser(app);
    // Superusers have returned above, so whoever gets here is refused.
    case Audience::SuperUsers: break;
    }
    return false;
}

} // namespace corvanelle
