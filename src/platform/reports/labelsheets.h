/*
 * Declares the report that prints labels on sheets, working out a page from the rows whenever it
 * is asked for.
 */
#pragma once

#include "platform/reports/pattern.h"
#include "platform/reports/report.h"
#include "platform/reports/typesetter.h"

namespace corvanelle::reports {

// One label a row, down each column of the sheet in turn.
class LabelSheets : public Report {
public:
    LabelSheets(SheetLayout layout, ReportContent content, const Letterhead& letterhead);

    QString title() const override { return "Labels"; }
    int pageCount() const override;
    Page page(int index) const override;

private:
    int labelsPerSheet() const { return layout_.columns * layout_.rows; }
    void addLabel(Page& page, const QRectF& label, const QStringList& lines) const;

    // Members are initialised in this order, and the constructor needs it: text_ reads layout_,
    // and must be bound before rows_ takes the rows.
    SheetLayout layout_;
    Pattern text_;
    std::vector<Row> rows_;
    QImage logo_;
    Typesetter typesetter_;
};

} // namespace corvanelle::reports
