#pragma once

#include "forms/box.h"
#include "forms/lineedit.h"
#include "library/workingdays.h"

namespace corvanelle {

// A date in the project's format, or none. It cannot be left while it holds something that is no date.
class DateBox : public LineEdit, public EntryBox {
public:
    explicit DateBox(Form& form);

    QDate value() const;
    void setValue(QDate date);

    // The calendar beside the box and on F7.
    Button* addCalendar(Holidays holidays = Holidays::Honoured);

    // A "Clear" button beside the box.
    Button* addClearButton();

    using EntryBox::isModified;
    bool isEmpty() const override;
    Content content() const override { return value(); }

protected:
    std::optional<QString> tidy() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showDate(QDate date);
};

} // namespace corvanelle
