/*
 * Shows the recipients of one document in a grid, beside the document's notes and the current
 * recipient's remarks. A Variant supplies the titles and the function that works out the user's
 * rights, and those rights decide which buttons, ticks and boxes can be used. showCurrent fills
 * the boxes from the current row and notes its recipient, to whom later edits are written. Both
 * entry points run the same form, but the editor also purges empty rows afterwards.
 */
#include "distribution/editor.h"

#include "distribution/distoptn.h"
#include "distribution/recipients.h"
#include "distribution/rights.h"
#include "forms/form.h"
#include "library/documentlookups.h"
#include "library/privacy.h"
#include "reference/choices.h"

namespace corvanelle {
namespace {

struct Variant {
    const char* name;
    const char* caption;
    // Called once, while the form is constructed; the rights then hold for as long as the form is
    // open.
    DistributionRights (*rights)(const App&, const Document&);
    bool disablesOthersRemarks = false; // otherwise they are only read-only
};

constexpr Variant incomingEditor{"INCOMINGDIST", "Incoming Document Distribution", rightsInEditor};
constexpr Variant outgoingEditor{"DOCUMENTDIST", "Document Distribution", rightsInEditor};
constexpr Variant recipientsView{"DISTRIBUTION", "Document Distribution", rightsAsRecipient, true};

class DistributionForm : public Form {
public:
    DistributionForm(App& app, const Variant& variant, const Document& document);

private:
    void addRecipientsGrid(Panel& panel);
    void addReasonColumn(const QString& heading, const LogicalField& field, Reason reason);
    void addDetails(Panel& panel);
    void addButtons();

    void showCurrent();
    void changeShown(const Values& values);
    void addChosenUser();
    void deleteCurrent();

    Variant variant_;
    // Only the key is kept, so the form does not rely on the caller's document and reads the notes
    // afresh when it needs them.
    DocumentKey document_;
    DistributionRights rights_;
    // The recipient whose details are in the boxes. changeShown finds the row to change by this
    // name, so it has to be set whenever the boxes are refilled.
    QString shownRecipient_;

