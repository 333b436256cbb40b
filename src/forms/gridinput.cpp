// The grid's keys, clicks and editing in place.

#include "forms/editmenu.h"
#include "forms/form.h"
#include "forms/grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace corvanelle {

// The order matters: Esc drops the editor before anything can write, and Enter ends the edit,
// which writes a changed value. Up, Down and the paging keys work during an edit too, but
// actOnCell() is kept for when no editor is open. An ignored key goes on to the parent widget.
void Grid::keyPressEvent(QKeyEvent* event)
{
    // The keys that a cell's editor has no use for come here too.
    form_.guarded([&] {
        if (editor_ && event->key() == Qt::Key_Escape)
            dropEditor();
        else if (editor_ && isEnter(event))
            endEdit();
        else if (!navigate(event) && (editor_ || !actOnCell(event)))
            event->ignore();
    });
}

bool Grid::navigate(const QKeyEvent* event)
{
    // A page is one row less than the window holds, so 22 lines move by 21; a window of one line
    // still moves by 1.
    const int page = std::max(window_.lines() - 1, 1);
    switch (event->key()) {
    case Qt::Key_Up: moveCurrent([&] { window_.step(-1); }); break;
    case Qt::Key_Down: moveCurrent([&] { window_.step(1); }); break;
    case Qt::Key_PageUp: moveCurrent([&] { window_.step(-page); }); break;
    case Qt::Key_PageDown: moveCurrent([&] { window_.step(page); }); break;
    case Qt::Key_Home: moveCurrent([&] { window_.setCurrent(rows().first()); }); break;
    case Qt::Key_End: moveCurrent([&] { window_.setCurrent(rows().last()); }); break;
    case Qt::Key_Left: stepColumn(-1); break;
    case Qt::Key_Right: stepColumn(1); break;
    default: return false;
    }
    return true;
}

void Grid::moveCurrent(const Action& move)
{
    if (!endEdit() || !form_.commitBox())
        return;
    // Read after endEdit(), because writing a cell refreshes the rows and may itself change which
    // one is current. If the move then leads nowhere, as at the end of the list, the handlers are
    // not called.
    const RowNumber before = current().number();
    move();
    if (current().number() != before)
        announceCurrent();
    else
        redraw();
}

void Grid::stepColumn(int direction)
{
    if (editor_)
        return;
    QScrollBar* bar = horizontalScrollBar();
    for (int column = column_ + direction; column >= 0 && column < std::ssize(columns_); column += direction) {
        if (const Column& next = columns_[column]; next.isEditable()) {
            column_ = column;
            // Scrolls no further than needed to show the whole column. In a viewport of 300, a
            // column at 400 that is 100 wide allows 200 to 400, so a bar at 0 goes to 200. The
            // inner minimum keeps the bounds in order for a column wider than the viewport, which
            // is aligned at its left.
            bar->setValue(std::clamp(bar->value(), std::min(next.left_ + next.width_ - viewport()->width(), next.left_),
                                     next.left_));
            viewport()->update();
            return;
        }
    }
    // With no editable column further that way, the key scrolls by a quarter of the viewport.
    bar->setValue(bar->value() + direction * viewport()->width() / 4);
}

