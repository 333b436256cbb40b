#pragma once

#include "platform/tables/field.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QFocusEvent;
class QKeyEvent;

namespace corvanelle {

class Button;
class Form;

using Action = std::function<void()>;

// What every entry box has in common: the focus colour, the buttons beside it, F7, and being entered and left.
//
// Hiding or disabling a box does the same to its label and buttons. Setting a value from code calls no handler.
class EntryBox {
public:
    EntryBox(const EntryBox&) = delete;
    EntryBox& operator=(const EntryBox&) = delete;
    virtual ~EntryBox();

    QWidget* widget() const { return widget_; }

    virtual bool isEmpty() const { return false; }

    // Whether the value differs from the one that code last set, or that was last handed to onEdited.
    bool isModified() const { return content() != settled_; }

    // After each change that the user makes.
    void onChanged(Action action) { changed_.push_back(std::move(action)); }

    // When the user leaves the box, presses a button or closes the form.
    void onLeft(Action action) { left_.push_back(std::move(action)); }

    // The same, but only when the user changed the value: the moment to write it to its row.
    void onEdited(Action action);

    // How a required box refuses to be left empty: with a notice that names it, or only by keeping the focus.
    enum class Refusal { WithNotice, Silent };

    // The box then keeps the focus while it is empty. Buttons still work.
    void setRequired(Refusal refusal = Refusal::WithNotice)
    {
        required_ = true;
        refusal_ = refusal;
    }

    // For a button that saves: a required box that is empty refuses as it does when the user tries to leave it, and
    // takes the focus. True when it did.
    bool refusesEmpty();

    // Buttons beside the box. They are for the mouse and stay out of the tab order.
    Button* addButton(const QString& caption, Action action);
    Button* addPictureButton(const QString& icon, const QString& tooltip, Action action);

    // A picture button that F7 in the box presses too. Afterwards the box has the focus.
    Button* addPicker(const QString& icon, const QString& tooltip, Action pick);

    // A few quiet words beside the box.
    void addRemark(const QString& text);

    // For the kit.

    using Content = decltype(Assignment::value);
    virtual Content content() const = 0;

    // Puts the box on `line`, which holds it and its buttons, under `label`, which may be null.
    void mount(QBoxLayout* line, QWidget* label);

    // Calls the handlers of leaving. False when what the box holds is no value at all.
    bool leave();

protected:
    EntryBox(Form& form, QWidget* widget);

    Form& form() const { return form_; }

    // Makes the present value the one that isModified compares with.
    void settle() { settled_ = content(); }

    // False when a handler failed.
    bool notifyChanged();

    // Brings what was typed into its stored form. Returns the complaint when that cannot be done.
    virtual std::optional<QString> tidy() { return std::nullopt; }

    // False when there is nothing that the user could put in, so that insisting would trap him.
    virtual bool canBeFilled() const { return true; }

    virtual void showFocus(bool focused);

    void addBeside(QWidget* companion);

private:
    class Watcher;

    bool handle(QEvent* event);
    void markFocus(bool focused);
    void focusLeaving(Qt::FocusReason reason);
    void matchCompanions();

    Form& form_;
    QWidget* widget_;
    std::unique_ptr<Watcher> watcher_;
    QWidget* label_ = nullptr;
    QBoxLayout* line_ = nullptr;
    QWidget* beside_ = nullptr;
    Button* picker_ = nullptr;
    Content settled_;
    bool required_ = false;
    Refusal refusal_ = Refusal::WithNotice;
    bool focusShown_ = false;
    std::vector<Action> changed_;
    std::vector<Action> left_;
};

// Whether this key was pressed without Shift, Ctrl or Alt.
bool isPlainKey(const QKeyEvent* event, Qt::Key key);
bool isEnter(const QKeyEvent* event);

// Whether the key types a character.
bool isTyping(const QKeyEvent* event);

// False when the focus only passes to or from a menu or another window, which is not entering or leaving a box.
bool isWithinForm(const QFocusEvent* event);

} // namespace corvanelle
