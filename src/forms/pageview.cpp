/*
 * Draws a page by moving the painter to the sheet's corner and letting the page paint itself at so
 * many dots per millimetre. A new page, a new zoom and a resize all go through matchScrollBars,
 * which fits the scroll ranges to the part that does not show and asks for a repaint.
 */
#include "forms/pageview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace corvanelle {

namespace {

constexpr int border = 14;
constexpr QSize borders(2 * border, 2 * border);
constexpr int scrollStep = 40;
constexpr QRgb desk = qRgb(142, 151, 163);
constexpr QRgb shadow = qRgb(104, 112, 124);

} // namespace

PageView::PageView()
{
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(scrollStep);
    verticalScrollBar()->setSingleStep(scrollStep);
}

void PageView::setPage(reports::Page page)
{
    page_ = std::move(page);
    matchScrollBars();
    verticalScrollBar()->setValue(0);
}

void PageView::setZoom(int zoom)
{
    zoom_ = zoom;
    matchScrollBars();
}

int PageView::zoomForWholePage() const
{
    // Measured as if there were no scroll bars, since a page that fits needs none.
    const QSizeF fitted = page_.size.scaled(maximumViewportSize() - borders, Qt::KeepAspectRatio);
    // Cut down to a whole percent, so that the sheet does not outgrow the view: 800 dots for 210
    // mm at 96 dpi make 100.79, and thus 100.
    return static_cast<int>(100 * fitted.width() / page_.size.width() / dotsPerMillimetre(100));
}

QSize PageView::sizeHint() const
{
    return {sheetSize().width() + 2 * borders.width(), sheetSize().height() / 3};
}

void PageView::matchScrollBars()
{
    // Negative where the sheet is smaller than the view; setRange then makes the range 0 to 0.
    const QSize hidden = sheetSize() + borders - viewport()->size();
    horizontalScrollBar()->setRange(0, hidden.width());
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, hidden.height());
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->update();
}

void PageView::paintEvent(QPaintEvent* /*event*/)
{
    // Half of what is left over, but at least the border: a sheet 800 wide in a view of 1000
    // starts at 100, and one of 990 at 14.
    const QSize spare = (viewport()->size() - sheetSize()).expandedTo(borders) / 2;
    const QRect sheet({}, sheetSize());

    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(desk));
    painter.translate(spare.width() - horizontalScrollBar()->value(), spare.height() - verticalScrollBar()->value());
    painter.fillRect(sheet.translated(3, 3), QColor(shadow));
    painter.fillRect(sheet, Qt::white);
    page_.paint(painter, dotsPerMillimetre(zoom_));
}

void PageView::resizeEvent(QResizeEvent* /*event*/)
{
    matchScrollBars();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    // These turn pages, which is for the form to do.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)
        event->ignore();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

} // namespace corvanelle