bool Grid::actOnCell(QKeyEvent* event)
{
    if (!current())
        return false;
    const Column& column = columns_[column_];
    const bool takesTyping = column.isEditable() && !column.is(FieldType::Logical);
    const bool goesToEditor = isTyping(event) || isPlainKey(event, Qt::Key_F7) || isPlainKey(event, Qt::Key_F8) ||
                              isPlainKey(event, Qt::Key_Delete) || event->matches(QKeySequence::Paste);

    // A handler for activation takes Enter before editing does, so in such a grid F2 or typing
    // opens the cell.
    if (isEnter(event) && activated_) {
        activated_();
    } else if (column.isEditable() && !takesTyping && isPlainKey(event, Qt::Key_Space)) {
        toggleTick();
    } else if (takesTyping && (goesToEditor || isEnter(event) || isPlainKey(event, Qt::Key_F2))) {
        beginEdit();
        // The key that opened the editor is passed on to it, so the first character typed is not
        // lost and replaces the selected text. beginEdit() may have opened none if the row has
        // gone.
        if (goesToEditor && editor_)
            QApplication::sendEvent(editor_, event);
    } else {
        return false;
    }
    return true;
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    form_.guarded([&] {
        const std::optional<Place> place = placeAt(event->pos());
        // Ending the edit can refresh the list and leave fewer lines than when the place was
        // found, so the line is checked against `lines_` afterwards.
        if (!place || !endEdit() || place->line >= std::ssize(lines_))
            return;
        const Column& column = columns_[place->column];
        const bool leftButton = event->button() == Qt::LeftButton;
        if (place->line < 0) {
            if (leftButton && column.sort_ && form_.commitBox())
                column.sort_();
            return;
        }

        const Row row = window_.shown()[place->line];
        moveCurrent([&] { window_.setCurrent(row); });
        // The move may have been refused by a box that cannot be left, and then the click must not
        // edit a different row's cell.
        if (current().number() != row.number() || !column.isEditable())
            return;
        column_ = place->column;
        if (!column.is(FieldType::Logical))
            beginEdit();
        else if (leftButton)
            toggleTick();
    });
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const std::optional<Place> place = placeAt(event->pos());
    // The first press of the double click has already made its row current, unless the move was
    // refused. Headings are line -1 and so never match.
    if (!place || place->line != currentLine() || event->button() != Qt::LeftButton)
        return;
    if (const Column& column = columns_[place->column]; activated_ && !column.inert_ && !column.isEditable())
        form_.guarded(activated_);
}

void Grid::contextMenuEvent(QContextMenuEvent* event)
{
    const std::optional<Place> place = placeAt(event->pos());
    if (!place || place->line < 0 || lines_[place->line].cells[place->column].text.isEmpty())
        return;

    // A cell that is not edited in place offers the menu for copying.
    TextBox cell(form_, 0);
    cell.setValue(lines_[place->line].cells[place->column].text);
    cell.setReadOnly(true);
    cell.selectAll();
    shortcut(form_, &cell, event->globalPos());
}

void Grid::beginEdit()
{
    window_.setCurrent(current());
    redraw();
    const Row row = current();
    if (!row)
        return;

    const Column& column = columns_[column_];
    EntryBox* editor = makeEditor(column, row);
    // Leaving the box leads here, and from here to write(). The row is captured as a copy, so the
    // value goes to the row that was edited whatever becomes current. `editor` is still usable
    // after dropEditor(), which defers its deletion.
    editor->onLeft([this, editor, &column, row] {
        const bool modified = editor->isModified();
        dropEditor();
        if (modified)
            write(column, row, editor->content());
    });
    editor_ = editor->widget();
    editor_->setAccessibleName(column.heading());
    scrollContentsBy(0, 0);
    editor_->show();
    editor_->setFocus();
    form_.entered(editor);
}

EntryBox* Grid::makeEditor(const Column& column, const Row& row)
{
    const AnyField field = column.field_.value();
    if (column.is(FieldType::Date)) {
        auto* editor = new DateBox(form_);
        editor->setParent(viewport());
        editor->setValue(row[DateField{field}]);
        editor->addCalendar();
        editor->selectAll();
        return editor;
    }
    auto* editor = new TextBox(form_, field.width);
    editor->setParent(viewport());
    editor->setValue(row[TextField{field}]);
    if (column.capitals_)
        editor->setCapitals();
    editor->selectAll();
    return editor;
}

bool Grid::endEdit()
{
    return !editor_ || form_.leaveBox();
}

void Grid::dropEditor()
{
    // `editor_` is cleared first, so that calls made while the editor is being put away find no
    // edit in progress. The focus returns to the grid only if the editor still had it, and
    // deletion waits because this can run inside the editor's own handlers.
    QWidget* editor = std::exchange(editor_, nullptr);
    form_.entered(nullptr); // so that losing the focus writes nothing
    if (editor == form_.focusWidget())
        setFocus();
    editor->hide();
    editor->deleteLater();
}

void Grid::toggleTick()
{
    const Column& column = columns_[column_];
    write(column, current(), !current()[LogicalField{column.field_.value()}]);
}

void Grid::write(const Column& column, const Row& row, const EntryBox::Content& content)
{
    // Guarded separately, so that the list is read again even when the writer fails, and the cell
    // shows what the row holds rather than what was typed.
    form_.guarded([&] { column.writer_(row, content); });
    form_.guarded([this] { refresh(); });
}

} // namespace corvanelle
