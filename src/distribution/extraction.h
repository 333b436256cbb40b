#pragma once

#include "library/app.h"
#include "library/document.h"
#include "platform/reports/content.h"

// What the two distribution reports list.
namespace corvanelle {

// A value that is empty asks for nothing.
struct DistributionSelection {
    Direction direction = Direction::Outgoing;
    QString recipient;
    QString company; // the document's
    QString contact;
    QDate issuedFrom;
    QDate issuedTo;
    std::optional<bool> read;
    std::optional<bool> forAction; // false asks for the rows that are for information
    std::optional<bool> dealtWith;
};

// The rows of KALIS that match and whose document exists, by recipient and then by date of issue. In a long run
// `goOn` is told the count so far; when it answers false the run is abandoned and gives nothing.
std::optional<std::vector<Row>> extractDistribution(const Project& project, const DistributionSelection& selection,
                                                    const std::function<bool(std::size_t)>& goOn);

// Those rows with what the layouts show of their documents. Of a document that the logged-in user may not read, the
// title is masked and the remarks are left out.
ReportContent distributionReport(const App& app, const DistributionSelection& selection, std::vector<Row> rows);

} // namespace corvanelle
