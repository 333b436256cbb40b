#pragma once

#include "forms/panel.h"
#include "library/app.h"

namespace corvanelle {

// What one row colour means.
struct LegendLine {
    Colour colour;
    QString text;
};

using Legend = std::vector<LegendLine>;

// Each text in a box of its colour.
void addLegend(Panel& panel, const Legend& legend);

// A form with nothing else on it.
void showLegend(App& app, const QString& name, const QString& caption, const Legend& legend);

} // namespace corvanelle
