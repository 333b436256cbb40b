/*
 * Gives an entry box its behaviour around focus: colour, refusal when empty, the handlers of
 * leaving, and the companions beside it. A Watcher filters the widget's events into handle, which
 * tells the form when the box is entered and passes a lost focus to focusLeaving. That either
 * keeps the user in the box or has the form leave it. Changes made by the user go through
 * notifyChanged, while settled_ holds the value that isModified compares with. mount has to come
 * before the first companion, or the companions stay hidden.
 */
#include "forms/box.h"

#include "forms/form.h"
#include "forms/look.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>

namespace corvanelle {

using namespace std::chrono_literals;

// EntryBox is no QObject, so this one serves as its event filter and as the context of the
// connection, which ends when the box destroys it.
class EntryBox::Watcher : public QObject {
public:
    explicit Watcher(EntryBox& box) : box_(box)
    {
        box.widget_->installEventFilter(this);
        // A form that is not active hears nothing when its focus moves, as when a dialog that it opened sets the focus
        // on its way out: the box that had it sees for itself that it has lost it.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
            QWidget* own = box_.widget_;
            // Focus that moves to a child of the widget, such as the line of an editable
            // drop-down, still counts as being in the box. focusShown_ leaves out boxes whose
            // colour has already been taken back.
            if (now && now != own && !own->isAncestorOf(now) && now->window() == own->window() && box_.focusShown_)
                box_.markFocus(false);
        });
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return box_.handle(event); }

private:
    EntryBox& box_;
};

namespace {

// Keeps the room beside a box only while something in it is shown, so that the box then reaches as far as the boxes
// above and below it.
class Beside : public QObject {
public:
    explicit Beside(QWidget* room) : QObject(room), room_(room) {}

    void watch(QWidget* companion) { companion->installEventFilter(this); }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // These events tell of a companion's own showing and hiding. isHidden, unlike isVisible,
        // does not count a companion as gone merely because the form is not on the screen yet.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
            const QList<QWidget*> companions = room_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            room_->setHidden(std::ranges::all_of(companions, &QWidget::isHidden));
        }
        return false;
    }

    QWidget* room_;
};

} // namespace

// Watcher's constructor reads widget_, which is set by then because it is declared before
// watcher_.
EntryBox::EntryBox(Form& form, QWidget* widget)
    : form_(form), widget_(widget), watcher_(std::make_unique<Watcher>(*this))
{}

// Defined here because unique_ptr needs the complete Watcher to destroy it.
EntryBox::~EntryBox() = default;

void EntryBox::onEdited(Action action)
{
    onLeft([this, action = std::move(action)] {
        if (isModified()) {
            action();
            // Settling comes after the action: leaving again without a change does not repeat it,
            // and an action that throws leaves the value modified, to be handed over at the next
            // leaving.
            settle();
        }
    });
}

Button* EntryBox::addButton(const QString& caption, Action action)
{
    auto* button = new Button(form_, caption, std::move(action));
    button->fitBeside(widget_);
    addBeside(button);
    return button;
}

Button* EntryBox::addPictureButton(const QString& icon, const QString& tooltip, Action action)
{
    Button* button = addButton({}, std::move(action));
    button->setPicture(icon, tooltip);
    button->setFixedWidth(button->maximumHeight() + 2);
    return button;
}

Button* EntryBox::addPicker(const QString& icon, const QString& tooltip, Action pick)
{
    picker_ = addPictureButton(icon, tooltip, [this, pick = std::move(pick)] {
        // The box that the user was in is left first, while the form is still active.
        widget_->setFocus();

        const Content before = content();
        // setValue settles the box, so a `pick` that uses it would make the new value look
        // unmodified. With A settled and B picked, putting A back makes isModified true, and
        // leaving the box then runs the onEdited handlers.
        const Content settled = settled_;
        pick();

        // What was picked counts as the user's own entry.
        settled_ = settled;
        widget_->setFocus();
        // setFocus sends no event when the widget has the focus already, so the form is told
        // directly.
        form_.entered(this);
        if (content() != before)
            notifyChanged();
    });
    picker_->setToolTip(tooltip + " (F7)");
    // The press then skips commitBox, so an entry that is no value yet does not stand in the way
    // of picking one.
    picker_->setPress(Button::Press::WithinBox);
    return picker_;
}

void EntryBox::addRemark(const QString& text)
{
    auto* remark = new QLabel(text);
    remark->setMinimumHeight(widget_->sizeHint().height());
    look::setTextColour(remark, look::quiet);
    addBeside(remark);
}

void EntryBox::mount(QBoxLayout* line, QWidget* label)
{
    line_ = line;
    label_ = label;
}

