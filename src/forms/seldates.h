#pragma once

#include "forms/panel.h"
#include "library/app.h"

namespace corvanelle {

// Either date may be empty, which leaves that end open.
struct DateRange {
    QDate from;
    QDate to;
};

// Two date boxes, one below the other, each with its calendar and a "Clear" button.
class DateRangeBoxes {
public:
    DateRangeBoxes(Panel& panel, const QString& fromLabel, const QString& toLabel, DateRange range = {},
                   Holidays holidays = Holidays::Ignored);

    DateRange value() const { return {from_->value(), to_->value()}; }
    DateBox* from() const { return from_; }

private:
    DateBox* from_;
    DateBox* to_;
};

// Asks for a range of dates. Nothing when the form is closed without "Ok".
std::optional<DateRange> selDates(App& app, DateRange range);

} // namespace corvanelle
