/*
 * Draws rows as a grid of cells and keeps columns, cells and scroll bars in step with the rows
 * shown. Rows reach the screen in one direction: `window_` picks them, readLines() turns them into
 * text, ticks and colours in `lines_`, fitColumns() sizes the columns to those cells, and
 * painting, hit-testing and tooltips use the result. Each `lines_` entry matches the shown row of
 * the same index, and its cells match `columns_`. redraw() runs these steps in order, but does
 * nothing until open() has been called, so columns and rows can be set up beforehand. Changes of
 * the current row go through announceCurrent(), which redraws before it calls the handlers.
 */
#include "forms/grid.h"

#include "forms/form.h"
#include "forms/gridpainter.h"
#include "forms/look.h"

#include <QHelpEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolTip>

#include <numeric>

namespace corvanelle {
namespace {

// No column is squeezed below this many characters; the grid scrolls sideways instead.
constexpr int leastCharacters = 11;

} // namespace

Grid::Grid(Form& form, int lines) : form_(form), wantedLines_(lines)
{
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(lineHeight());
    window_.setLines(lines);
    // Qt emits actionTriggered before the bar takes its new value, so scrolled() can still compare
    // the old value with the slider's new position.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) { scrolled(action); });
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this,
            [this] { form_.guarded([this] { matchScrollBar(); }); });
}

Column& Grid::addColumn(const QString& heading, const TextField& field)
{
    // Line breaks and runs of spaces collapse so that the text fits one line. This affects the
    // display alone: an editor is given the field's own value.
    const auto read = [field](const Row& row) { return Cell{.text = row[field].simplified()}; };
    // `columns_` is a deque, so the reference returned here stays valid when further columns are
    // added.
    Column& column = columns_.emplace_back(heading, read, field);

    // Leaves room for what may be typed or listed later, so that the columns seldom shift.
    column.wantedWidth_ = look::widthOf(this, std::min(field.width, 30));
    return column;
}

Column& Grid::addColumn(const QString& heading, const DateField& field)
{
    const auto read = [this, field](const Row& row) {
        return Cell{.text = row[field].isValid() ? dateText(row[field], form_.dateFormat()) : QString()};
    };
    Column& column = columns_.emplace_back(heading, read, field);
    column.wantedWidth_ = fontMetrics().horizontalAdvance("00/00/0000") + 2 * GridPainter::padding + 2;
    return column;
}

Column& Grid::addColumn(const QString& heading, const LogicalField& field)
{
    return columns_.emplace_back(
        heading, [field](const Row& row) { return Cell{.tick = row[field]}; }, field);
}

Column& Grid::addColumn(const QString& heading, std::function<QString(const Row&)> text)
{
    return columns_.emplace_back(
        heading, [text = std::move(text)](const Row& row) { return Cell{.text = text(row).simplified()}; });
}

Column& Grid::addPictureColumn(const QString& heading, std::function<QString(const Row&)> icon)
{
    const auto read = [icon = std::move(icon)](const Row& row) { return Cell{.icon = icon(row)}; };
    return columns_.emplace_back(heading, read).showState().inert();
}

void Grid::markSorted(const Column* column)
{
    for (Column& each : columns_)
        each.sorted_ = &each == column;
    viewport()->update();
}

void Grid::setRows(Rows rows, const Row& current)
{
    // The row is looked up in the new rows before they are moved into the window. If it is not
    // found, the place that the window chose for itself stands.
    const Row wanted = current ? rows.reread(current) : Row();
    window_.setRows(std::move(rows));
    if (wanted)
        window_.setCurrent(wanted);
    announceCurrent();
}

void Grid::setCurrent(const Row& row)
{
    window_.setCurrent(row);
    announceCurrent();
}

void Grid::refresh()
{
    window_.refresh();
    announceCurrent();
}

void Grid::redraw()
{
    if (!isOpen_)
        return;
    readLines();
    fitColumns();
    matchScrollBar();
    viewport()->update();
}

std::vector<Grid*> Grid::allIn(const QWidget* window)
{
    std::vector<Grid*> grids;
    for (QWidget* child : window->findChildren<QAbstractScrollArea*>()) {
        // Grid declares no Q_OBJECT, so findChildren cannot pick it out by type and a cast does.
        // The test of window() leaves out grids in dialogs that are children of this window.
        if (auto* grid = dynamic_cast<Grid*>(child); grid && grid->window() == window)
            grids.push_back(grid);
    }
    return grids;
}

