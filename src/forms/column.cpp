#include "forms/column.h"

namespace corvanelle {

Column& Column::editIn(Table& table)
{
    writer_ = [&table, field = field_.value()](const Row& row, const EntryBox::Content& content) {
        std::visit(
            [&]<typename Value>(const Value& value) {
                table.update(row, {{Field<Value>{field}, value}});
            },
            content);
    };
    return *this;
}

Column& Column::editText(Writer<const QString&> write)
{
    writer_ = [write = std::move(write)](const Row& row, const auto& value) { write(row, std::get<QString>(value)); };
    return *this;
}

Column& Column::editDate(Writer<QDate> write)
{
    writer_ = [write = std::move(write)](const Row& row, const auto& value) { write(row, std::get<QDate>(value)); };
    return *this;
}

Column& Column::editTick(Writer<bool> write)
{
    writer_ = [write = std::move(write)](const Row& row, const auto& value) { write(row, std::get<bool>(value)); };
    return *this;
}

Column& Column::capitals()
{
    capitals_ = true;
    return *this;
}

Column& Column::showState(bool shows)
{
    showsState_ = shows;
    return *this;
}

Column& Column::inert()
{
    inert_ = true;
    return *this;
}

Column& Column::sortBy(Action sort)
{
    sort_ = std::move(sort);
    return *this;
}

} // namespace corvanelle
