/*
 * Shows a distributed list of documents for one direction, with a details area that follows the
 * current row. Changes are written back as they are made: the Dealt With tick and the remarks
 * through the list, the notes straight to the document. showCurrent refills the details when the
 * current row changes and fits the notes to the user's rights as a recipient.
 */
#include "distribution/distributionforms.h"
#include "distribution/editor.h"
#include "distribution/recipients.h"
#include "distribution/rights.h"
#include "distribution/worklistform.h"
#include "forms/legend.h"
#include "forms/look.h"
#include "library/documentlookups.h"
#include "library/viewing.h"

namespace corvanelle {
namespace {

// What differs between the two directions. The colour rule takes the row and a user code, which
// the form fills with the code of the current user.
struct Variant {
    const char* name;
    const char* caption;
    Colour (*rowColour)(const Row&, const QString&);
};

constexpr Variant incomingDocs{"INCOMINGDOCS", "Incoming Documents", incomingStatRow};
constexpr Variant outgoingDocs{"OUTGOINGDOCS", "Outgoing Documents", documentStatRow};

void showLegendIncoming(App& app)
{
    showLegend(app, "LEGENDINCOMING", "Incoming Documents Legend",
               {{colour::currentRow, "CURRENTLY SELECTED DOCUMENT."},
                {colour::cyan, "DOCUMENTS NOT READ (VIEWED) OR MARKED AS 'dealtwith'."},
                {colour::yellow, "DOCUMENTS READ (VIEWED) BUT NOT MARKED AS 'dealtwith'."},
                {colour::green, "DOCUMENTS MARKED AS 'dealtwith'."},
                {colour::grey, "DOCUMENTS NOT DISTRIBUTED TO ME."}});
}

class DistributedToMe : public WorkListForm {
public:
    DistributedToMe(App& app, const Variant& variant, DistributedList& list);

private:
    void view(const Row& current) override { list_.view(current); }
    void openDistribution(const Row& row) override;

    void addColumns();
    void addIssue(Panel& panel);
    void addNotes(Panel& panel);
    void addRemarks(Panel& panel);
    void showCurrent();

