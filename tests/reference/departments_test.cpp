/*
 * Works the department list, its add dialog and its picker as a user would, and checks both what
 * the forms show and what the table stores. The fixture supplies three departments; the scripts
 * run while drive has the form open, and stored values are read after it has closed.
 */
#include "reference/departments.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

class DepartmentForms : public Office {
protected:
    DepartmentForms()
    {
        for (const QString code : {"ADM", "QS", "SITE"})
            project().kaldept().append({{kaldept::DEPTCODE, code}, {kaldept::DESCRIP, code + " office"}});
    }
};

TEST_F(DepartmentForms, AddsANewCodeButNotOneThatBeginsAnother)
{
    const auto add = [this](Driver& dialog) {
        EXPECT_EQ(dialog.text("Description"), "ADM office");
        // "si" is refused because SITE begins with it, whatever the letter case.
        dialog.type("Department", "si");
        dialog.click("Save");
        EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Error: Sorry - Department Already exists"));
        // The code is put in capitals and cut to five characters, so PLANN is expected.
        dialog.type("Department", "planning");
        dialog.click("Save");
    };
    const auto browse = [&](Driver& list) {
        list.click("Add Department", {"ADDDEPARTMENT", add});
        EXPECT_THAT(list.grid().column("Department"), ElementsAre("ADM", "PLANN", "QS", "SITE"));
        EXPECT_EQ(list.grid().current("Department"), "PLANN");
    };
    drive([this] { showDepartments(app); }, {"DEPARTMENTS", browse});
}

TEST_F(DepartmentForms, EditsInPlaceAndDeletesAfterAsking)
{
    const auto browse = [this](Driver& list) {
        list.grid().edit("Manager", "bob");
        list.grid().select("Department", "SITE");
        // The first request is declined and must leave SITE there for the second. As SITE was the
        // last row, the current row then moves up to QS.
        dialogs.answers = {Answer::No, Answer::Yes};
        list.click("Delete Department");
        list.click("Delete Department");
        EXPECT_EQ(list.grid().current("Department"), "QS");
    };
    drive([this] { showDepartments(app); }, {"DEPARTMENTS", browse});

    EXPECT_THAT(column(project().kaldept().rows(KALDEPT1), kaldept::MANAGER), ElementsAre("BOB", ""));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Are You Sure", "Are You Sure", "Department Deleted"));
}

TEST_F(DepartmentForms, ThePickerStartsOnTheTypedCode)
{
    std::optional<QString> picked;
    // One letter is enough to place the picker on QS, the first code that begins with it.
    const auto pick = [&] { picked = selDepartment(app, "Q"); };

    drive(pick, {"SELDEPARTMENT", [](Driver& picker) { picker.grid().doubleClick("Name"); }});
    EXPECT_EQ(picked, "QS");

    drive(pick, {"SELDEPARTMENT", [](Driver& picker) { picker.press(Qt::Key_Escape); }});
    EXPECT_EQ(picked, std::nullopt);
}

} // namespace
} // namespace corvanelle::test
