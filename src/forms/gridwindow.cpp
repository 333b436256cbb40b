/*
 * Keeps a screenful of a longer list by reading on from a top row, without counting positions in
 * the list. The view changes only in scrollTo, which fills shown_; the current row is kept apart
 * and found there by its number. Methods that move the current row first read again from the old
 * top, so that the view stays still if the row is already in it.
 */
#include "forms/gridwindow.h"

#include <algorithm>

namespace corvanelle {

std::optional<int> GridWindow::currentLine() const
{
    const auto found = std::ranges::find(shown_, current_.number(), &Row::number);
    if (found == shown_.end())
        return std::nullopt;
    return static_cast<int>(found - shown_.begin());
}

void GridWindow::setLines(int lines)
{
    const std::optional<int> line = currentLine();
    lines_ = std::max(lines, 1);
    if (line && *line >= lines_)
        showAtLine(current_, lines_ - 1);
    else
        scrollTo(top());
}

void GridWindow::setRows(Rows rows)
{
    rows_ = std::move(rows);
    scrollTo({});
    current_ = top();
}

void GridWindow::setCurrent(const Row& row)
{
    current_ = row ? rows_.reread(row) : Row();
    scrollTo(top());
    if (current_ && !currentLine())
        showAtLine(current_, lines_ / 2);
}

void GridWindow::refresh()
{
    const bool wasInSight = currentLine().has_value();
    Row row = current_ ? rows_.reread(current_) : Row();
    if (!row && current_)
        row = neighbour(current_, -1);
    // Reached with a current row when it has gone and none stood before it. Without one, the first
    // row becomes current only if nothing was shown; otherwise the user keeps having none.
    if (!row && (current_ || shown_.empty()))
        row = rows_.first();
    current_ = row;

    scrollTo(top());
    if (current_ && wasInSight && !currentLine())
        showAtLine(current_, lines_ / 2);
}

void GridWindow::step(int rows)
{
    const Row target = current_ ? neighbour(current_, rows) : top();
    if (!target) {
        setCurrent(current_);
        return;
    }
    // Taken before the move: paging keeps the current row on its line, and a single step off the
    // edge scrolls by one.
    const int line = currentLine().value_or(lines_ / 2);
    const bool byPage = std::abs(rows) > 1;
    current_ = target;
    scrollTo(top());
    if (byPage || !currentLine())
        showAtLine(current_, line);
}

void GridWindow::scroll(int rows)
{
    if (const Row target = shown_.empty() ? Row() : neighbour(top(), rows))
        scrollTo(target);
}

void GridWindow::scrollTo(const Row& top)
{
    std::vector<Row> shown = (top ? rows_.from(top) : rows_).take(lines_);
    // With 10 lines and 4 rows from the top on, the 6 rows above fill the rest. They are read
    // nearest first, hence the reversed insertion.
    if (const int spare = lines_ - static_cast<int>(shown.size()); top && spare > 0) {
        const std::vector<Row> above = rows_.reversed().after(top).take(spare);
        shown.insert(shown.begin(), above.rbegin(), above.rend());
    }
    shown_ = std::move(shown);
}

Row GridWindow::neighbour(const Row& row, int rows) const
{
    const std::vector<Row> passed = (rows < 0 ? rows_.reversed() : rows_).after(row).take(std::abs(rows));
    return passed.empty() ? Row() : passed.back();
}

void GridWindow::showAtLine(const Row& row, int line)
{
    const Row above = neighbour(row, -line);
    scrollTo(above ? above : row);
}

} // namespace corvanelle
