#pragma once

#include "platform/reports/content.h"
#include "platform/reports/layout.h"
#include "platform/reports/page.h"

#include <memory>

namespace corvanelle::reports {

// Told now and then how many rows or pages of how many are done. False abandons the work.
using Progress = std::function<bool(int done, int all)>;

// A layout run over its rows. It remembers only where each page begins, and sets a page when that is asked for.
class Report {
public:
    virtual ~Report() = default;

    virtual QString title() const = 0;

    // At least one.
    virtual int pageCount() const = 0;

    // Counted from 0.
    virtual Page page(int index) const = 0;
};

// Null when `progress` abandoned it. The tables of the rows must stay open while the report lives.
std::unique_ptr<Report> runLayout(const Layout& layout, ReportContent content, const Letterhead& letterhead,
                                  const Progress& progress = {});

// The content of a .PDF file of the whole report. Empty when `progress` abandoned it.
QByteArray toPdf(const Report& report, const Progress& progress = {});

} // namespace corvanelle::reports
