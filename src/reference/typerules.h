#pragma once

#include "library/app.h"

namespace corvanelle {

// Whether the user is no superuser, on a workstation whose program folder has no ADMINISTER.TXT. Such a user sees
// only the outgoing types for events.
bool isLimitedUser(const App& app);

// The outgoing document types that a user may see and change. Changes reach KALDTYP at once.
class OutgoingTypes {
public:
    explicit OutgoingTypes(App& app);

    bool areEventsOnly() const { return eventTypes_.has_value(); }

    // In the order of their codes.
    Rows rows() const;

    // The type that has this code, whether or not the user sees it.
    Row find(const QString& code) const;

    // Empty when the code is taken. What anybody but a superuser adds is a type for events.
    [[nodiscard]] Row add(const QString& code, const QString& description);

    // These take a row of rows().
    void update(const Row& type, const Values& values);
    void remove(const Row& type);

private:
    Row storedRowOf(const Row& type) const;

    Table& stored_;
    bool addsEventTypes_;
    std::optional<Table> eventTypes_; // the work table that a limited user's list shows
};

} // namespace corvanelle
