#include "search/hits.h"

#include "library/privacy.h"
#include "library/storedfiles.h"

namespace corvanelle {

SortTags::SortTags(Direction direction)
    : date(direction == Direction::Outgoing ? Tag{"DATERAISED", "DTOS(DATERAISED)"} : Tag{"DATERECD", "DTOS(DATERECD)"})
{}

Table makeHitTable(App& app, Direction direction, const std::vector<Row>& hits)
{
    constexpr std::size_t rowsBetweenPaints = 20'000;
    Table table =
        documentTable(app.project(), direction).copyStructure(app.workstation.tempDir + "TMPIN.DBF", Access::Scratch);
    for (std::span<const Row> rest = hits; !rest.empty();) {
        const std::span<const Row> some = rest.first(std::min(rest.size(), rowsBetweenPaints));
        table.appendAll(some);
        rest = rest.subspan(some.size());
        app.dialogs.keepGoing(); // the scan is over, so there is nothing left for Esc to stop
    }
    return table;
}

QString recipientCompany(const Document& hit)
{
    return (hit.isCopy() ? "cc:" : "") + hit[kalin::COMPREF];
}

ReportContent hitReport(const App& app, Direction direction, const Rows& hits)
{
    const auto title = [&app, direction](const Row& row) { return docTitle(app.user, {direction, row}); };
    const auto company = [direction](const Row& row) { return recipientCompany({direction, row}); };
    const auto file = [rule = std::make_shared<FolderRule>(app.project()), direction](const Row& row) {
        return rule->folderOf(Document{direction, row}) + documentName(row).text();
    };
    return {.rows = hits.toVector(), .values = {{"title", title}, {"company", company}, {"file", file}}};
}

} // namespace corvanelle
