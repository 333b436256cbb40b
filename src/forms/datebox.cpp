#include "forms/datebox.h"

#include "forms/calendar.h"
#include "forms/form.h"

namespace corvanelle {

DateBox::DateBox(Form& form) : LineEdit(form, 9), EntryBox(form, this)
{
    setInputMask("00/00/0000");
    setSelectOnEntry();
    settle();
    connect(this, &QLineEdit::textEdited, this, [this] { notifyChanged(); });
}

QDate DateBox::value() const
{
    return parseDate(text(), form().dateFormat());
}

void DateBox::setValue(QDate date)
{
    showDate(date);
    settle();
}

Button* DateBox::addCalendar(Holidays holidays)
{
    return addPicker("calendar", "Calendar", [this, holidays] {
        if (const auto picked = pickDate(form().app(), value(), holidays))
            showDate(*picked);
    });
}

Button* DateBox::addClearButton()
{
    Button* button = addButton("Clear", [this] {
        showDate({});
        notifyChanged();
    });
    button->setPress(Button::Press::WithinBox);
    return button;
}

bool DateBox::isEmpty() const
{
    return text().remove('/').isEmpty();
}

std::optional<QString> DateBox::tidy()
{
    if (!isEmpty() && !value().isValid())
        return "Invalid Date";
    showDate(value());
    return std::nullopt;
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    // Typed day first, as elsewhere, the day would be read as the month under the US format.
    if (isPlainKey(event, Qt::Key_F8) && !isReadOnly()) {
        showDate(form().app().startDay);
        notifyChanged();
    } else {
        LineEdit::keyPressEvent(event);
    }
}

void DateBox::showDate(QDate date)
{
    setText(date.isValid() ? dateText(date, form().dateFormat()) : QString());
}

} // namespace corvanelle
