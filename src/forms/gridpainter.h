#pragma once

#include "forms/grid.h"

namespace corvanelle {

// Draws a grid's headings and cells, and knows the room that they take.
class GridPainter {
public:
    static constexpr int padding = 6; // at either side of a cell's content

    explicit GridPainter(const Grid& grid) : grid_(grid) {}

    int textWidth(const QString& text) const;

    // For the column's heading and the cells now shown.
    int wantedWidth(int column) const;
    // Of a column whose cells are no wider than its heading.
    static int headingWidth(const QString& heading, const QFont& font);

    void paint() const;

private:
    QFont headingFont(const Column& column) const;
    void paintHeading(QPainter& painter, int column) const;
    void paintCell(QPainter& painter, int line, int column) const;
    void paintText(QPainter& painter, const QRect& cell, const QString& text) const;

    const Grid& grid_;
};

} // namespace corvanelle