void Grid::open()
{
    const auto editable = std::ranges::find_if(columns_, &Column::isEditable);
    column_ = editable == columns_.end() ? 0 : static_cast<int>(editable - columns_.begin());
    // This must precede announceCurrent(), which would otherwise neither read lines nor call
    // handlers. updateGeometry() comes last because measuring the cells may have widened the
    // columns that sizeHint() adds up.
    isOpen_ = true;
    announceCurrent();
    updateGeometry();
}

void Grid::announceCurrent()
{
    redraw();
    if (!isOpen_ || announcing_)
        return;
    // A handler that itself changes the current row or refreshes still gets a redraw, but does not
    // set off a second round of handlers inside the first.
    const QScopedValueRollback announcing(announcing_, true);
    for (const Action& action : currentChanged_)
        action();
}

void Grid::readLines()
{
    // The lines are built aside, so a reader that throws leaves the previous ones whole.
    std::vector<Line> lines;
    for (const Row& row : window_.shown()) {
        Line& line = lines.emplace_back(Line{.colour = rowColour_ ? rowColour_(row) : colour::white});
        for (const Column& column : columns_)
            line.cells.push_back(column.reader_(row));
    }
    lines_ = std::move(lines);
}

// The order of the tests is the precedence: a column that shows state keeps the row's colour even
// on the current row, then cyan for editable cells, then the current row's pink, then the row's
// own colour.
Colour Grid::colourAt(int line, int column) const
{
    const Column& of = columns_[column];
    if (of.showsState_ && rowColour_)
        return lines_[line].colour;
    if (of.isEditable())
        return colour::cyan;
    return line == currentLine() && !currentRowWhite_ ? colour::currentRow : lines_[line].colour;
}

void Grid::fitColumns()
{
    if (columns_.empty())
        return;
    const GridPainter measure(*this);
    int spare = viewport()->width();
    for (int index = 0; index < std::ssize(columns_); ++index) {
        Column& column = columns_[index];
        // The wanted width only grows, so columns do not jump back and forth as rows with shorter
        // text scroll into view.
        column.wantedWidth_ = std::max(column.wantedWidth_, measure.wantedWidth(index));
        column.width_ = column.wantedWidth_;
        spare -= column.width_;
    }

    // The widest column takes the slack, unless it is of dates or ticks, which have no use for it: then all share it.
    // When room is short, the widest give way evenly.
    const auto widest = [this]() -> Column& { return *std::ranges::max_element(columns_, {}, &Column::width_); };
    if (widest().is(FieldType::Date) || widest().is(FieldType::Logical)) {
        // The pixels are dealt out in turn: 10 spare over three columns gives 4, 3 and 3.
        for (int pixel = 0; pixel < spare; ++pixel)
            ++columns_[pixel % columns_.size()].width_;
    } else {
        widest().width_ += std::max(spare, 0);
    }
    // Takes one pixel at a time from whichever column is widest at that moment. Wanted widths of
    // 300 and 250 in a viewport of 400 first become 250 and 250, then 200 and 200. If every column
    // reaches the least width first, `spare` stays negative and what remains becomes the sideways
    // scrolling range below.
    for (const int least = look::widthOf(this, leastCharacters); spare < 0 && widest().width_ > least; ++spare)
        --widest().width_;

    int left = 0;
    for (Column& column : columns_)
        column.left_ = std::exchange(left, left + column.width_);
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(-spare, 0));
}

void Grid::matchScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    // Moving the bar now would pull the slider from under the user's mouse; sliderReleased calls
    // this again.
    if (bar->isSliderDown())
        return;
    const std::vector<Row>& shown = window_.shown();
    const bool moreAbove = !shown.empty() && !rows().reversed().after(shown.front()).empty();
    const bool moreBelow = !shown.empty() && !rows().after(shown.back()).empty();

    // The position is an estimate, but the bar is at an end exactly when the list is.
    const int least = int(moreAbove) + int(moreBelow);
    const int last = least == 0 ? 0 : std::max(rows().estimateCount() - window_.lines(), least);
    // With an estimate of 100 rows and 20 lines, `last` is 80 and a place in the middle stays
    // within 1 to 79. `last` is at least 2 when there are rows on both sides, so the clamp's
    // bounds cannot cross.
    const int position = moreAbove && moreBelow ? std::clamp(rows().estimatePosition(shown.front()), 1, last - 1) : 0;
    bar->setPageStep(window_.lines());
    bar->setRange(0, last);
    bar->setValue(moreBelow ? position : last);
}

