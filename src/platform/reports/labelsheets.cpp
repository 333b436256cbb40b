/*
 * Lays rows out as labels on A4 sheets. The constructor binds the label text to its fields and
 * decodes the logo once. page then works out which rows fall on a sheet and where, and addLabel
 * shrinks and wraps the text of one label until it fits. page changes nothing in the object, so
 * sheets can be asked for in any order.
 */
#include "platform/reports/labelsheets.h"

#include <algorithm>

namespace corvanelle::reports {

namespace {

// Printers feed a sheet up to two millimetres askew.
constexpr QMarginsF labelMargins(6, 3, 5, 3);
constexpr double logoGap = 2;

constexpr double largestPoints = 12;
constexpr double smallestPoints = 5;
constexpr double pointStep = 0.25;

} // namespace

// The text is bound before the rows are moved out of content, because Pattern looks at the first
// row to find the stored fields.
LabelSheets::LabelSheets(SheetLayout layout, ReportContent content, const Letterhead& letterhead)
    : layout_(std::move(layout)),
      text_(layout_.text, content, letterhead),
      rows_(std::move(content.rows)),
      logo_(layout_.logo.isEmpty() ? QImage() : QImage::fromData(letterhead.logo))
{}

int LabelSheets::pageCount() const
{
    // Rounds up: 25 rows at 24 a sheet give (25 + 23) / 24 = 2 pages. Without rows there is still
    // one blank page.
    return std::max(1, (static_cast<int>(rows_.size()) + labelsPerSheet() - 1) / labelsPerSheet());
}

Page LabelSheets::page(int index) const
{
    Page page{.size = a4};
    const int first = index * labelsPerSheet();
    for (int position = 0; position < labelsPerSheet() && first + position < std::ssize(rows_); ++position) {
        // Positions run down a column first: with 8 rows, position 9 is column 1, row 1, both
        // counted from 0.
        const int column = position / layout_.rows;
        const int row = position % layout_.rows;
        const QPointF offset(column * layout_.pitch.width(), row * layout_.pitch.height());
        // A row without text leaves its place blank. The later ones do not move up, which keeps
        // them in step with pageCount.
        if (const QStringList lines = text_.lines(rows_[first + position]); !lines.isEmpty())
            addLabel(page, QRectF(layout_.corner + offset, layout_.label), lines);
    }
    return page;
}

void LabelSheets::addLabel(Page& page, const QRectF& label, const QStringList& lines) const
{
    QRectF room = label - labelMargins;
    if (!logo_.isNull()) {
        // Once the right edge has moved in by the logo's width, the top right corner of the room
        // is the logo's top left.
        room.setRight(room.right() - layout_.logo.width());
        page.pictures.push_back({QRectF(room.topRight(), layout_.logo), logo_});
        room.setRight(room.right() - logoGap);
    }

    TextStyle style{.points = largestPoints};
    const auto linesThatFit = [&] { return static_cast<int>(room.height() / style.lineHeight()); };
    QStringList wrapped = typesetter_.wrap(lines, style, room.width());
    // The original lines are wrapped anew at each size, since smaller type may need fewer of them.
    // linesThatFit sees the current style by reference.
    while (wrapped.size() > linesThatFit() && style.points > smallestPoints) {
        style.points -= pointStep;
        wrapped = typesetter_.wrap(lines, style, room.width());
    }
    // What does not fit even now must not spill onto the next label.
    wrapped = wrapped.mid(0, linesThatFit());

    // Centres the block in the height of the room: 4 lines of 5 mm begin 10 mm above the middle.
    QPointF place(room.left(), room.center().y() - wrapped.size() * style.lineHeight() / 2);
    for (const QString& line : wrapped) {
        page.texts.push_back({place, line, style});
        place.ry() += style.lineHeight();
    }
}

} // namespace corvanelle::reports
