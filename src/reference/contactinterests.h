#pragma once

#include "library/app.h"

namespace corvanelle {

// The interests of one contact. Each change is written at once.
void showContactInterests(App& app, const QString& company, const QString& contact);

} // namespace corvanelle
