#pragma once

#include "library/app.h"

// The forms that are reached only from the events list. `event` is a row of KALEVENT.
namespace corvanelle {

// The new event, or an empty row.
Row showAddEvent(App& app);

void showOrganisers(App& app, const Row& event);
void showDelegates(App& app, const Row& event);
void showDelegateWiz(App& app, const Row& event);

// `candidates` is the work table that findCandidates has filled.
void showCandidates(App& app, const Row& event, Table& candidates);

void showDelegateCompose(App& app, const Row& event);
void showDelegateReport(App& app, const Row& event);

} // namespace corvanelle
