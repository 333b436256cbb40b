/*
 * Shows a report one page at a time, with buttons that turn and zoom it and keys that press those
 * same buttons. Each turn goes through turnTo and each zoom through zoomTo, which hold the value
 * within its limits and then bring the controls in line with it. The report is kept by reference,
 * so it must outlive the form.
 */
#include "forms/reportpreview.h"

#include "forms/look.h"
#include "forms/pageview.h"
#include "forms/reportoutput.h"

#include <QKeyEvent>

namespace corvanelle {

namespace {

// Also the smallest zoom that zoomTo allows.
constexpr int zoomStep = 25;
constexpr int greatestZoom = 300;

} // namespace

ReportPreview::ReportPreview(App& app, const reports::Report& report)
    : Form(app, "PREVIEW", report.title() + " - Preview"), report_(report), view_(add({}, new PageView))
{
    view_->setAccessibleName("Page of the report");
    addPaging(leftButtons());
    addZooming(leftButtons());
    rightButtons().addButton("Save as P&DF...", [this] { saveAsPdf(this->app(), report_); })->withIcon("pdf");
    rightButtons().addButton("&Print...", [this] { sendToPrinter(this->app(), report_); })->withIcon("print");
    addCloseButton();

    // These two use the number box, the buttons and the zoom label, so they must follow addPaging
    // and addZooming.
    turnTo(0);
    zoomTo(view_->zoom());
    fillScreen(0, 0.92);
}

void ReportPreview::addPaging(Panel& row)
{
    const int count = report_.pageCount();
    buttons_[Qt::Key_Home] = row.addPictureButton("first", "First Page", [this] { turnTo(0); });
    buttons_[Qt::Key_PageUp] = row.addPictureButton("previous", "Previous Page", [this] { turnTo(page_ - 1); });
    number_ = row.addNumber("Pa&ge", 1, 5);
    number_->setSelectOnEntry();
    // The box counts pages from 1 and page_ from 0. An empty box gives -1 here, which turnTo
    // raises to the first page.
    number_->onEdited([this] { turnTo(number_->number() - 1); });
    row.addLabel(QString("of %1").arg(count));
    buttons_[Qt::Key_PageDown] = row.addPictureButton("next", "Next Page", [this] { turnTo(page_ + 1); });
    buttons_[Qt::Key_End] = row.addPictureButton("last", "Last Page", [this, count] { turnTo(count - 1); });
}

void ReportPreview::addZooming(Panel& row)
{
    row.addLabel("Zoom")->setIndent(look::margin);
    // Out goes to the next lower multiple of the step and in to the next higher: from 110 to 100
    // or 125, from 100 to 75 or 125. Out from 25 gives 0, which zoomTo raises to 25 again.
    buttons_[Qt::Key_Minus] =
        row.addPictureButton("zoomout", "Zoom Out", [this] { zoomTo((view_->zoom() - 1) / zoomStep * zoomStep); });
    zoom_ = row.addLabel({});
    zoom_->setAlignment(Qt::AlignCenter);
    zoom_->setMinimumWidth(look::widthOf(zoom_, 5));
    buttons_[Qt::Key_Plus] =
        row.addPictureButton("zoomin", "Zoom In", [this] { zoomTo((view_->zoom() / zoomStep + 1) * zoomStep); });
    row.addButton("&Whole Page", [this] { zoomTo(view_->zoomForWholePage()); });
}

void ReportPreview::turnTo(qint64 page)
{
    const int last = report_.pageCount() - 1;
    // Clamped as qint64 before it is narrowed to int. The report needs at least one page, or the
    // upper bound would lie below the lower.
    page_ = static_cast<int>(std::clamp<qint64>(page, 0, last));
    view_->setPage(report_.page(page_));
    // Puts the page really shown back into the box: 99 typed for a report of 12 pages becomes 12.
    number_->setNumber(page_ + 1);
    for (const int key : {Qt::Key_Home, Qt::Key_PageUp})
        buttons_[key]->setEnabled(page_ > 0);
    for (const int key : {Qt::Key_PageDown, Qt::Key_End})
        buttons_[key]->setEnabled(page_ < last);
}

void ReportPreview::zoomTo(int zoom)
{
    view_->setZoom(std::clamp(zoom, zoomStep, greatestZoom));
    zoom_->setText(QString("%1%").arg(view_->zoom()));
}

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    // click() does nothing on a disabled button, so Page Up on the first page has no effect.
    if (const auto button = buttons_.find(event->key()); button != buttons_.end())
        button->second->click();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        view_->setFocus(); // which takes a page number that was typed
    else
        Form::keyPressEvent(event);
}

} // namespace corvanelle
