/*
 * Picks the class that lays out a report, and paints a finished report into a PDF held in memory.
 * Label sheets are ready once built, while a list must first be paginated, which the caller may
 * stop. Painting goes through the Report interface alone, so both kinds share one loop.
 */
#include "platform/reports/report.h"

#include "platform/reports/labelsheets.h"
#include "platform/reports/listing.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace corvanelle::reports {

namespace {

constexpr int pagesBetweenProgress = 20;

} // namespace

std::unique_ptr<Report> runLayout(const Layout& layout, ReportContent content, const Letterhead& letterhead,
                                  const Progress& progress)
{
    if (const auto* sheet = std::get_if<SheetLayout>(&layout))
        return std::make_unique<LabelSheets>(*sheet, std::move(content), letterhead);

    auto listing = std::make_unique<Listing>(std::get<ListLayout>(layout), std::move(content), letterhead);
    return listing->paginate(progress) ? std::move(listing) : nullptr;
}

QByteArray toPdf(const Report& report, const Progress& progress)
{
    // The first page settles the orientation for the whole file; a square one counts as portrait.
    const QSizeF paper = report.page(0).size;
    const auto orientation = paper.width() > paper.height() ? QPageLayout::Landscape : QPageLayout::Portrait;

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setTitle(report.title());
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));

    QPainter painter(&writer);
    for (int index = 0; index < report.pageCount(); ++index) {
        if (index > 0) {
            // Asked before the pages at index 20, 40 and so on, when that many pages are done.
            if (progress && index % pagesBetweenProgress == 0 && !progress(index, report.pageCount()))
                return {};
            writer.newPage();
        }
        // Dots per inch divided by 25.4 are dots per millimetre, the unit of the page: 1200
        // becomes about 47.2.
        report.page(index).paint(painter, writer.resolution() / 25.4);
    }
    // The PDF is completed when painting ends, so the buffer must be read after this.
    painter.end();
    return file.data();
}

} // namespace corvanelle::reports
