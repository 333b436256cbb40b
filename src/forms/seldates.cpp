/*
 * Puts a pair of date boxes on a panel, and runs a small form around such a pair that returns the
 * range they hold.
 */
#include "forms/seldates.h"

#include "forms/form.h"

namespace corvanelle {

// The "from" box is added first, so it comes first in the tab order. The panel owns both boxes,
// and they must not be used after it is gone.
DateRangeBoxes::DateRangeBoxes(Panel& panel, const QString& fromLabel, const QString& toLabel, DateRange range,
                               Holidays holidays)
    : from_(panel.addDate(fromLabel, range.from)), to_(panel.addDate(toLabel, range.to))
{
    for (DateBox* box : {from_, to_}) {
        box->addCalendar(holidays);
        box->addClearButton();
    }
}

std::optional<DateRange> selDates(App& app, DateRange range)
{
    Form form(app, "SELDATES", "Select Range of Dates");
    form.addHeading("Select Range of Dates");
    const DateRangeBoxes dates(form, "From", "To", range);
    // Also when the user comes back from a calendar that either box opened.
    form.onActivated([&dates] { dates.from()->setFocus(); });
    form.addMainButton("&Ok", [&form] { form.finish(); });
    form.addCloseButton();
    return form.run() ? std::optional(dates.value()) : std::nullopt;
}

} // namespace corvanelle
