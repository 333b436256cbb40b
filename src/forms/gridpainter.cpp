/*
 * Paints a grid straight onto its viewport, column by column: the heading, then the cells below
 * it, and last the focus frame, which has to lie on top. Cell rectangles come from the grid, with
 * line -1 as the heading. The widths reckoned here and the room that paintText leaves share one
 * padding, so that a column of its wanted width shows its texts without an ellipsis.
 */
#include "forms/gridpainter.h"

#include "forms/look.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace corvanelle {
namespace {

constexpr int pictureSize = 16;
constexpr Colour headingGround = 0xE4E8EE;

QRect centred(const QRect& cell, int size)
{
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {size, size}, cell);
}

void rule(QPainter& painter, const QRect& cell, const QColor& colour)
{
    painter.fillRect(cell.left(), cell.bottom(), cell.width(), 1, colour);
    // One pixel shorter than the cell, since the bottom line already covers the corner. The cells'
    // rule is translucent, and a corner painted twice would come out darker.
    painter.fillRect(cell.right(), cell.top(), 1, cell.height() - 1, colour);
}

} // namespace

int GridPainter::textWidth(const QString& text) const
{
    return grid_.fontMetrics().horizontalAdvance(text) + 2 * padding + 1;
}

int GridPainter::wantedWidth(int column) const
{
    const Column& of = grid_.columns_[column];
    int width = headingWidth(of.heading_, headingFont(of));
    for (const Grid::Line& line : grid_.lines_)
        width = std::max(width, textWidth(line.cells[column].text));
    return width;
}

void GridPainter::paint() const
{
    QPainter painter(grid_.viewport());
    for (int column = 0; column < std::ssize(grid_.columns_); ++column) {
        paintHeading(painter, column);
        // paintHeading leaves its own font on the painter, bold where the column has a sort_.
        painter.setFont(grid_.font());
        for (int line = 0; line < std::ssize(grid_.lines_); ++line)
            paintCell(painter, line, column);
    }

    // The focus is a frame: round the cell that typing would edit, or else round the whole row.
    if (const auto line = grid_.currentLine(); line && grid_.hasFocus()) {
        QRect frame = grid_.cellRect(*line, grid_.column_);
        if (!grid_.columns_[grid_.column_].isEditable())
            frame = QRect(0, frame.top(), grid_.viewport()->width(), frame.height());
        painter.setPen(QColor(look::accent));
        painter.drawRect(QRectF(frame).adjusted(0.5, 0.5, -1, -1));
    }
}

int GridPainter::headingWidth(const QString& heading, const QFont& font)
{
    // A column with an empty heading still has room for a picture: 16 + 2 * 6 + 1 = 29 pixels.
    return std::max(QFontMetrics(font).horizontalAdvance(heading), pictureSize) + 2 * padding + 1;
}

QFont GridPainter::headingFont(const Column& column) const
{
    QFont font = grid_.font();
    font.setBold(column.sort_ != nullptr);
    return font;
}

void GridPainter::paintHeading(QPainter& painter, int column) const
{
    const Column& of = grid_.columns_[column];
    const QRect cell = grid_.cellRect(-1, column);
    painter.fillRect(cell, QColor(headingGround));
    rule(painter, cell, QColor(look::rule));
    painter.setFont(headingFont(of));
    painter.setPen(of.sorted_ ? QColor(look::marked) : grid_.palette().color(QPalette::WindowText));
    paintText(painter, cell, of.heading_);
}

void GridPainter::paintCell(QPainter& painter, int line, int column) const
{
    const Cell& content = grid_.lines_[line].cells[column];
    const QRect cell = grid_.cellRect(line, column);
    painter.fillRect(cell, QColor(grid_.colourAt(line, column)));
    // Black at an alpha of 26 out of 255 darkens whatever ground the cell has by about a tenth.
    rule(painter, cell, QColor(0, 0, 0, 26));

    // A tick goes before an icon, and an icon before text. The tick is optional: one that is there
    // but false draws an empty box.
    if (content.tick) {
        QStyleOptionButton tick;
        tick.palette = grid_.palette();
        tick.rect = centred(cell, pictureSize - 2);
        tick.state = QStyle::State_Enabled | (*content.tick ? QStyle::State_On : QStyle::State_Off);
        grid_.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &tick, &painter);
    } else if (!content.icon.isEmpty()) {
        look::icon(content.icon).paint(&painter, centred(cell, pictureSize));
    } else {
        painter.setPen(grid_.palette().color(QPalette::Text));
        paintText(painter, cell, content.text);
    }
}

void GridPainter::paintText(QPainter& painter, const QRect& cell, const QString& text) const
{
    // In a cell 100 wide the room is 89, while textWidth() asks for 100 for a text of 87, so that
    // text fits with two pixels to spare.
    const QRect room = cell.adjusted(padding, 0, 1 - padding, 0);
    painter.drawText(room, Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
}

} // namespace corvanelle
