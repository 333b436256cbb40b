/*
 * Turns a heading and a line number into a cell of the grid, to read what it shows or to send a
 * mouse click to it. The reading methods take the grid's columns and lines as they stand. The
 * acting ones find a point with reach(), which scrolls and gives focus first, and send the mouse
 * through drive(). Both kinds resolve headings through columnOf(), so a misspelt heading throws
 * where it is looked up.
 */
#include "support/forms/griddriver.h"

#include "support/forms/driver.h"

#include <QScrollBar>
#include <QTest>

namespace corvanelle::test {

QStringList GridDriver::headings() const
{
    QStringList headings;
    for (const Column& column : grid_.columns())
        headings += column.heading();
    return headings;
}

QStringList GridDriver::column(const QString& heading) const
{
    // With no lines the loop never looks the heading up, so an unknown heading then gives an empty
    // list and does not throw.
    QStringList texts;
    for (const Grid::Line& line : grid_.lines()) {
        const Cell& cell = line.cells[columnOf(heading)];
        // An unset or false tick falls through to the text and the icon's name.
        texts += cell.tick.value_or(false) ? "x" : cell.text + cell.icon;
    }
    return texts;
}

Colour GridDriver::colour(int line, const QString& heading) const
{
    if (line >= std::ssize(grid_.lines()))
        throw std::runtime_error("The grid has no such line");
    return grid_.colourAt(line, columnOf(heading));
}

QString GridDriver::current(const QString& heading) const
{
    // Without a current line the index is -1, for which value() gives an empty string.
    return column(heading).value(grid_.currentLine().value_or(-1));
}

void GridDriver::select(const QString& heading, const QString& text)
{
    // Compares whole texts, case included, and takes the topmost match.
    const int line = static_cast<int>(column(heading).indexOf(text));
    if (line < 0)
        throw std::runtime_error((text + " is not shown under " + heading).toStdString());
    drive([&] { QTest::mouseClick(grid_.viewport(), Qt::LeftButton, {}, reach(line, heading)); }, Visits{});
}

void GridDriver::click(const QString& heading)
{
    // Throws std::bad_optional_access when no line is current, before any mouse event is sent.
    const QPoint point = reach(grid_.currentLine().value(), heading);
    drive([&] { QTest::mouseClick(grid_.viewport(), Qt::LeftButton, {}, point); }, Visits{});
}

void GridDriver::doubleClick(const QString& heading, const Visits& visits)
{
    const QPoint point = reach(grid_.currentLine().value(), heading);
    drive([&] { QTest::mouseDClick(grid_.viewport(), Qt::LeftButton, {}, point); }, visits);
}

void GridDriver::edit(const QString& heading, const QString& text)
{
    // The click must come first: the keys after it name no cell.
    click(heading);
    form_.press(Qt::Key_Delete);
    form_.typeOn(text);
    form_.press(Qt::Key_Return);
}

void GridDriver::clickHeading(const QString& heading)
{
    drive([&] { QTest::mouseClick(grid_.viewport(), Qt::LeftButton, {}, reach(-1, heading)); }, Visits{});
}

int GridDriver::columnOf(const QString& heading) const
{
    const int column = static_cast<int>(headings().indexOf(heading));
    if (column < 0)
        throw std::runtime_error(("The grid has no column " + heading).toStdString());
    return column;
}

QPoint GridDriver::reach(int line, const QString& heading)
{
    if (!grid_.isVisible() || !grid_.isEnabled())
        throw std::runtime_error("The grid is hidden or disabled");
    grid_.setFocus(Qt::MouseFocusReason);
    QScrollBar* bar = grid_.horizontalScrollBar();
    // left() is relative to the visible part, so adding it brings the column to the left edge: at
    // 100 with left() 250 the bar goes to 350, or to its maximum if that is less. The cell has
    // then moved, so its rectangle must be asked for again.
    bar->setValue(bar->value() + grid_.cellRect(line, columnOf(heading)).left());
    return grid_.cellRect(line, columnOf(heading)).center();
}

} // namespace corvanelle::test
