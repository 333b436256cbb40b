#pragma once

#include "forms/form.h"
#include "hub/selection.h"

namespace corvanelle {

// The events to which the selected contact is a delegate.
class EventsPage {
public:
    EventsPage(Panel& page, const Selection& selection);

    // Lists the selected contact's delegations, and stands on the newest.
    void showContact();

private:
    void addColumns();
    void addControls(Panel& page);
    void showDelegation();

    App& app_;
    const Selection& selection_;
    Grid* grid_;
    MemoBox* comments_ = nullptr;
    std::vector<QWidget*> forOrganisers_;
};

} // namespace corvanelle
