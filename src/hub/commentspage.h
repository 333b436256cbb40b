#pragma once

#include "forms/form.h"

namespace corvanelle {

// The comments of one company or contact. What the user changes is written to its row when the box is left.
class CommentsPage {
public:
    // `name` is the box's accessible name, and `comments` the column of the table's rows.
    CommentsPage(Panel& page, const QString& name, Table& table, const TextField& comments);

    // `row` is empty when there is none.
    void show(const Row& row, const QString& subject);

private:
    void load();
    void stamp();

    Form& form_;
    Table& table_;
    TextField commentsField_;
    Row row_;
    QLabel* heading_;
    MemoBox* comments_;
};

} // namespace corvanelle
