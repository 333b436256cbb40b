/*
 * Shows one month as a grid of day cells and lets the user pick a day by mouse, keyboard or the
 * buttons that move by month and year. Each way of moving ends in select, which sets selected_ and
 * refills the same cells, the header and the state of the Ok button from it. Ok, or a double click
 * on a day that may be chosen, finishes the form, and pickDate then reads the selection. A right
 * click toggles a day as a holiday and selects it again to bring the colours up to date.
 */
#include "forms/calendar.h"

#include "forms/form.h"
#include "forms/look.h"
#include "library/interaction.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>

namespace corvanelle {
namespace {

constexpr int daysInWeek = 7;
constexpr int cellCount = 5 * daysInWeek;

// A cell draws itself from its checked state and focus, and Calendar::select decides both.
class DayCell : public QAbstractButton {
public:
    DayCell()
    {
        setMinimumSize(look::widthOf(this, 5), 2 * fontMetrics().height() + 4);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setContextMenuPolicy(Qt::CustomContextMenu);
        setCheckable(true);
    }

    QDate day;

protected:
    // A click would otherwise toggle the check mark, which select alone sets.
    void nextCheckState() override {}
    // Ignored keys travel up to the calendar, which moves the selection; a button would use the
    // arrows to move the focus.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(isChecked() ? look::accent : look::rule), isChecked() ? 2 : 1));
        painter.setBrush(QColor(isChecked() && hasFocus() ? look::focus : colour::white));
        // Half the width of the pen, so that the whole outline falls inside the cell.
        const double inset = isChecked() ? 1 : 0.5;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 3, 3);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

class Calendar : public Form {
public:
    Calendar(App& app, QDate date, Holidays holidays);

