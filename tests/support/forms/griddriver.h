#pragma once

#include "forms/grid.h"

namespace corvanelle::test {

class Driver;
struct Visit;

// A grid as the user sees it: lines count from 0 at the top of the screen, and columns go by their headings.
// A tick reads as "x" and a picture as its name.
class GridDriver {
public:
    GridDriver(Driver& form, Grid& grid) : form_(form), grid_(grid) {}

    Grid& grid() const { return grid_; }

    QStringList headings() const;
    QStringList column(const QString& heading) const;
    Colour colour(int line, const QString& heading) const;

    // That cell of the current row; empty when there is none.
    QString current(const QString& heading) const;

    // Clicks the first cell of that column that shows this text.
    void select(const QString& heading, const QString& text);

    // These work on the current row.
    void click(const QString& heading);
    void doubleClick(const QString& heading, const std::vector<Visit>& visits = {});
    void edit(const QString& heading, const QString& text);

    void clickHeading(const QString& heading);

private:
    int columnOf(const QString& heading) const;
    QPoint reach(int line, const QString& heading);

    Driver& form_;
    Grid& grid_;
};

} // namespace corvanelle::test
