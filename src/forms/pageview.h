#pragma once

#include "platform/reports/page.h"

#include <QAbstractScrollArea>

namespace corvanelle {

// One page of a report as a sheet on a desk, which scrolls when it is larger than the view.
class PageView : public QAbstractScrollArea {
public:
    PageView();

    // Shows its top.
    void setPage(reports::Page page);

    // In percent of the paper's own size.
    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    int zoomForWholePage() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double dotsPerMillimetre(int zoom) const { return logicalDpiX() / 25.4 * zoom / 100; }
    QSize sheetSize() const { return (page_.size * dotsPerMillimetre(zoom_)).toSize(); }
    void matchScrollBars();

    reports::Page page_;
    int zoom_ = 100;
};

} // namespace corvanelle
