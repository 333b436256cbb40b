#pragma once

#include "library/app.h"
#include "library/document.h"
#include "platform/reports/content.h"

namespace corvanelle {

// The tags by which a result list can be sorted. Equal keys keep the order in which the scan found them.
struct SortTags {
    explicit SortTags(Direction direction);

    std::array<Tag, 5> all() const { return {number, raisedBy, date, company, contact}; }

    Tag number{"DOCNO", "DOCNO"};
    Tag raisedBy{"MADEBY", "MADEBY"};
    Tag date;
    Tag company{"COMPREF", "COMPREF"};
    Tag contact{"NAMEREF", "NAMEREF"};
};

// Makes the work table TMPIN, without tags, of whole copies of the hits in their order.
Table makeHitTable(App& app, Direction direction, const std::vector<Row>& hits);

// The company of a hit, after "cc:" for a copy record.
QString recipientCompany(const Document& hit);

// For the layouts RESULTS, RESULTSINCOMING and LOSTDOCS. Private titles are masked.
ReportContent hitReport(const App& app, Direction direction, const Rows& hits);

} // namespace corvanelle
