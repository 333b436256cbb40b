/*
 * Joins one direction's document list to the buttons around it. A button's handler takes the
 * list's current row or the hub's selection, calls an operation, and ends in resume, which brings
 * the list up to date and gives it the keyboard again. A change of the current row leads to
 * showState, which sets what the buttons say and allow. The selection is only read here; a change
 * to it is asked of the hub.
 */
#include "hub/documentpage.h"

#include "distribution/distributionforms.h"
#include "hub/documentstate.h"
#include "register/operations.h"
#include "search/searchforms.h"

namespace corvanelle {

namespace {

const QString distributionCaption = "Distribution...";
const QString attachmentsCaption = "Attachments...";

// The whole caption is set each time, so the asterisk cannot pile up: "Attachments..." becomes a
// bold "*Attachments..." and goes back to plain on a row that has none.
void mark(Button* button, const QString& caption, bool hasAny)
{
    button->setCaption(hasAny ? "*" + caption : caption, hasAny ? Button::Emphasis::Bold : Button::Emphasis::Plain);
}

Button* bold(Button* button)
{
    button->setEmphasis(Button::Emphasis::Bold);
    return button;
}

} // namespace

// The list gets its callback from hub_, not from the parameter, which has been moved from by then.
// This needs hub_ to be declared before list_.
DocumentPage::DocumentPage(Panel& page, Direction direction, const Selection& selection, Requests hub)
    : app_(page.form().app()),
      direction_(direction),
      selection_(selection),
      hub_(std::move(hub)),
      list_(page, direction, selection, hub_.refresh)
{
    Panel& row = page.addRow();
    addMakers(row);
    addRowButtons(row);
    row.addStretch();
    row.addButton("&Search  && Report", [this] { search(); })->withIcon("search");

    // Connected once the buttons exist, because showState uses edit_ and attachments_ without a
    // null check.
    list_.grid().onCurrentChanged([this] { showState(); });
    list_.grid().onActivated([this] { view_->click(); });
}

void DocumentPage::addMakers(Panel& row)
{
    if (direction_ == Direction::Outgoing) {
        bold(row.addButton("Create &New...", [this] { compose(); }))->withIcon("letter");
        row.addButton("&Introduce Document", [this] { introduce(); })->withIcon("file");
    } else {
        bold(row.addButton("&Register...", [this] { registerReceived(); }))->withIcon("incoming");
    }
}

void DocumentPage::addRowButtons(Panel& row)
{
    const auto add = [this, &row](const QString& caption, const QString& icon, Operation operation) {
        return row.addButton(caption, onCurrent(std::move(operation)))->withIcon(icon);
    };
    // Fits the functions that also want the app and the caller to the one-argument Operation.
    const auto fromHub = [this](auto operation) {
        return [this, operation](const DocumentKey& document) { operation(app_, document, Caller::Hub); };
    };

    view_ = bold(add("&View", "view", fromHub(viewDocument)));
    if (app_.project().settings.recvMail) {
        // Stays null when the project does not receive mail, which showState checks for.
        distribution_ =
            add(distributionCaption, "distribute", [this](const DocumentKey& key) { showDistribution(app_, key); });
        distribution_->reserveRoomFor("*" + distributionCaption);
    }
    edit_ = add("Edit Details", "edit", fromHub(editDocument));
    attachments_ = add(attachmentsCaption, "attachment", fromHub(showDocumentAttachments));
    attachments_->reserveRoomFor("*" + attachmentsCaption);
    if (direction_ == Direction::Outgoing) {
        copyTo_ = add("Copy To...", "copy", [this](const DocumentKey& document) {
            // The company remembered is the copied document's own. It need not be the selected
            // one, as the list holds the documents of other companies too.
            app_.remembered.compRef = list_.current()[kalin::COMPREF];
            copyDocumentTo(app_, document);
        });
    }
    if (app_.user.superUser)
        add("Delete", "delete", fromHub(removeDocument));
}

// The row is looked up at the click, not when the button is made. On an empty list the click does
// nothing.
Action DocumentPage::onCurrent(Operation operation)
{
    return [this, operation = std::move(operation)] {
        if (const Document document = list_.current()) {
            operation(document.key());
            resume({});
        }
    };
}

void DocumentPage::showState()
{
    const DocumentState state = stateOf(app_, list_.current());
    // copyTo_ is null on the incoming page.
    for (Button* button : {view_, attachments_, copyTo_}) {
        if (button)
            button->setEnabled(state.mayView);
    }
    edit_->setEnabled(state.mayEdit);
    mark(attachments_, attachmentsCaption, state.hasAttachments);
    if (distribution_) {
        mark(distribution_, distributionCaption, state.distributed);
        distribution_->withIcon(state.hasRemarks ? "remarks" : "distribute");
        distribution_->setToolTip(state.hasRemarks ? "A recipient has made remarks" : "");
    }
}

void DocumentPage::compose()
{
    app_.remembered.compRef = selection_.compRef();
    // The list goes to the new letter first; then the hub reads its companies again, which the
    // other two makers do not ask for.
    resume(composeLetter(app_, selection_.compRef(), selection_.nameRef()));
    hub_.refresh();
}

void DocumentPage::introduce()
{
    app_.remembered.compRef = selection_.compRef();
    resume(introduceDocument(app_, selection_.compRef(), selection_.nameRef()));
}

void DocumentPage::registerReceived()
{
    app_.remembered.compRef = selection_.compRef();
    resume(registerIncoming(app_, selection_.compRef()));
}

// A document that was made or found becomes the current row. An empty one, as after a cancelled
// form, only has the rows read again.
void DocumentPage::resume(const Document& made)
{
    Grid& grid = list_.grid();
    if (made)
        grid.setCurrent(made.row);
    else
        grid.refresh();
    grid.setFocus();
}

void DocumentPage::search()
{
    const QString number = showSearch(app_, direction_, list_.current().number());
    // No number, or a number that is not found, leaves `found` false, and the hub's selection
    // stays as it was.
    const Document found = number.isEmpty() ? Document() : findDocument(app_.project(), {direction_, number});
    if (found)
        hub_.select(found);
    // Comes after the hub has moved to the document's company and contact, so that the list ends
    // on the found row.
    resume(found);
}

} // namespace corvanelle
