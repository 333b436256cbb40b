#pragma once

#include "forms/box.h"
#include "library/colours.h"
#include "library/dates.h"
#include "platform/tables/table.h"

namespace corvanelle {

// What one cell shows.
struct Cell {
    QString text;
    QString icon;
    std::optional<bool> tick;
};

// One column of a grid. Its calls return it, so that they can be chained.
class Column {
public:
    using Reader = std::function<Cell(const Row&)>;
    template <typename Value>
    using Writer = std::function<void(const Row&, Value)>;

    Column(QString heading, Reader reader, std::optional<AnyField> field = {})
        : heading_(std::move(heading)), reader_(std::move(reader)), field_(field)
    {}

    // The user edits the cells of a field's column in place, and each change is written to `table` at once.
    Column& editIn(Table& table);

    // The same, but `write` does the writing, or refuses. Afterwards the grid shows what is stored.
    Column& editText(Writer<const QString&> write);
    Column& editDate(Writer<QDate> write);
    Column& editTick(Writer<bool> write);

    // What is typed is turned into capitals.
    Column& capitals();

    // The cells have their row's own colour, even on the current row or when they are editable. Picture columns do
    // unless told otherwise.
    Column& showState(bool shows = true);

    // A double click does nothing here.
    Column& inert();

    // The heading is bold, and a click on it calls `sort`.
    Column& sortBy(Action sort);

    const QString& heading() const { return heading_; }
    bool isSorted() const { return sorted_; } // its heading is blue

private:
    friend class Grid;
    friend class GridPainter;

    bool isEditable() const { return writer_ != nullptr; }
    bool is(FieldType type) const { return field_ && field_->type == type; }

    QString heading_;
    Reader reader_;
    std::optional<AnyField> field_;
    Writer<const EntryBox::Content&> writer_;
    Action sort_;
    bool capitals_ = false;
    bool showsState_ = false;
    bool inert_ = false;
    bool sorted_ = false;
    int wantedWidth_ = 0; // of the widest content seen
    int left_ = 0;
    int width_ = 0;
};

} // namespace corvanelle
