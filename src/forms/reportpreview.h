#pragma once

#include "forms/form.h"
#include "platform/reports/report.h"

namespace corvanelle {

class PageView;

// A report on the screen. Page Up, Page Down, Home and End turn its pages, and + and - zoom.
class ReportPreview : public Form {
public:
    ReportPreview(App& app, const reports::Report& report);

    const reports::Report& report() const { return report_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addPaging(Panel& row);
    void addZooming(Panel& row);
    void turnTo(qint64 page);
    void zoomTo(int zoom);

    const reports::Report& report_;
    int page_ = 0;
    PageView* view_;
    NumberBox* number_ = nullptr;
    QLabel* zoom_ = nullptr;
    std::map<int, Button*> buttons_; // by the key that presses each
};

} // namespace corvanelle
