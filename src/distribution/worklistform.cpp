/*
 * Builds the form shared by the work lists and routes its buttons. The three document buttons and
 * an activated row go through onCurrentRow, which hands the current row to the work and then
 * refreshes the grid; view and openDistribution are left to the subclass. A change of current row
 * leads to captionButtons, which asks the project what lies behind that document. The form keeps a
 * reference to the WorkList, which must outlive it.
 */
#include "distribution/worklistform.h"

#include "attachments/attachmentforms.h"
#include "library/documentlookups.h"

namespace corvanelle {
namespace {

void captionWithStar(Button* button, const QString& caption, const Rows& behindIt)
{
    if (behindIt.empty())
        button->setCaption(caption);
    else
        button->setCaption('*' + caption, Button::Emphasis::Bold);
}

} // namespace

// A subclass can add its columns only after this constructor has run, so Pick comes before them.
WorkListForm::WorkListForm(App& app, const QString& name, const QString& caption, WorkList& list)
    : Form(app, name, caption), list_(list), grid_(addGrid("Documents", 14))
{
    grid_->addColumn("Pick", list.pickMark()).editTick([this](const Row& row, bool picked) {
        list_.setPicked(row, picked);
    });
    grid_->setRows(list.rows());
    // captionButtons uses the buttons, which are null until addButtons has run, so this handler
    // must not be called before then.
    grid_->onCurrentChanged([this] { captionButtons(); });
    grid_->onActivated([this] { pressView(); });
    addButtons();
    fillScreen(0.8, 0.75);
}

Column& WorkListForm::addAttachmentsColumn()
{
    // The picture depends on the project's attachments, not on the copy in the list.
    return grid_->addPictureColumn(
        "Att", [this](const Row& row) { return isAttByDocNo(project(), list_.keyOf(row)) ? "attachment" : ""; });
}

void WorkListForm::addDocumentColumns()
{
    const Direction direction = list_.direction();
    // The return type is spelt out because the lambda would otherwise return a copy of the field.
    const auto field = [direction](const TextField& outgoing, const TextField& incoming) -> const TextField& {
        return fieldIn(direction, outgoing, incoming);
    };
    grid_->addColumn("Ref. No.", field(kalin::DOCNO, kalrecd::DOCNO));
    grid_->addColumn("Company", field(kalin::COMPREF, kalrecd::COMPREF));
    grid_->addColumn("Raised By", field(kalin::MADEBY, kalrecd::MADEBY));
    grid_->addColumn("Date", traitsOf(direction).date);
    grid_->addColumn("Title", field(kalin::DOCTITLE, kalrecd::DOCTITLE));
    grid_->addColumn("Type", field(kalin::DOCTYPE, kalrecd::DOCTYPE));
    grid_->addColumn("Category", field(kalin::CATEGORY, kalrecd::CATEGORY));
}

void WorkListForm::onCurrentRow(const std::function<void(const Row&)>& work)
{
    if (const Row row = grid_->current())
        work(row);
    // Refresh and focus follow even when there was no current row.
    grid_->refresh();
    grid_->setFocus();
}

void WorkListForm::pressDistribution()
{
    onCurrentRow([this](const Row& row) { openDistribution(row); });
}

void WorkListForm::addButtons()
{
    view_ = addButton("&View Document", [this] { pressView(); })->withIcon("view");
    attachments_ = addButton("&Attachments...", [this] {
        onCurrentRow([this](const Row& row) { showAttachments(app(), list_.keyOf(row)); });
    });
    attachments_->withIcon("attachment");
    distribution_ = addButton("&Distribution...", [this] { pressDistribution(); })->withIcon("distribute");

    // The longest caption of each button, since captionButtons changes the text later.
    view_->reserveRoomFor("View Document(s)");
    attachments_->reserveRoomFor("*Attachments...");
    distribution_->reserveRoomFor("*Distribution...");

    rightButtons().addButton("Go To &First", [this] { goTo(list_.rows().first()); })->withIcon("first");
    rightButtons().addButton("Go To Las&t", [this] { goTo(list_.rows().last()); })->withIcon("last");
    addCloseButton();
}

void WorkListForm::pressView()
{
    onCurrentRow([this](const Row& row) { view(row); });
}

void WorkListForm::goTo(const Row& row)
{
    grid_->setCurrent(row);
    grid_->setFocus();
}

void WorkListForm::captionButtons()
{
    const DocumentKey document = list_.keyOf(grid_->current());
    // This caption depends on the picks in the whole list, the other two on the current document.
    view_->setCaption(list_.anyPicked() ? "&View Document(s)" : "&View Document", Button::Emphasis::Marked);
    captionWithStar(attachments_, "&Attachments...", attachmentsOf(project(), document));
    captionWithStar(distribution_, "&Distribution...", distributionOf(project(), document));
}

} // namespace corvanelle