void Grid::scrolled(int action)
{
    form_.guarded([this, action] {
        const QScrollBar* bar = verticalScrollBar();
        const int position = bar->sliderPosition();
        if (!endEdit())
            return;
        // Arrows, page clicks and the wheel move by the difference, which counts rows. A dragged
        // slider is skipped here, since its position is an estimate and is turned into a row
        // below.
        if (action != QScrollBar::SliderMove || !bar->isSliderDown())
            window_.scroll(position - bar->value());
        if (position == bar->maximum() && (bar->isSliderDown() || action == QScrollBar::SliderToMaximum))
            window_.scrollTo(rows().last());
        else if (bar->isSliderDown() || action == QScrollBar::SliderToMinimum)
            window_.scrollTo(position == 0 ? Row() : rows().rowNear(position));
        redraw();
    });
}

int Grid::lineHeight() const
{
    return fontMetrics().height() + 7;
}

int Grid::headingHeight() const
{
    return lineHeight() + 3;
}

QRect Grid::cellRect(int line, int column) const
{
    const Column& of = columns_[column];
    const int left = of.left_ - horizontalScrollBar()->value();
    if (line < 0)
        return {left, 0, of.width_, headingHeight()};
    return {left, headingHeight() + line * lineHeight(), of.width_, lineHeight()};
}

std::optional<Grid::Place> Grid::placeAt(QPoint point) const
{
    const int line = point.y() < headingHeight() ? -1 : (point.y() - headingHeight()) / lineHeight();
    for (int column = 0; column < std::ssize(columns_) && line < std::ssize(lines_); ++column) {
        if (cellRect(line, column).contains(point))
            return Place{line, column};
    }
    return std::nullopt;
}

int Grid::narrowColumnWidth(const QString& heading) const
{
    return GridPainter::headingWidth(heading, font());
}

QSize Grid::sizeHint() const
{
    const int widest = look::widthOf(this, 44);
    const auto add = [widest](int sum, const Column& column) { return sum + std::min(column.wantedWidth_, widest); };
    const int width = std::accumulate(columns_.begin(), columns_.end(), verticalScrollBar()->sizeHint().width(), add);
    return QSize(width + look::margin, headingHeight() + wantedLines_ * lineHeight()) +
           2 * QSize(frameWidth(), frameWidth());
}

QSize Grid::minimumSizeHint() const
{
    return {look::widthOf(this, 16), headingHeight() + 2 * lineHeight() + 2 * frameWidth()};
}

void Grid::paintEvent(QPaintEvent* /*event*/)
{
    GridPainter(*this).paint();
}

void Grid::resizeEvent(QResizeEvent* /*event*/)
{
    form_.guarded([this] {
        // The division drops a line that would be only partly visible.
        window_.setLines((viewport()->height() - headingHeight()) / lineHeight());
        redraw();
    });
    scrollContentsBy(0, 0);
}

// The contents are not shifted by pixels, because the vertical bar counts rows. Everything is
// repainted and an open editor is put back over its cell, which is why a call with zeros is useful
// after a change of layout.
void Grid::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    if (const auto line = currentLine(); editor_ && line)
        editor_->setGeometry(cellRect(*line, column_));
    viewport()->update();
}

bool Grid::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);

    const auto* help = static_cast<QHelpEvent*>(event);
    const auto place = placeAt(help->pos());
    const QString text = place && place->line >= 0 ? lines_[place->line].cells[place->column].text : QString();
    // Only text wider than its column gets a tip; an empty string hides one already showing. The
    // paragraph tag makes Qt treat the tip as rich text and wrap it, hence the escaping.
    const bool isCut = !text.isEmpty() && GridPainter(*this).textWidth(text) > columns_[place->column].width_;
    QToolTip::showText(help->globalPos(), isCut ? "<p>" + text.toHtmlEscaped() + "</p>" : QString(), this);
    return true;
}

} // namespace corvanelle
