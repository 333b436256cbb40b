/*
 * Divides a list into pages and lays out a page when asked. The constructor prepares the
 * stationery that all pages share and the room for rows between top_ and bottom_. paginate walks
 * through the rows and notes in starts_ the row and strip at which each further page begins, and
 * page sets the strips from its own start to the next one. paginate must therefore run once, to
 * its end, before pageCount and page give the whole list; a second run would add the same starts
 * again.
 */
#include "platform/reports/listing.h"

#include <QLocale>

#include <algorithm>
#include <span>

namespace corvanelle::reports {

namespace {

constexpr int rowsBetweenProgress = 2000;

constexpr double headTop = 12;
constexpr double headGap = 4;
constexpr QSizeF logoRoom(48, 16);
constexpr double footHeight = 13;
constexpr double totalHeight = 8; // kept free on every page, so that the total never stands alone on the last
constexpr double ruleWidth = 0.15;

constexpr TextStyle ownerStyle{.points = 9, .bold = true, .colour = muted};
constexpr TextStyle titleStyle{.points = 17, .bold = true, .colour = accent};
constexpr TextStyle subtitleStyle{.points = 9.5};
constexpr TextStyle totalStyle{.points = 8.5, .bold = true, .colour = accent};
constexpr TextStyle footStyle{.points = 8, .colour = muted};

// Gives "No", "1" or "1,234" with the layout's word for one or for several, and nothing when the
// layout names no such word.
QString totalOf(const ListLayout& layout, qsizetype count)
{
    if (layout.one.isEmpty())
        return {};
    const QString number = count == 0 ? "No" : QLocale(QLocale::English).toString(count);
    return number + " " + (count == 1 ? layout.one : layout.several);
}

void addFill(Page& page, double top, double height, QRgb colour)
{
    page.fills.push_back({{pageMargin, top, page.size.width() - 2 * pageMargin, height}, colour});
}

// Returns the strips' lower edge.
double addStrips(Page& page, double top, std::span<const Strip> strips)
{
    // Empty at the start of each call, so the last fill is extended only if this call added it. A
    // strip without a background ends the band.
    std::optional<QRgb> band;
    for (const Strip& strip : strips) {
        // A band is one area however many strips it has: seams would show on a screen.
        if (strip.background && strip.background == band)
            page.fills.back().area.adjust(0, 0, 0, strip.height);
        else if (strip.background)
            addFill(page, top, strip.height, *strip.background);
        band = strip.background;

        // Texts in a strip are placed from the strip's own top, and move down with it here.
        for (const Page::Text& text : strip.texts)
            page.texts.push_back({text.topLeft + QPointF(0, top), text.text, text.style});
        top += strip.height;
    }
    return top;
}

} // namespace

Listing::Listing(const ListLayout& layout, ReportContent content, const Letterhead& letterhead)
    : setter_(layout, content, letterhead),
      title_(Pattern(layout.title, content, letterhead).lines().join(' ')),
      total_(totalOf(layout, std::ssize(content.rows))),
      stationery_{.size = layout.paper},
      bottom_(layout.paper.height() - footHeight - totalHeight)
{
    setStationery(Pattern(layout.subtitle, content, letterhead).lines(), letterhead);
    // The rows leave content last, since the patterns for the title and subtitle still need its
    // first row to find stored fields.
    rows_ = std::move(content.rows);
}

void Listing::setStationery(const QStringList& subtitle, const Letterhead& letterhead)
{
    double right = stationery_.size.width() - pageMargin;
    // The column headings start below the logo or the text, whichever reaches lower. With a logo
    // this is at least 12 + 16 + 4 = 32 mm from the top.
    double lowest = headTop;
    if (const QImage logo = QImage::fromData(letterhead.logo); !logo.isNull()) {
        stationery_.pictures.push_back({QRectF({right - logoRoom.width(), headTop}, logoRoom), logo});
        // Text wraps short of the logo, with a gap between them.
        right -= logoRoom.width() + headGap;
        lowest += logoRoom.height();
    }

    double top = headTop;
    const auto write = [&](const QStringList& lines, const TextStyle& style) {
        for (const QString& line : setter_.typesetter().wrap(lines, style, right - pageMargin)) {
            stationery_.texts.push_back({{pageMargin, top}, line, style});
            top += style.lineHeight();
        }
    };
    write({letterhead.title}, ownerStyle);
    write({title_}, titleStyle);
    write(subtitle, subtitleStyle);
    // The lower edge of the column headings is where rows may begin on all pages.
    top_ = addStrips(stationery_, std::max(top, lowest) + headGap, setter_.columnHeadings());

    const double foot = stationery_.size.height() - footHeight;
    addFill(stationery_, foot - 1, ruleWidth, muted);
    stationery_.texts.push_back({{pageMargin, foot}, "Printed " + letterhead.dateText(letterhead.date), footStyle});
}

// A page needs a reminder of its group when it begins inside a row, or with a row that does not
// start a group. In an empty list the only start equals the row count, and the first test keeps
// rows_ from being read.
Strips Listing::reminderAt(Position start) const
{
    const bool underWay =
        start.row < rowCount() && (start.strip > 0 || !setter_.startsGroup(rows_[start.row], rowBefore(start.row)));
    return underWay ? setter_.continuedGroup(rows_[start.row]) : Strips();
}

bool Listing::paginate(const Progress& progress)
{
    double used = top_;
    // The reminder is counted because page draws it above the rows. Without it they would run past
    // bottom_.
    const auto startPage = [&](Position start) {
        starts_.push_back(start);
        used = top_ + heightOf(reminderAt(start));
    };

    for (int row = 0; row < rowCount(); ++row) {
        // Asked after 2000 rows, 4000 and so on, and never before the first. A refusal leaves
        // starts_ incomplete.
        if (progress && row > 0 && row % rowsBetweenProgress == 0 && !progress(row, rowCount()))
            return false;

        const Strips strips = setter_.entry(rows_[row], rowBefore(row));
        const double height = heightOf(strips);
        // A row that does not fit here but would fit on an empty page moves there whole. With 200
        // mm of room and 30 left, a row of 40 moves, while one of 250 begins here and is broken
        // between its strips.
        if (used + height > bottom_ && top_ + height <= bottom_)
            startPage({row, 0});
        for (int strip = 0; strip < std::ssize(strips); ++strip) {
            // Also catches a row that was moved whole but does not fit below the reminder, which
            // the test above leaves out.
            if (used + strips[strip].height > bottom_)
                startPage({row, strip});
            used += strips[strip].height;
        }
    }
    return true;
}

Page Listing::page(int index) const
{
    const bool isLast = index + 1 == pageCount();
    const Position start = starts_.at(index);
    // The end is exclusive. On the last page it lies just past the last row.
    const Position end = isLast ? Position{rowCount(), 0} : starts_[index + 1];

    Page page = stationery_;
    double top = addStrips(page, top_, reminderAt(start));
    // The row at the end takes part only if some of its strips belong here. From {4, 0} to {7, 2},
    // rows 4 to 6 are set whole and row 7 gives its first two strips.
    for (int row = start.row; row < end.row || (row == end.row && end.strip > 0); ++row) {
        // Takes the same row and the same predecessor as paginate, so that the strips fall where
        // they were counted.
        const Strips strips = setter_.entry(rows_[row], rowBefore(row));
        // What is looked up for a row may have shrunk since the pages were counted.
        const auto at = [&](int strip) { return strips.begin() + std::min<qsizetype>(strip, std::ssize(strips)); };
        top = addStrips(page, top,
                        {at(row == start.row ? start.strip : 0), row == end.row ? at(end.strip) : strips.end()});
        // The rule lies on the edge and takes no height, so paginate need not count it. A row that
        // goes on overleaf gets none.
        if (row < end.row)
            addFill(page, top, ruleWidth, hairline);
    }
    // bottom_ leaves totalHeight free, so the total has room below the last row.
    if (isLast && !total_.isEmpty())
        page.texts.push_back({{pageMargin + cellPadding, top + 2}, total_, totalStyle});

    const QString number = QString("Page %1 of %2").arg(index + 1).arg(pageCount());
    // Texts are placed by their left edge, so the measured width is taken off to end the number at
    // the right margin.
    const double left = page.size.width() - pageMargin - setter_.typesetter().width(number, footStyle);
    page.texts.push_back({{left, page.size.height() - footHeight}, number, footStyle});
    return page;
}

} // namespace corvanelle::reports
