/*
 * Puts the program's own editing habits round QLineEdit's handling of keys and focus. Overwriting
 * selects the next character, so that the base class replaces it with the typed one. focusOutEvent
 * notes in awayWithFocus_ whether the focus left the form, and the next focusInEvent uses that up
 * to tell a return from an entry.
 */
#include "forms/lineedit.h"

#include "forms/editmenu.h"
#include "forms/form.h"
#include "forms/look.h"
#include "forms/typing.h"

#include <QKeyEvent>
#include <QTimer>

namespace corvanelle {
namespace {

constexpr int longestFixed = 12;
constexpr int longestShown = 44;

} // namespace

LineEdit::LineEdit(Form& form, int characters) : form_(form), characters_(characters)
{
    setSizePolicy(characters > longestFixed ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LineEdit::sizeHint() const
{
    constexpr int frame = 14;
    return {look::widthOf(this, std::min(characters_, longestShown)) + frame, QLineEdit::sizeHint().height()};
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
    } else if (isPlainKey(event, Qt::Key_F8)) {
        insert(startDayText(form_.app()));
    } else if (!togglesOverwrite(form_.app(), event)) {
        // A mask overwrites by itself. A character that the box does not take must not cost the one under it.
        if (form_.app().overwrite && isTyping(event) && !hasSelectedText() && inputMask().isEmpty()) {
            // Typing 9 before the 3 of 123 selects the 3 and gives 129. At the end of the text
            // there is nothing to select, and the character is added.
            const auto* filter = dynamic_cast<const EntryFilter*>(validator());
            if (!filter || filter->takes(event->text().front()))
                cursorForward(true);
        }
        QLineEdit::keyPressEvent(event);
    }
}

void LineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const bool cameBack = std::exchange(awayWithFocus_, false);
    // Within the form, the keyboard selects even without selectOnEntry_; from outside, only a
    // first entry with selectOnEntry_ does.
    if (isReadOnly() || (!isWithinForm(event) && (cameBack || !selectOnEntry_)))
        return;
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
    else if (selectOnEntry_) // after the click has placed the cursor
        QTimer::singleShot(0, this, [this] { selectAll(); });
}

void LineEdit::focusOutEvent(QFocusEvent* event)
{
    // Set before the base class runs, and cleared by the next focusInEvent even in a read-only
    // box.
    awayWithFocus_ = !isWithinForm(event);
    QLineEdit::focusOutEvent(event);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    shortcut(form_, this, event->globalPos());
}

} // namespace corvanelle
