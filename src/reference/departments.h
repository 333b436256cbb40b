#pragma once

#include "forms/form.h"

namespace corvanelle {

void showDepartments(App& app);

// The department picker, standing on the first code that begins with `code`. Nothing when none is chosen.
std::optional<QString> selDepartment(App& app, const QString& code);

// The box "Department", with that picker.
TextBox* addDepartmentBox(Panel& panel, const QString& code);

} // namespace corvanelle
