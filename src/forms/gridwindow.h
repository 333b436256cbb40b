#pragma once

#include "platform/tables/rows.h"

namespace corvanelle {

// The few rows of a list that are on the screen, and the current one. It reads no others.
class GridWindow {
public:
    const Rows& rows() const { return rows_; }
    const std::vector<Row>& shown() const { return shown_; }

    // Empty when there is none. It may have been scrolled out of sight.
    const Row& current() const { return current_; }

    // The current row's line on the screen.
    std::optional<int> currentLine() const;

    int lines() const { return lines_; }
    void setLines(int lines);

    // Stands on the first row.
    void setRows(Rows rows);

    // Brings the row into sight. An empty row, or one that is not in the list, leaves no row current.
    void setCurrent(const Row& row);

    // Reads everything again. When the current row has gone, the one before it takes over, else the first.
    void refresh();

    // Moves the current row by so many rows, as far as there are any.
    void step(int rows);

    // These leave the current row alone.
    void scroll(int rows);
    void scrollTo(const Row& top);

private:
    // The row so many rows from `row`, or the furthest there is; empty when there is none that way.
    Row neighbour(const Row& row, int rows) const;
    void showAtLine(const Row& row, int line);
    Row top() const { return shown_.empty() ? Row() : shown_.front(); }

    Rows rows_;
    std::vector<Row> shown_;
    Row current_;
    int lines_ = 1;
};

} // namespace corvanelle
