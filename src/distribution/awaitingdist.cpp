/*
 * Shows incoming documents that await distribution as a coloured work list with a legend. The list
 * object supplies the rows and carries out viewing and reviewing, while the form adds columns,
 * colours and buttons. Opening a row's distribution passes through the list's review step and then
 * into the editor.
 */
#include "distribution/distributionforms.h"
#include "distribution/editor.h"
#include "distribution/worklistform.h"
#include "forms/legend.h"

namespace corvanelle {
namespace {

void showLegendAwaitingDist(App& app)
{
    showLegend(
        app, "LEGENDAWAITINGDIST", "Incoming Documents Awaiting Distribution Legend",
        {{colour::currentRow, "CURRENTLY SELECTED DOCUMENT."},
         {colour::green, "DOCUMENTS WHERE DISTRIBUTION HAS CREATED AND BEEN REVIEWED."},
         {colour::yellow, "DOCUMENTS WHERE DISTRIBUTION HAS BEEN CREATED BUT NOT REVIEWED"},
         {colour::cyan, "DOCUMENTS WHERE NO DISTRIBUTION HAS BEEN DEFINED - AND DISTRIBUTION HAS NOT BEEN REVIEWED."},
         {colour::silver, "DOCUMENTS WHERE NO DISTRIBUTION HAS BEEN DEFINED - AND DISTRIBUTION HAS BEEN REVIEWED."}});
}

class AwaitingDist : public WorkListForm {
public:
    AwaitingDist(App& app, AwaitingList& list)
        : WorkListForm(app, "AWAITINGDIST", "Incoming Documents", list), list_(list)
    {
        // The current row is pink in every column but Pick.
        addAttachmentsColumn().showState(false);
        addDocumentColumns();
        grid().setRowColour([this](const Row& row) { return awaitingStatRow(project(), row); });
        addButton("&Legend...", [&app] { showLegendAwaitingDist(app); })->withIcon("legend");
    }

private:
    void view(const Row& current) override { list_.view(current); }

    void openDistribution(const Row& row) override
    {
        // The editor opens only if review hands back a document; an empty one leaves the user on
        // the list.
        if (const Document document = list_.review(row))
            showEditor(app(), document);
    }

    AwaitingList& list_;
};

} // namespace

void showAwaitingDist(App& app)
{
    // Declared ahead of the form, which keeps a reference to it, so that the list outlives the
    // form's run.
    AwaitingList list(app);
    AwaitingDist(app, list).run();
}

} // namespace corvanelle
