#pragma once

#include "library/app.h"

// Events and who may organise them. An event's number is right-aligned, and keeps its leading blanks.
namespace corvanelle {

// The organiser rule: superusers, the event's organiser and its co-organisers may change it and manage its people.
bool mayOrganise(const App& app, const QString& eventNo);

// As in "Dinner Dance on 05/03/2024 at Town Hall".
QString eventTitle(const Project& project, const Row& event);

// Both return the saved row, or an empty one after a box that says why not. `details` are the other columns.
// A new description may not begin an existing one; a changed one may only not equal another.
Row addEvent(App& app, const QString& description, Values details);
Row editEvent(App& app, const Row& event, const QString& description, Values details);

// Refuses an event that has delegates or co-organisers, and asks about any other. True when it is gone.
bool deleteEvent(App& app, const Row& event);

// In the order of their codes.
Rows coOrganisersOf(const Project& project, const Row& event);

// Empty when the user is listed already.
Row addCoOrganiser(Project& project, const Row& event, const QString& user);

} // namespace corvanelle