    // The same object that the base class was given, kept under its own type for the calls that
    // belong to DistributedList.
    DistributedList& list_;
    TickBox* action_ = nullptr;
    TickBox* info_ = nullptr;
    DateBox* issued_ = nullptr;
    DateBox* firstRead_ = nullptr;
    TickBox* dealtWith_ = nullptr;
    MemoBox* notes_ = nullptr;
    Button* notesSpelling_ = nullptr;
    MemoBox* remarks_ = nullptr;
    Button* remarksPicture_ = nullptr;
};

DistributedToMe::DistributedToMe(App& app, const Variant& variant, DistributedList& list)
    : WorkListForm(app, variant.name, variant.caption, list), list_(list)
{
    addColumns();
    // The rule is copied into the lambda, which therefore does not depend on the variant parameter
    // after construction.
    grid().setRowColour([&app, rule = variant.rowColour](const Row& row) { return rule(row, app.user.code); });
    // showCurrent writes to boxes that are created further down, so no row may become current
    // before the constructor has finished.
    grid().onCurrentChanged([this] { showCurrent(); });

    Panel& details = addRow();
    details.surface()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addIssue(details.addGroup("Document Distributed for:", 0));
    addNotes(details.addColumn());
    addRemarks(details.addColumn());

    remarksPicture_ = addPictureButton("remarks", "Recipients have made remarks", [this] { pressDistribution(); });
    // The button comes and goes with the current row; keeping its room stops the layout from
    // shifting.
    remarksPicture_->keepRoomWhenHidden();
}

void DistributedToMe::openDistribution(const Row& row)
{
    // Nothing opens if no original is found. catchUp comes after the view has closed, so that the
    // list row can take up what was changed there.
    if (const Document document = locateOriginal(app(), list_.keyOf(row))) {
        showRecipientsView(app(), document);
        list_.catchUp(row);
    }
}

void DistributedToMe::addColumns()
{
    // The remarks are looked up by document key for the row being drawn, so the picture tells of
    // remarks on the document and not just of the user's own.
    grid().addPictureColumn(
        "Comm", [this](const Row& row) { return isCommentByDocNo(project(), list_.keyOf(row)) ? "remarks" : ""; });
    addAttachmentsColumn();
    // This tick and the one in the details both end in setDealtWith, so the two ways of marking a
    // document have the same effect.
    grid().addColumn("D/W", kalis::DEALTWITH).showState().editTick([this](const Row& row, bool dealtWith) {
        list_.setDealtWith(row, dealtWith);
    });
    addDocumentColumns();
}

void DistributedToMe::addIssue(Panel& panel)
{
    Panel& reasons = panel.addRow();
    action_ = reasons.addTick("Action", false);
    info_ = reasons.addTick("Copy / Info", false);
    issued_ = panel.addDate("Date Issued", {});
    firstRead_ = panel.addDate("First Read", {});
    for (TickBox* tick : {action_, info_})
        tick->setReadOnly();
    for (DateBox* date : {issued_, firstRead_}) {
        date->setReadOnly(true);
        date->setFocusPolicy(Qt::NoFocus);
    }

    dealtWith_ = panel.addRow().addTick("&Mark as 'Dealt With'", false);
    dealtWith_->onChanged(
        [this] { onCurrentRow([this](const Row& row) { list_.setDealtWith(row, dealtWith_->value()); }); });

    // Only the heading is bold.
    look::setBold(panel.surface());
    // Qt passes a widget's font down to its children, so the direct children are set back and
    // deeper ones follow them. This has to come after the boxes are added, since findChildren
    // finds only what is already there.
    for (QWidget* inside : panel.surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        look::setBold(inside, false);
}

void DistributedToMe::addNotes(Panel& panel)
{
    notes_ = panel.addMemoBelow("Document Comments / Notes :");
    notesSpelling_ = notes_->addSpellingButton("Checking Spelling in 'Notes'");
    // Notes belong to the document and are stored under its key, whereas the remarks in addRemarks
    // belong to the user's own row.
    notes_->onEdited([this] { setNotes(project(), list_.keyOf(grid().current()), notes_->value()); });
    Panel& legend = panel.addRow();
    legend.addButton("&Legend...", [this] { showLegendIncoming(app()); })->withIcon("legend");
    legend.addStretch();
}

void DistributedToMe::addRemarks(Panel& panel)
{
    remarks_ = panel.addMemoBelow("My &Comments / Notes");
    remarks_->addSpellingButton("Checking Spelling in 'Comments'");
    remarks_->onEdited([this] {
        list_.setRemarks(grid().current(), remarks_->value());
        // Redraws the grid so that it reflects the remarks just stored.
        grid().refresh();
    });
}

void DistributedToMe::showCurrent()
{
    const Row row = grid().current();
    const Document document = findDocument(project(), list_.keyOf(row));
    const DistributionRights rights = rightsAsRecipient(app(), document);
    // Without the right to read the texts the box is left empty, and what was shown for the
    // previous row is wiped.
    notes_->setValue(rights.readsTexts ? document.of(kalin::COMMENTS, kalrecd::COMMENTS) : QString());
    notes_->setReadOnly(!rights.editsNotes);
    notesSpelling_->setVisible(rights.editsNotes);
    remarksPicture_->setVisible(isCommentByDocNo(project(), list_.keyOf(row)));

    action_->setValue(row[kalis::STD_ACTN]);
    info_->setValue(row[kalis::STD_COPY]);
    issued_->setValue(row[kalis::ISSUDATE]);
    firstRead_->setValue(row[kalis::READ_DOC]);
    dealtWith_->setValue(row[kalis::DEALTWITH]);
    // Without a current row there is nothing to write to, so the tick and the remarks box are
    // disabled.
    dealtWith_->setEnabled(static_cast<bool>(row));
    remarks_->setValue(row[kalis::COMMENTS]);
    remarks_->setEnabled(static_cast<bool>(row));
}

} // namespace

void showDistributedToMe(App& app, Direction direction)
{
    // The form holds a reference to the list, so the list has to be created first and outlive it.
    DistributedList list(app, direction);
    DistributedToMe(app, direction == Direction::Incoming ? incomingDocs : outgoingDocs, list).run();
}

} // namespace corvanelle
