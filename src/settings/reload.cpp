/*
 * Loads the project's settings and then, judging by what was loaded, shows a box when the back-up
 * is overdue, in which the user can also turn the warning off.
 */
#include "settings/reload.h"

#include "forms/form.h"
#include "library/parameters.h"
#include "settings/projectrecord.h"

namespace corvanelle {
namespace {

void showWarnBack(App& app)
{
    const QString last = getDescByRef(app.project(), parameter::lastBackup).trimmed();
    Form form(app, "WARNBACK", "Back Up Not Done");
    form.addStatusLine("This project has not been backed up" + (last.isEmpty() ? "" : " since " + last) +
                       ".\n\n"
                       "You should back it up as soon as possible.\n\n"
                       "The back-up and restore features can be selected from the utilities menu.");
    const TickBox* stop = form.leftButtons().addTick("&Don't show me this again", false);
    const auto acknowledge = [&] {
        form.finish(); // first, so that a refused write cannot keep the user here
        // The tick can still be read after finish, because the form lives until showWarnBack
        // returns.
        if (stop->value())
            stopBackupWarning(app);
    };
    form.addMainButton("&Ok", acknowledge)->setFocus();
    form.run();
}

} // namespace

void reloadProject(App& app)
{
    // Comes first because needsBackupWarning reads the date in the format that this puts into the
    // settings.
    loadSettings(app);
    if (needsBackupWarning(app))
        showWarnBack(app);
}

} // namespace corvanelle
