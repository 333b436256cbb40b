#pragma once

#include "forms/form.h"
#include "hub/selection.h"
#include "library/document.h"

namespace corvanelle {

// Every document of one direction, coloured by the selection and sorted by a click on a heading.
class DocumentList {
public:
    // `sorted` runs after the user has chosen an order.
    DocumentList(Panel& page, Direction direction, const Selection& selection, Action sorted);

    Grid& grid() const { return *grid_; }
    Document current() const { return {direction_, grid_->current()}; }

    // While the outgoing list is in company order, it stands on the selected company's newest document.
    void followCompany();

private:
    void addMarkers();
    void addOutgoingParties();
    void addIncomingParties();
    void addSubject();
    Column& sortable(Column& column, const Tag& tag);
    Table& table() const { return documentTable(app_.project(), direction_); }
    const TextField& field(const TextField& outgoing, const TextField& incoming) const
    {
        return fieldIn(direction_, outgoing, incoming);
    }

    App& app_;
    Direction direction_;
    const Selection& selection_;
    Action sorted_;
    Grid* grid_;
    bool followsCompany_ = false;
};

} // namespace corvanelle