    QDate selected() const { return selected_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* makeMonth();
    void addMoves(Panel& panel);
    void select(QDate day);
    void clicked(QDate day);
    Colour colourOf(QDate day) const;

    Holidays holidays_;
    QDate selected_;
    DblClick dblClick_;
    QLabel* header_;
    std::array<DayCell*, cellCount> cells_{};
    Button* ok_;
};

Calendar::Calendar(App& app, QDate date, Holidays holidays)
    : Form(app, "CALENDAR", "Calendar"), holidays_(holidays), dblClick_(app.clock), header_(addHeading({}))
{
    Panel& body = addRow();
    body.add({}, makeMonth());
    addMoves(body.addColumn(0));
    leftButtons().addNote("Use right mouse button to toggle\n'days off'.");
    ok_ = addMainButton("&Ok", [this] { finish(); });
    addCloseButton();
    // Comes last because select needs the header, the cells and ok_ to exist.
    select(date.isValid() ? date : app.clock.today());
}

QWidget* Calendar::makeMonth()
{
    auto* month = new QWidget;
    auto* grid = new QGridLayout(month);
    grid->setContentsMargins(0, 0, look::spacing, 0);
    grid->setSpacing(3);
    int column = 0;
    for (const char* weekday : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"})
        grid->addWidget(new QLabel(weekday), 0, column++, Qt::AlignHCenter);

    for (int index = 0; index < cellCount; ++index) {
        DayCell* cell = cells_[index] = new DayCell;
        QSizePolicy policy = cell->sizePolicy();
        // The cells of other months are hidden, and without this the rows and columns would shrink
        // around them.
        policy.setRetainSizeWhenHidden(true);
        cell->setSizePolicy(policy);
        grid->addWidget(cell, 1 + index / daysInWeek, index % daysInWeek);
        // The cell is captured and not its day, since select gives the cells new days.
        connect(cell, &DayCell::clicked, this, [this, cell] { guarded([&] { clicked(cell->day); }); });
        connect(cell, &DayCell::customContextMenuRequested, this, [this, cell] {
            guarded([&] {
                toggleHoliday(project(), cell->day);
                // Selecting the day again, even if it is selected already, refreshes its colour
                // and whether Ok is allowed.
                select(cell->day);
            });
        });
    }
    return month;
}

void Calendar::addMoves(Panel& panel)
{
    // addMonths falls back to the last day of a shorter month: 31 January becomes 28 February in a
    // common year, and Prev. Month then gives 28 January, not the 31st.
    panel.addButton("Next Month", [this] { select(selected_.addMonths(1)); });
    panel.addButton("Prev. Month", [this] { select(selected_.addMonths(-1)); });
    panel.addButton("Next Year", [this] { select(selected_.addYears(1)); });
    panel.addButton("Prev. Year", [this] { select(selected_.addYears(-1)); });
    panel.addButton("Today", [this] { select(app().clock.today()); });
    panel.addLabel(dateText(app().clock.today(), dateFormat()))->setAlignment(Qt::AlignCenter);
}

void Calendar::select(QDate day)
{
    selected_ = day;
    header_->setText(QLocale::c().toString(day, "d MMMM yyyy"));

    // Weeks begin on Sunday, and the days that five weeks cannot hold wrap round into the first.
    const QDate first = firstDay(day);
    for (int index = 0; index < cellCount; ++index) {
        DayCell* cell = cells_[index];
        // dayOfWeek gives 7 for Sunday, which the remainder turns into column 0. In a month of 31
        // days that begins on a Saturday, index 6 gets offset 0, the 1st, while indexes 0 and 1
        // get offsets 29 and 30, the 30th and 31st. Each offset from 0 to 34 occurs once, so the
        // search below finds the selected day.
        cell->day = first.addDays((index - first.dayOfWeek() % daysInWeek + cellCount) % cellCount);
        // Comparing the month alone is enough, as 35 days in a row cannot reach the same month of
        // another year.
        cell->setVisible(cell->day.month() == day.month());
        cell->setText(QString::number(cell->day.day()));
        cell->setChecked(cell->day == day);
        // Only the selected day can be reached by Tab, which makes the whole month a single stop.
        cell->setFocusPolicy(cell->day == day ? Qt::TabFocus : Qt::NoFocus);
        look::setTextColour(cell, colourOf(cell->day));
    }
    (*std::ranges::find(cells_, day, &DayCell::day))->setFocus();

    const bool dayOff = isInhibited(project(), day) || isHoliday(project(), day);
    ok_->setEnabled(holidays_ == Holidays::Ignored || !dayOff);
}

void Calendar::clicked(QDate day)
{
    // Has to be read before select overwrites selected_.
    const bool again = day == selected_;
    select(day);
    // Two quick clicks on different days only select, and so does a double click on a day for
    // which Ok is disabled. dblClick_ stands first in the condition so that it is called at every
    // click.
    if (dblClick_() && again && ok_->isEnabled())
        finish();
}

// The order decides: a holiday that is also inhibited shows as a holiday, and today has its own
// colour only when it is neither.
Colour Calendar::colourOf(QDate day) const
{
    if (isHoliday(project(), day))
        return 0xFF0000;
    if (isInhibited(project(), day))
        return 0x0000FF;
    return day == app().clock.today() ? 0x008000 : 0x000000;
}

void Calendar::keyPressEvent(QKeyEvent* event)
{
    const std::array<std::pair<Qt::Key, QDate>, 7> moves = {{
        {Qt::Key_Home, app().clock.today()},
        {Qt::Key_PageDown, selected_.addMonths(1)},
        {Qt::Key_PageUp, selected_.addMonths(-1)},
        {Qt::Key_Right, selected_.addDays(1)},
        {Qt::Key_Left, selected_.addDays(-1)},
        {Qt::Key_Down, selected_.addDays(daysInWeek)},
        {Qt::Key_Up, selected_.addDays(-daysInWeek)},
    }};
    // With Shift, Ctrl or Alt held the key is not a move and goes to the form.
    const auto* move = std::ranges::find_if(moves, [event](const auto& each) { return isPlainKey(event, each.first); });
    if (move != moves.end())
        guarded([&] { select(move->second); });
    else
        Form::keyPressEvent(event);
}

} // namespace

std::optional<QDate> pickDate(App& app, QDate date, Holidays holidays)
{
    Calendar calendar(app, date, holidays);
    // selected() also changes while the user browses, so it counts only when run() reports a
    // choice.
    return calendar.run() ? std::optional(calendar.selected()) : std::nullopt;
}

} // namespace corvanelle
