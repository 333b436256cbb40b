#pragma once

#include "library/app.h"
#include "library/workingdays.h"

namespace corvanelle {

// The calendar, opened on `date`, or on today when that is empty. Nothing when it is closed without a choice.
// While holidays are honoured, only a working day can be chosen. A right click on a day toggles it as a holiday.
std::optional<QDate> pickDate(App& app, QDate date = {}, Holidays holidays = Holidays::Honoured);

} // namespace corvanelle
