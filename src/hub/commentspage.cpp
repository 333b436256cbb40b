/*
 * Shows the comments of one row in a memo and writes them back to that row when they are edited.
 * show picks the row and load reads its text; stamp reads it again before putting a line with
 * user, date and time on top.
 */
#include "hub/commentspage.h"

#include "forms/look.h"

namespace corvanelle {

CommentsPage::CommentsPage(Panel& page, const QString& name, Table& table, const TextField& comments)
    : form_(page.form()),
      table_(table),
      commentsField_(comments),
      heading_(page.addLabel({})),
      comments_(page.addMemo({}, QString()))
{
    look::setBold(heading_);
    comments_->setAccessibleName(name);
    comments_->onEdited([this] {
        // Without a row there is nowhere to write to.
        if (row_)
            table_.update(row_, {{commentsField_, comments_->value()}});
    });
    page.addRow().addButton("Insert [Me - Now] into comments", [this] { stamp(); })->withIcon("remarks");
}

void CommentsPage::show(const Row& row, const QString& subject)
{
    row_ = row;
    heading_->setText("Comments Related to: " + subject);
    load();
}

void CommentsPage::load()
{
    // Fetched anew by its number, as row_ may hold an older text.
    comments_->setValue(row_ ? table_.row(row_.number())[commentsField_] : QString());
}

void CommentsPage::stamp()
{
    // The stamp goes above whatever a colleague has added since the comments were shown.
    if (row_)
        load();

    const App& app = form_.app();
    const QDateTime now = app.clock.now();
    // User AB at five past two in the afternoon gives "[AB: ", the date and " - 14:05] ".
    const QString line =
        QString("[%1: %2 - %3] ").arg(app.user.code, dateText(now.date(), form_.dateFormat()), now.toString("hh:mm"));
    comments_->enter(line + "\r\n" + comments_->value());
    comments_->setFocus();
    comments_->moveCursor(QTextCursor::EndOfBlock);
}

} // namespace corvanelle
