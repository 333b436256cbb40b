#pragma once

#include "platform/reports/layout.h"
#include "platform/reports/pattern.h"
#include "platform/reports/typesetter.h"

#include <optional>

namespace corvanelle::reports {

inline constexpr double pageMargin = 15;
inline constexpr double cellPadding = 1.4;
inline constexpr QRgb accent = qRgb(31, 58, 95);
inline constexpr QRgb muted = qRgb(90, 98, 110);
inline constexpr QRgb hairline = qRgb(200, 206, 214);

// A slice across a list, between which and the next a page may end.
struct Strip {
    double height = 0;
    std::vector<Page::Text> texts; // placed from the strip's top
    std::optional<QRgb> background;
};

using Strips = std::vector<Strip>;

double heightOf(const Strips& strips);

// Sets the parts of a list's table as strips.
class StripSetter {
public:
    StripSetter(const ListLayout& layout, const ReportContent& content, const Letterhead& letterhead);

    const Typesetter& typesetter() const { return typesetter_; }

    Strips columnHeadings() const;

    // The row, after its group's heading when it is the first of the group. `previous` is empty for the first row.
    Strips entry(const Row& row, const Row& previous) const;

    bool startsGroup(const Row& row, const Row& previous) const;

    // The reminder of the row's group at the top of a page. Nothing in a list without groups.
    Strips continuedGroup(const Row& row) const;

private:
    struct Column {
        ListColumn layout;
        Pattern text;
        double left;
        double room;
    };

    void addCell(Strips& strips, const Column& column, const QStringList& lines, const TextStyle& first,
                 const TextStyle& rest) const;
    void addLines(Strips& strips, const QStringList& lines, const TextStyle& style, double left) const;
    Strips groupHeading(const QStringList& lines) const;

    Typesetter typesetter_;
    double right_;
    std::vector<Column> columns_;
    std::vector<Pattern> notes_;
    Pattern groupKey_;
    Pattern groupHeading_;
    bool grouped_;
};

} // namespace corvanelle::reports
