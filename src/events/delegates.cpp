/*
 * Shows the delegates of one event in a grid, where they can be marked, commented on, added,
 * deleted and written to. There is no save step: edits in the grid and in the comments box go
 * straight to KALDELEG. When the current row changes, showCurrent reads it again into shown_, and
 * the comments box and the delete and details buttons work on that row.
 */
#include "companies/companyforms.h"
#include "events/delegations.h"
#include "events/eventreports.h"
#include "events/events.h"
#include "events/innerforms.h"
#include "forms/form.h"

namespace corvanelle {
namespace {

using namespace kaldeleg;

class Delegates : public Form {
public:
    Delegates(App& app, const Row& event);

private:
    void addColumns();
    void addMarkColumn(const QString& heading, const LogicalField& mark);
    void showCurrent();

    // A button after which the list is read again.
    Button* addListButton(const QString& caption, Action action);

    Table& delegations_ = project().kaldeleg();
    Row shown_; // the delegation whose comments are in the box
    Grid* grid_ = addGrid("Delegates");
    TextBox* name_ = addDisplay("Name", {}, 60);
    MemoBox* comments_ = addMemo("&Comments", {}, 3);
    Button* add_;
    Button* delete_;
    Button* details_;
    Button* letters_;
};

Delegates::Delegates(App& app, const Row& event)
    : Form(app, "DELEGATES", "Delegates for " + eventTitle(app.project(), event))
{
    addColumns();
    grid_->setRows(delegationsOf(project(), event));
    grid_->onCurrentChanged([this] { showCurrent(); });
    // Goes to shown_, the row that filled the box, and not to whichever row the grid has as
    // current by then.
    comments_->onEdited([this] { delegations_.update(shown_, {{COMMENTS, comments_->value()}}); });

    // The [&] actions keep app and event by reference after the constructor has returned. This
    // works because showDelegates runs the form to its end while both still exist.
    add_ = addListButton("&Add Delegate(s)", [&] { showDelegateWiz(app, event); })->withIcon("add");
    delete_ = addListButton("De&lete Delegate", [this] { delegations_.remove(shown_); })->withIcon("delete");
    details_ = addListButton("Delegate &Details", [&] {
                   showEditContact(app, shown_[COMPREF], shown_[NAMEREF]);
               })->withIcon("contact");
    letters_ =
        addListButton("Create && &Print Documents", [&] { showDelegateCompose(app, event); })->withIcon("letter");
    rightButtons().addPictureButton("print", "Delegate Reports", [&] { showDelegateReport(app, event); });
    addCloseButton();
    fillScreen(0.65, 0.6);
}

void Delegates::addColumns()
{
    grid_->addColumn("Print", FLAG).editIn(delegations_);
    grid_->addColumn("Company", COMPREF);
    grid_->addColumn("Delegate", NAMEREF);
    grid_->addColumn("Invited", INVITED).editIn(delegations_);
    grid_->addColumn("Confirmed", CONFIRMED).editIn(delegations_);
    grid_->addColumn("Declined", DECLINED).editIn(delegations_);
    grid_->addColumn("Cancelled", CANCELLED).editIn(delegations_);
    addMarkColumn("Attended", ATTENDED);
    addMarkColumn("Noshowed", NOSHOWED);
}

// Uses editTick where the other columns use editIn, because one tick can change two columns.
// Ticking Attended on a row marked Noshowed must also clear NOSHOWED, and attendanceMark supplies
// both values.
void Delegates::addMarkColumn(const QString& heading, const LogicalField& mark)
{
    grid_->addColumn(heading, mark).editTick([this, mark](const Row& delegation, bool ticked) {
        delegations_.update(delegation, attendanceMark(mark, ticked));
    });
}

Button* Delegates::addListButton(const QString& caption, Action action)
{
    return addButton(caption, [this, action = std::move(action)] {
        action();
        grid_->refresh();
        grid_->setFocus();
    });
}

void Delegates::showCurrent()
{
    // Read from the table again, since another workstation may have changed or deleted the row. An
    // empty result blanks the name and disables the three widgets below.
    shown_ = grid_->rows().reread(grid_->current());
    name_->setValue(shown_ ? delegateName(project(), shown_[COMPREF], shown_[NAMEREF]) : QString());
    comments_->setValue(shown_[COMMENTS]);
    // The type is spelled out because the members are pointers to different classes, from which a
    // plain braced list could not deduce one.
    for (QWidget* widget : std::initializer_list<QWidget*>{comments_, delete_, details_})
        widget->setEnabled(static_cast<bool>(shown_));

    // The letters depend on the whole list, not on the current row. The emphasis points to the
    // likely next step: adding while the list is empty, printing once it has rows.
    const bool any = !grid_->rows().empty();
    letters_->setEnabled(any);
    letters_->setEmphasis(any ? Button::Emphasis::Marked : Button::Emphasis::Plain);
    add_->setEmphasis(any ? Button::Emphasis::Plain : Button::Emphasis::Marked);
}

} // namespace

void showDelegates(App& app, const Row& event)
{
    Delegates(app, event).run();
}

} // namespace corvanelle
