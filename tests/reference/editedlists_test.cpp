/*
 * Opens the four lists one after another and compares cell colours on the current row and on the
 * others. What differs between the lists stands in a table, so one loop serves for them all, and a
 * further list needs only one more entry and at least two rows of data.
 */
#include "reference/departments.h"
#include "reference/doctypes.h"
#include "reference/users.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

class EditedLists : public Office {};

// In the lists whose cells are edited in place, the cells that cannot be edited are white on every row, the current
// one included, and those that can are cyan.
TEST_F(EditedLists, AreWhiteWhereTheyCannotBeEditedOnTheCurrentRowToo)
{
    // Two rows for each list: one to be current and one that is not.
    addUser("ANN");
    addUser("BOB");
    for (const QString code : {"ADM", "QS"})
        project().kaldept().append({{kaldept::DEPTCODE, code}});
    addType("FAX");
    addType("LETTER");
    addIncomingType("FAX");
    addIncomingType("LETTER");
    struct List {
        QString form;
        std::function<void(App&)> show;
        QString second; // of the first column
        QStringList readOnly;
        QString editable;
    };
    // The first read-only heading is also the column used to select the row, so the value before
    // it must come from that column, as BOB does from ID.
    const std::vector<List> lists = {
        {"USERS", showUsers, "BOB", {"ID", "Full Name"}, "Dept."},
        {"DEPARTMENTS", showDepartments, "QS", {"Department"}, "Manager"},
        {"DOCTYPES", showDocTypes, "LETTER", {"Type"}, "Events"},
        {"IDOCTYPES", showIDocTypes, "LETTER", {"Type"}, "Description"},
    };
    for (const List& list : lists) {
        drive([&] { list.show(app); }, {list.form, [&](Driver& form) {
                                            const QString first = list.readOnly.front();
                                            form.grid().select(first, list.second);
                                            // Without this check the colours might be read with
                                            // the wrong row current. A failure leaves only this
                                            // script, and the loop goes on to the next list.
                                            ASSERT_EQ(form.grid().current(first), list.second);
                                            for (int line = 0; line < form.grid().column(first).size(); ++line) {
                                                for (const QString& heading : list.readOnly) {
                                                    EXPECT_EQ(form.grid().colour(line, heading), colour::white)
                                                        << list.form.toStdString() << " " << heading.toStdString();
                                                }
                                                EXPECT_EQ(form.grid().colour(line, list.editable), colour::cyan);
                                            }
                                        }});
    }
}

} // namespace
} // namespace corvanelle::test
