#pragma once

#include "platform/reports/report.h"
#include "platform/reports/strips.h"

namespace corvanelle::reports {

// A list in columns, under the letterhead and the column headings on every page.
class Listing : public Report {
public:
    Listing(const ListLayout& layout, ReportContent content, const Letterhead& letterhead);

    // Finds where the pages begin. False when `progress` abandoned that.
    [[nodiscard]] bool paginate(const Progress& progress);

    QString title() const override { return title_; }
    int pageCount() const override { return static_cast<int>(starts_.size()); }
    Page page(int index) const override;

private:
    struct Position {
        int row = 0;
        int strip = 0; // above 0 in a row that began on an earlier page
    };

    void setStationery(const QStringList& subtitle, const Letterhead& letterhead);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    Row rowBefore(int row) const { return row > 0 ? rows_[row - 1] : Row(); }
    Strips reminderAt(Position start) const;

    StripSetter setter_;
    QString title_;
    QString total_;
    std::vector<Row> rows_;
    Page stationery_; // what all pages have in common
    double top_ = 0;  // of the room for rows
    double bottom_;
    std::vector<Position> starts_{Position()};
};

} // namespace corvanelle::reports