void EntryBox::addBeside(QWidget* companion)
{
    if (!beside_) {
        beside_ = new QWidget(widget_);
        auto* layout = new QHBoxLayout(beside_);
        layout->setContentsMargins({});
        layout->setSpacing(look::spacing / 2);
        if (line_)
            line_->insertWidget(1, beside_, 0, Qt::AlignTop);
        else // a grid's cell has no room for buttons, but their keys work
            beside_->hide();
        // Catches up with a box that was disabled before its first companion came; later changes
        // arrive through matchCompanions. WA_ForceDisabled is set on a widget disabled by itself,
        // not on one that only follows its parent.
        beside_->setEnabled(!widget_->testAttribute(Qt::WA_ForceDisabled));
    }
    beside_->layout()->addWidget(companion);
    if (line_)
        (new Beside(beside_))->watch(companion);
}

bool EntryBox::leave()
{
    // tidy runs first so that the handlers see the stored form. After a complaint none of them
    // runs, whereas a handler that fails does not keep the user in the box.
    if (const auto complaint = tidy()) {
        form_.app().dialogs.notify(*complaint, 3s);
        return false;
    }
    for (const Action& action : left_)
        form_.guarded(action);
    return true;
}

bool EntryBox::notifyChanged()
{
    bool done = true;
    // guarded stands before `done` so that the remaining handlers still run after one has failed.
    for (const Action& action : changed_)
        done = form_.guarded(action) && done;
    return done;
}

void EntryBox::showFocus(bool focused)
{
    QPalette palette = widget_->palette();
    // A widget without a readOnly property gives an invalid value, which reads as false, so it
    // counts as taking entry.
    const bool takesEntry = !widget_->property("readOnly").toBool();
    const QColor usual = QApplication::palette().color(takesEntry ? QPalette::Base : QPalette::Window);
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, focused && takesEntry ? QColor(look::focus) : usual);
    widget_->setPalette(palette);
}

void EntryBox::markFocus(bool focused)
{
    focusShown_ = focused;
    showFocus(focused);
}

bool EntryBox::handle(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        markFocus(true);
        form_.entered(this);
        break;
    case QEvent::FocusOut:
        if (const auto* focus = static_cast<QFocusEvent*>(event); isWithinForm(focus)) {
            markFocus(false);
            focusLeaving(focus->reason());
        }
        break;
    case QEvent::KeyPress:
        // Only the picker itself is asked whether it is hidden. In a grid's cell the widget around
        // it is hidden, and F7 has to work there all the same.
        if (picker_ && !picker_->isHidden() && isPlainKey(static_cast<QKeyEvent*>(event), Qt::Key_F7)) {
            picker_->click();
            return true;
        }
        break;
    case QEvent::ReadOnlyChange: markFocus(widget_->hasFocus()); break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::EnabledChange: matchCompanions(); break;
    default: break;
    }
    return false;
}

void EntryBox::focusLeaving(Qt::FocusReason reason)
{
    if (!form_.isIn(this))
        return;
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    // During FocusOut the application's focus widget is already the one that gains the focus. A
    // click on a push button is let through, so that an empty required box does not block the
    // buttons.
    const bool toAnotherBox =
        reason == Qt::MouseFocusReason && !qobject_cast<QPushButton*>(QApplication::focusWidget());
    // A box that loses the focus because it was hidden or disabled cannot take it back, so it
    // neither refuses nor asks for it.
    const bool usable = widget_->isVisible() && widget_->isEnabled();

    if (usable && (byKeyboard || toAnotherBox) && refusesEmpty())
        return;
    // The form could not leave the box, so the focus returns to the entry that has to be
    // corrected.
    if (!form_.leaveBox() && usable)
        widget_->setFocus();
}

bool EntryBox::refusesEmpty()
{
    if (!required_ || !isEmpty() || !canBeFilled())
        return false;
    if (refusal_ == Refusal::WithNotice)
        form_.app().dialogs.notify("'" + widget_->accessibleName() + "' cannot be left empty", 3s);
    widget_->setFocus();
    return true;
}

void EntryBox::matchCompanions()
{
    const bool enabled = !widget_->testAttribute(Qt::WA_ForceDisabled);
    // A widget that has not been shown yet is hidden too; only an explicit hide carries over to
    // the companions.
    const bool hidden = widget_->isHidden() && widget_->testAttribute(Qt::WA_WState_ExplicitShowHide);
    for (QWidget* companion : {label_, beside_}) {
        if (companion)
            companion->setEnabled(enabled);
    }
    for (QWidget* companion : {label_, line_ ? line_->parentWidget() : nullptr}) {
        // While the box is not hidden, a companion that was never shown or hidden explicitly is
        // left alone and goes on following its parent. beside_ needs no hiding of its own, as it
        // lies on the line.
        if (companion && (hidden || companion->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            companion->setHidden(hidden);
    }
}

bool isPlainKey(const QKeyEvent* event, Qt::Key key)
{
    // The keypad modifier is let through, so the Enter key of the keypad counts as plain as well.
    return event->key() == key && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

bool isEnter(const QKeyEvent* event)
{
    return isPlainKey(event, Qt::Key_Return) || isPlainKey(event, Qt::Key_Enter);
}

bool isTyping(const QKeyEvent* event)
{
    // Tab and Backspace carry text too, but no printable character.
    return !event->text().isEmpty() && event->text().front().isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool isWithinForm(const QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::MenuBarFocusReason;
}

} // namespace corvanelle
