/*
 * Lists either the outgoing or the incoming documents, with columns, orders and row colours that
 * depend on the direction. A click on a sortable heading sets the rows in that heading's order,
 * marks it and then tells the owner through sorted_. Sorting the outgoing list by company also
 * makes it follow the selected company: followCompany then moves to that company's documents, and
 * does nothing in other orders.
 */
#include "hub/documentlist.h"

#include "library/colours.h"
#include "library/documentlookups.h"
#include "library/privacy.h"

namespace corvanelle {

DocumentList::DocumentList(Panel& page, Direction direction, const Selection& selection, Action sorted)
    : app_(page.form().app()),
      direction_(direction),
      selection_(selection),
      sorted_(std::move(sorted)),
      grid_(page.addGrid(direction == Direction::Outgoing ? "Outgoing" : "Incoming", 10))
{
    addMarkers();
    const Column& number =
        sortable(grid_->addColumn("Ref. No.", field(kalin::DOCNO, kalrecd::DOCNO)), traitsOf(direction).byNumber);
    if (direction == Direction::Outgoing) {
        addOutgoingParties();
        grid_->setRows(table().rows(KALIN1));
    } else {
        addIncomingParties();
        // The incoming list opens on its last row in this order, and the heading of the number is
        // marked to match.
        grid_->setRows(table().rows(KALREC3), table().rows(KALREC3).last());
        grid_->markSorted(&number);
    }
    addSubject();

    const auto rule = direction == Direction::Outgoing ? docStatRow : incStatRow;
    // The selection is read each time a row is coloured, so the colours go by the company and
    // contact selected at that moment.
    grid_->setRowColour([this, rule](const Row& row) { return rule(row, selection_.compRef(), selection_.nameRef()); });
}

void DocumentList::addMarkers()
{
    // Both markers differ only in heading, icon and test. A row that fails the test gets an empty
    // icon name and so shows no picture.
    const auto addMarker = [this](const QString& heading, const QString& icon, auto holds) {
        grid_->addPictureColumn(heading, [this, icon, holds](const Row& row) {
            return holds(app_.project(), Document{direction_, row}.key()) ? icon : QString();
        });
    };
    addMarker("Comm", "remarks", isCommentByDocNo);
    addMarker("Att", "attachment", isAttByDocNo);
}

void DocumentList::addOutgoingParties()
{
    const auto company = [](const Row& row) {
        // A row with a parent document is shown as a copy: company ACME appears as cc:ACME, and as
        // plain ACME without a parent.
        return (row[kalin::DOCPARENT].isEmpty() ? "" : "cc:") + row[kalin::COMPREF];
    };
    grid_->addColumn("Raised By", kalin::MADEBY);
    sortable(grid_->addColumn("Date", kalin::DATERAISED), KALIN5);
    sortable(grid_->addColumn("Company", company), KALIN2);
    grid_->addColumn("Contact", kalin::NAMEREF);
}

void DocumentList::addIncomingParties()
{
    sortable(grid_->addColumn("Company", kalrecd::COMPREF), KALREC1);
    grid_->addColumn("Raised By", kalrecd::MADEBY);
    sortable(grid_->addColumn("Date", kalrecd::DATERECD), KALREC5);
    grid_->addColumn("Addressee", kalrecd::NAMEREF);
}

void DocumentList::addSubject()
{
    grid_->addColumn("Title", [this](const Row& row) { return docTitle(app_.user, {direction_, row}); });
    grid_->addColumn("Type", field(kalin::DOCTYPE, kalrecd::DOCTYPE));
    grid_->addColumn("Category", field(kalin::CATEGORY, kalrecd::CATEGORY));
    grid_
        ->addColumn(direction_ == Direction::Outgoing ? "Enquiry No." : "Enquiry No",
                    field(kalin::ENQNO, kalrecd::ENQNO))
        .inert();
    grid_->addColumn("Job No.", field(kalin::JOBNO, kalrecd::JOBNO)).inert();
}

Column& DocumentList::sortable(Column& column, const Tag& tag)
{
    // The column is captured by reference and must stay in place as long as its heading can be
    // clicked; the tag is copied.
    return column.sortBy([this, &column, tag] {
        // Sorting by any other heading ends the following.
        followsCompany_ = tag.name == KALIN2.name;
        // The current document is passed along, so that the user keeps his place when the order
        // changes.
        grid_->setRows(table().rows(tag), grid_->current());
        grid_->markSorted(&column);
        // Called last, when the rows and the mark are already in the new order.
        sorted_();
    });
}

void DocumentList::followCompany()
{
    // The lookup goes by the company's order, so it fits the rows only while they are sorted that
    // way.
    if (followsCompany_)
        grid_->setCurrent(table().find(KALIN2, selection_.compRef()));
}

} // namespace corvanelle