    Grid* grid_ = nullptr;
    MemoBox* notes_ = nullptr;
    TickBox* dealtWith_ = nullptr;
    QLabel* remarksLabel_ = nullptr;
    MemoBox* remarks_ = nullptr;
    DropDownBox* user_ = nullptr;
};

DistributionForm::DistributionForm(App& app, const Variant& variant, const Document& document)
    : Form(app, variant.name, variant.caption),
      variant_(variant),
      document_(document.key()),
      rights_(variant.rights(app, document))
{
    Panel& sides = addRow();
    addRecipientsGrid(sides.addColumn(3));
    addDetails(sides.addColumn(2));
    addButtons();
}

void DistributionForm::addRecipientsGrid(Panel& panel)
{
    grid_ = panel.addGrid("Recipients");
    grid_->addColumn("Recipient", kalis::NAMEREF);
    grid_->addColumn("Issued", kalis::ISSUDATE);
    addReasonColumn("Action", kalis::STD_ACTN, Reason::Action);
    addReasonColumn("Info", kalis::STD_COPY, Reason::Info);
    grid_->addColumn("First Read", kalis::READ_DOC);
    grid_->addColumn("Dealt With", kalis::DEALTWITH);
    grid_->addPictureColumn({}, [](const Row& row) { return row[kalis::COMMENTS].isEmpty() ? "" : "remarks"; });
    // The rows go in before the handler is attached, because showCurrent writes to boxes that
    // addDetails has yet to create.
    grid_->setRows(distributionOf(project(), document_));
    grid_->onCurrentChanged([this] { showCurrent(); });
}

void DistributionForm::addReasonColumn(const QString& heading, const LogicalField& field, Reason reason)
{
    Column& column = grid_->addColumn(heading, field);
    // Without this right the column still shows its ticks but gets no edit handler.
    if (rights_.shapesRows) {
        column.editTick([this, reason](const Row& row, bool ticked) {
            project().kalis().update(row, reasonTicked(reason, ticked));
        });
    }
}

void DistributionForm::addDetails(Panel& panel)
{
    notes_ = panel.addMemoBelow("Document Comments / Notes :", 5);
    notes_->setReadOnly(!rights_.editsNotes);
    notes_->onEdited([this] { setNotes(project(), document_, notes_->value()); });

    dealtWith_ = panel.addRow().addTick("Dealt With", false);
    dealtWith_->onChanged([this] { changeShown({{kalis::DEALTWITH, dealtWith_->value()}}); });

    remarksLabel_ = panel.addLabel("Comments");
    remarks_ = panel.addMemo({}, QString(), 5);
    remarks_->setAccessibleName("Comments/Remarks");
    remarks_->onEdited([this] { changeShown({{kalis::COMMENTS, remarks_->value().trimmed()}}); });

    // The placeholder stands in for the texts, which showCurrent leaves unfilled without this
    // right.
    if (!rights_.readsTexts) {
        notes_->setPlaceholderText(privateTitle);
        remarks_->setPlaceholderText(privateTitle);
    }
}

void DistributionForm::addButtons()
{
    if (rights_.addsRecipients) {
        addButton("&Add Recipient", [this] { addChosenUser(); })->withIcon("add");
        user_ = leftButtons().addDropDown({}, userChoices(project()), {});
        user_->setAccessibleName("Recipient");
        user_->setRequired();
    }
    if (rights_.shapesRows)
        addButton("&Delete Recipient", [this] { deleteCurrent(); })->withIcon("delete");
    addCloseButton();
}

void DistributionForm::showCurrent()
{
    const Row row = grid_->current();
    shownRecipient_ = row[kalis::NAMEREF];
    if (rights_.readsTexts) {
        // Read from storage each time, so notes edited here earlier are shown as they were last
        // saved.
        notes_->setValue(
            getFieldByDocNo(project(), document_, fieldIn(document_.direction, kalin::COMMENTS, kalrecd::COMMENTS)));
        remarks_->setValue(row[kalis::COMMENTS]);
    }
    dealtWith_->setValue(row[kalis::DEALTWITH]);

    const QString state = row[kalis::DEALTWITH] ? " has 'Dealt With' this" : " has Not 'Dealt With' this";
    // Qt takes a single & in a tick's text as a shortcut mark, so "R&D" is passed as "R&&D". The
    // replacement works on a copy, because shownRecipient_ must keep the real name for lookups.
    dealtWith_->setText(row ? QString(shownRecipient_).replace('&', "&&") + state : "Dealt With");
    remarksLabel_->setText(row ? shownRecipient_ + "'s Comments/Remarks:" : "Comments");

    // Remarks that are hidden are not to be overwritten unseen.
    const bool answers = row && rights_.readsTexts && (shownRecipient_ == app().user.code || rights_.answersForOthers);
    dealtWith_->setEnabled(answers);
    remarks_->setReadOnly(!answers);
    // When the user may not answer, the recipients view greys the remarks out, while the two
    // editors leave them enabled but read-only, so that they can still be scrolled and copied.
    remarks_->setEnabled(answers || !variant_.disablesOthersRemarks);
}

void DistributionForm::changeShown(const Values& values)
{
    changeRecipient(project(), document_, shownRecipient_, values);
    grid_->refresh();
}

void DistributionForm::addChosenUser()
{
    // Text that is not in the list is refused before any row is looked up or added.
    if (!user_->isListed()) {
        refuse("Select Recipient from drop-down list first, then click on 'Add' button", "No Recipient Selected",
               user_);
        return;
    }
    // A user who is already a recipient is not added twice: the existing row becomes current, and
    // the reason is asked only for a new one.
    Row row = recipientRow(project(), document_, user_->value());
    if (!row)
        row = addRecipient(app(), document_, user_->value(), showDistOptn(app()));
    grid_->setCurrent(row);
    grid_->setFocus();
}

void DistributionForm::deleteCurrent()
{
    const Row row = grid_->current();
    // The row is tested first, so that no question is asked when there is nothing to delete.
    if (!row || !app().dialogs.ask("Are You Sure", "Delete Recipient"))
        return;
    project().kalis().remove(row);
    grid_->refresh();
    grid_->setFocus();
    app().dialogs.warn("Recipient Deleted", "Done");
}

} // namespace

void showEditor(App& app, const Document& document)
{
    DistributionForm(app, document.direction == Direction::Incoming ? incomingEditor : outgoingEditor, document).run();
    // Runs once the form has closed and been destroyed, so no grid is still showing the rows that
    // are removed.
    purgeEmptyRows(app.project(), document.key());
}

void showRecipientsView(App& app, const Document& document)
{
    DistributionForm(app, recipientsView, document).run();
}

} // namespace corvanelle
