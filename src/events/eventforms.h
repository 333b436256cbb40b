#pragma once

#include "library/app.h"

// The forms that other features open. A dialog returns the row as it was saved, or an empty one when nothing was.
namespace corvanelle {

void showEventLst(App& app);

Row showEditEvent(App& app, const Row& event);

// `delegation` is a row of KALDELEG, or a copy of one. Only KALDELEG is written.
Row showEditAttendance(App& app, const Row& delegation);

void showAttendanceReport(App& app, const QString& company, const QString& contact);

} // namespace corvanelle
