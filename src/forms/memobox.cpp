#include "forms/memobox.h"

#include "forms/editmenu.h"
#include "forms/form.h"
#include "forms/look.h"
#include "forms/typing.h"
#include "platform/base/codepage.h"

#include <QMimeData>
#include <QScopedValueRollback>

namespace corvanelle {
namespace {

QString storable(QString text)
{
    return text.removeIf([](QChar character) { return !codepage::canStore(character); });
}

// What the box shows of a stored text, whose lines may end in CR LF, CR or LF.
QString shownAs(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

} // namespace

MemoBox::MemoBox(Form& form, int lines) : EntryBox(form, this), lines_(lines)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!setting_)
            notifyChanged();
    });
}

QString MemoBox::value() const
{
    return toPlainText().replace("\n", "\r\n");
}

void MemoBox::setValue(const QString& value)
{
    // A form shows its rows again whenever the user comes back to it. Where the text is the same, so is his place in
    // it.
    if (toPlainText() != shownAs(value))
        enter(value);
    settle();
}

void MemoBox::enter(const QString& value)
{
    const QScopedValueRollback setting(setting_, true);
    setPlainText(value);
}

Button* MemoBox::addSpellingButton(const QString& caption)
{
    return addPictureButton("spelling", "Check Spelling", [this, caption] { spellcheck(form(), this, caption); });
}

QSize MemoBox::sizeHint() const
{
    return {look::widthOf(this, 36), heightOf(lines_)};
}

QSize MemoBox::minimumSizeHint() const
{
    return {look::widthOf(this, 12), heightOf(std::min(lines_, 2))};
}

int MemoBox::heightOf(int lines) const
{
    return lines * fontMetrics().lineSpacing() + 2 * (frameWidth() + qRound(document()->documentMargin())) + 2;
}

void MemoBox::keyPressEvent(QKeyEvent* event)
{
    App& app = form().app();
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
    } else if (isPlainKey(event, Qt::Key_F8)) {
        insertPlainText(startDayText(app));
    } else if (!togglesOverwrite(app, event) && storable(event->text()) == event->text()) {
        // Only for the keystroke, so that the cursor keeps the shape that it has in every other box.
        setOverwriteMode(app.overwrite);
        QPlainTextEdit::keyPressEvent(event);
        setOverwriteMode(false);
    }
}

void MemoBox::insertFromMimeData(const QMimeData* source)
{
    insertPlainText(storable(source->text()));
}

void MemoBox::inputMethodEvent(QInputMethodEvent* event)
{
    event->setCommitString(storable(event->commitString()), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void MemoBox::contextMenuEvent(QContextMenuEvent* event)
{
    shortcut(form(), this, event->globalPos());
}

} // namespace corvanelle
