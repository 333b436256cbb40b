/*
 * Gives a result list its two inputs: a scratch table holding the hits, and the values that a
 * printed layout asks for row by row. The direction travels beside the rows because a Document is
 * built from both.
 */
#include "search/hits.h"

#include "library/privacy.h"
#include "library/storedfiles.h"

namespace corvanelle {

SortTags::SortTags(Direction direction)
    : date(direction == Direction::Outgoing ? Tag{"DATERAISED", "DTOS(DATERAISED)"} : Tag{"DATERECD", "DTOS(DATERECD)"})
{}

Table makeHitTable(App& app, Direction direction, const std::vector<Row>& hits)
{
    Table table =
        documentTable(app.project(), direction).copyStructure(app.workstation.tempDir + "TMPIN.DBF", Access::Scratch);
    table.appendAll(hits);
    app.dialogs.keepGoing(); // the scan is over, so there is nothing left for Esc to stop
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
    // The shared pointer lets copies of this lambda use one FolderRule, made once for the report
    // and not for each row. A hit that the user may not edit yields an empty text in place of its
    // path.
    const auto file = [&app, rule = std::make_shared<FolderRule>(app.project()), direction](const Row& row) {
        const Document hit{direction, row};
        return mayEdit(app.user, hit) ? rule->folderOf(hit) + documentName(row).text() : QString();
    };
    return {.rows = hits.toVector(), .values = {{"title", title}, {"company", company}, {"file", file}}};
}

} // namespace corvanelle
