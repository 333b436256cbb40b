/*
 * Turns the headings, rows and groups of a list into stacks of strips. The constructor works out
 * the columns and patterns once, and the other methods only read them. addCell lays cells side by
 * side in strips they share, while addLines gives notes and group headings strips of their own.
 * Once a part's lines are set, pad adds its space and background.
 */
#include "platform/reports/strips.h"

#include <algorithm>

namespace corvanelle::reports {

namespace {

constexpr double rowPadding = 1.1;
constexpr double groupGap = 2.5;
constexpr QRgb groupBand = qRgb(232, 238, 246);

constexpr TextStyle headingStyle{.points = 8, .bold = true, .colour = qRgb(255, 255, 255)};
constexpr TextStyle groupStyle{.points = 10, .bold = true, .colour = accent};
constexpr TextStyle plainStyle{.points = 8.5};
constexpr TextStyle boldStyle{.points = 8.5, .bold = true};
constexpr TextStyle noteStyle{.points = 8, .colour = muted};

// Adds space above the first strip's text and below the last strip. A single strip gets both, so
// it grows by twice `padding`. A part without any text still becomes one blank line, which keeps
// front() and back() valid and an empty row visible.
void pad(Strips& strips, double padding, std::optional<QRgb> background = {})
{
    if (strips.empty())
        strips.push_back({plainStyle.lineHeight()});
    for (Page::Text& text : strips.front().texts)
        text.topLeft.ry() += padding;
    strips.front().height += padding;
    strips.back().height += padding;
    for (Strip& strip : strips)
        strip.background = background;
}

} // namespace

double heightOf(const Strips& strips)
{
    double height = 0;
    for (const Strip& strip : strips)
        height += strip.height;
    return height;
}

StripSetter::StripSetter(const ListLayout& layout, const ReportContent& content, const Letterhead& letterhead)
    : right_(layout.paper.width() - pageMargin),
      groupKey_(layout.groupKey, content, letterhead),
      groupHeading_(layout.groupHeading, content, letterhead),
      grouped_(!layout.groupKey.isEmpty())
{
    // Slack is what the fixed widths leave between the margins, and it is divided by share. On
    // paper 210 wide, 180 lie between the margins; a column of 20 and two of no width with shares
    // 1 and 3 leave 160, which gives these two 40 and 120.
    double slack = right_ - pageMargin;
    double shares = 0;
    for (const ListColumn& column : layout.columns) {
        slack -= column.width;
        shares += column.share;
    }

    double left = pageMargin;
    for (const ListColumn& column : layout.columns) {
        const double width = column.share > 0 ? slack * column.share / shares : column.width;
        const Pattern text(column.text, content, letterhead);
        columns_.push_back({column, text, left + cellPadding, width - 2 * cellPadding});
        left += width;
    }
    for (const QString& note : layout.notes)
        notes_.emplace_back(note, content, letterhead);
}

Strips StripSetter::columnHeadings() const
{
    Strips strips;
    for (const Column& column : columns_)
        addCell(strips, column, column.layout.heading.split('\n'), headingStyle, headingStyle);
    pad(strips, cellPadding, accent);
    return strips;
}

bool StripSetter::startsGroup(const Row& row, const Row& previous) const
{
    // The first row has no previous one and opens a group; testing that first keeps the key from
    // being read from an empty row.
    return grouped_ && (!previous || groupKey_.lines(row) != groupKey_.lines(previous));
}

Strips StripSetter::entry(const Row& row, const Row& previous) const
{
    Strips strips;
    for (const Column& column : columns_)
        addCell(strips, column, column.text.lines(row), column.layout.bold ? boldStyle : plainStyle, plainStyle);
    // Notes begin under the second column, or under the first when it is the only one, and run to
    // the right edge of the table.
    for (const Pattern& note : notes_)
        addLines(strips, note.lines(row), noteStyle, columns_[columns_.size() > 1 ? 1 : 0].left);
    // The row is padded before a group heading goes in front of it, since pad would otherwise
    // shift the heading's text and clear its background.
    pad(strips, rowPadding);

    if (startsGroup(row, previous)) {
        const Strips heading = groupHeading(groupHeading_.lines(row));
        strips.insert(strips.begin(), heading.begin(), heading.end());
    }
    return strips;
}

Strips StripSetter::continuedGroup(const Row& row) const
{
    // Repeats just the first line of the heading; value(0) gives an empty string when the heading
    // has no lines.
    return grouped_ ? groupHeading({groupHeading_.lines(row).value(0) + " (continued)"}) : Strips();
}

Strips StripSetter::groupHeading(const QStringList& lines) const
{
    Strips strips;
    addLines(strips, lines.mid(0, 1), groupStyle, pageMargin + cellPadding);
    addLines(strips, lines.mid(1), noteStyle, pageMargin + cellPadding);
    pad(strips, cellPadding, groupBand);
    // Added after padding, so that the gap above the heading keeps its height and stays without
    // the band's colour.
    strips.insert(strips.begin(), Strip{groupGap});
    return strips;
}

void StripSetter::addCell(Strips& strips, const Column& column, const QStringList& lines, const TextStyle& first,
                          const TextStyle& rest) const
{
    // Counts the strips this cell has filled, starting again from the top for each column. The
    // style is chosen per line before wrapping, so all the pieces of a wrapped first line keep the
    // style `first`.
    std::size_t next = 0;
    for (const QString& line : lines) {
        const TextStyle& style = next == 0 ? first : rest;
        for (const QString& text : typesetter_.wrap({line}, style, column.room)) {
            double left = column.left;
            if (column.layout.alignment != Qt::AlignLeft) {
                const double spare = column.room - typesetter_.width(text, style);
                left += column.layout.alignment == Qt::AlignRight ? spare : spare / 2;
            }
            // A new strip is needed only where this cell runs deeper than those before it, and it
            // takes its height from this cell's style.
            if (next == strips.size())
                strips.push_back({style.lineHeight()});
            strips[next++].texts.push_back({{left, 0}, text, style});
        }
    }
}

void StripSetter::addLines(Strips& strips, const QStringList& lines, const TextStyle& style, double left) const
{
    for (const QString& text : typesetter_.wrap(lines, style, right_ - cellPadding - left))
        strips.push_back({style.lineHeight(), {{{left, 0}, text, style}}});
}

} // namespace corvanelle::reports
