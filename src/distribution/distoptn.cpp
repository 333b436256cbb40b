/*
 * Asks for one of two reasons with a pair of ticks that act as a single choice, and remembers the
 * answer for next time.
 */
#include "distribution/distoptn.h"

#include "forms/form.h"

namespace corvanelle {

Reason showDistOptn(App& app)
{
    Form form(app, "DISTOPTN", "Reason for Distibution");
    Panel& reasons = form.addRow();
    TickBox* action = reasons.addTick("&Action", app.remembered.forAction);
    TickBox* info = reasons.addTick("&Info", !app.remembered.forAction);
    // Each tick sets the other to its opposite, so unticking Action ticks Info and one reason
    // stays chosen.
    action->onChanged([action, info] { info->setValue(!action->value()); });
    info->onChanged([action, info] { action->setValue(!info->value()); });
    form.addMainButton("&Ok", [&form] { form.finish(); });
    form.run();

    app.remembered.forAction = action->value();
    return action->value() ? Reason::Action : Reason::Info;
}

} // namespace corvanelle
