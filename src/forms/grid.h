#pragma once

#include "forms/column.h"
#include "forms/gridwindow.h"

#include <QAbstractScrollArea>

#include <deque>

namespace corvanelle {

// A live view of rows in their order, which reads only those that it shows.
//
// The current row is pink and editable columns are cyan. Typing, F2, Enter or a click edits such a cell, and the
// space bar or a click ticks one; what the user did not change is not written.
class Grid : public QAbstractScrollArea {
public:
    Grid(Form& form, int lines);

    Column& addColumn(const QString& heading, const TextField& field);
    Column& addColumn(const QString& heading, const DateField& field);
    Column& addColumn(const QString& heading, const LogicalField& field);
    Column& addColumn(const QString& heading, std::function<QString(const Row&)> text);

    // `icon` names the picture for a row, or is empty. The column shows the row's state and is inert.
    Column& addPictureColumn(const QString& heading, std::function<QString(const Row&)> icon);

    // The colour of a row's state; without it rows are white.
    void setRowColour(std::function<Colour(const Row&)> colour) { rowColour_ = std::move(colour); }

    // For a list whose cells are edited in place: its current row is not pink, so that the cells that the user cannot
    // edit stay white on every row beside the cyan ones. The focus frame shows where the user is.
    void leaveCurrentRowWhite() { currentRowWhite_ = true; }

    // Draws this sort heading blue, and no other.
    void markSorted(const Column* column);

    const Rows& rows() const { return window_.rows(); }

    // Shows other rows, or the same in another order, and stands on `current` if it is among them, else on the first.
    void setRows(Rows rows, const Row& current = {});

    // As it was last read. Empty when the list is, or after setCurrent({}).
    Row current() const { return window_.current(); }
    void setCurrent(const Row& row);

    // Reads the rows again. When the current one has gone, the row before it takes over, else the first.
    void refresh();

    // Works out the cells and colours again without calling onCurrentChanged.
    void redraw();

    // When the form opens, when the user moves to another row, and after setRows, setCurrent, refresh and an edit.
    void onCurrentChanged(Action action) { currentChanged_.push_back(std::move(action)); }

    // A double click or Enter on a row.
    void onActivated(Action action) { activated_ = std::move(action); }

    // The width of a column of that heading whose cells are no wider than it, as a column of ticks.
    int narrowColumnWidth(const QString& heading) const;

    // For the kit and for tests: what is on the screen.

    struct Line {
        std::vector<Cell> cells;
        Colour colour;
    };

    static std::vector<Grid*> allIn(const QWidget* window);
    void open();
    const std::deque<Column>& columns() const { return columns_; }
    const std::vector<Line>& lines() const { return lines_; }
    std::optional<int> currentLine() const { return window_.currentLine(); }
    Colour colourAt(int line, int column) const;

    // In the viewport. Line -1 is the headings.
    QRect cellRect(int line, int column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class GridPainter;

    struct Place {
        int line;
        int column;
    };

    int lineHeight() const;
    int headingHeight() const;
    std::optional<Place> placeAt(QPoint point) const;

    void readLines();
    void fitColumns();
    void matchScrollBar();
    void scrolled(int action);
    void announceCurrent();

    // Runs a move of the user's, unless the cell being edited cannot be left.
    void moveCurrent(const Action& move);
    bool navigate(const QKeyEvent* event);
    void stepColumn(int direction);

    bool actOnCell(QKeyEvent* event);
    void beginEdit();
    EntryBox* makeEditor(const Column& column, const Row& row);
    bool endEdit();
    void dropEditor();
    void toggleTick();
    void write(const Column& column, const Row& row, const EntryBox::Content& content);

    Form& form_;
    GridWindow window_;
    std::deque<Column> columns_;
    std::vector<Line> lines_;
    std::function<Colour(const Row&)> rowColour_;
    std::vector<Action> currentChanged_;
    Action activated_;
    int wantedLines_;
    int column_ = 0; // of the current cell
    QPointer<QWidget> editor_;
    bool isOpen_ = false;
    bool announcing_ = false;
    bool currentRowWhite_ = false;
};

} // namespace corvanelle
