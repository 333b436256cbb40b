/*
 * Maintains the departments and lets other forms pick one. The main window edits descriptions and
 * managers within its grid, straight into the table, whereas a code is entered only when a
 * department is added. For other forms, addDepartmentBox makes a text box whose button passes the
 * box's text to selDepartment and puts the picked code back.
 */
#include "reference/departments.h"

#include "reference/listforms.h"

namespace corvanelle {
namespace {

// Limits typing only: a code picked from the list may be longer, which is why addDepartmentBox
// widens its box.
constexpr int typedCodeLength = 5;

class AddDepartment : public AddForm {
public:
    AddDepartment(App& app, Grid& list) : AddForm(app, "ADDDEPARTMENT", "Add Department", list)
    {
        // This addCode is given a text and a length instead of a field, so bind has to tie the box
        // to its column. The manager's box is bound for the same reason.
        code_ = bind(addCode("Department", model()[kaldept::DEPTCODE], typedCodeLength), kaldept::DEPTCODE);
        addText("Description", model(), kaldept::DESCRIP);
        bind(addCode("Manager", model()[kaldept::MANAGER], typedCodeLength), kaldept::MANAGER);
        addMainButton("&Save", [this] { save(); });
        addCloseButton();
    }

private:
    void save()
    {
        conclude(project().kaldept().appendUnlessFound(KALDEPT1, {leadingCode()}, values()),
                 "Sorry - Department Already exists");
    }
};

class Departments : public ListForm {
public:
    // The reference to the table is set before the body runs, because the editable columns are
    // given it there.
    explicit Departments(App& app) : ListForm(app, "DEPARTMENTS", "Departments"), table_(project().kaldept())
    {
        list_ = addGrid("Departments");
        list_->leaveCurrentRowWhite();
        list_->addColumn("Department", kaldept::DEPTCODE);
        list_->addColumn("Description", kaldept::DESCRIP).editIn(table_);
        list_->addColumn("Manager", kaldept::MANAGER).editIn(table_).capitals();
        list_->setRows(table_.rows(KALDEPT1));

        addButton("&Add Department", [this, &app] { runDialog(AddDepartment(app, *list_)); })->withIcon("add");
        addButton("&Delete Department", [this] { remove(); })->withIcon("delete");
        addCloseButton();
    }

private:
    void remove()
    {
        if (!confirmDelete("Department"))
            return;
        table_.remove(list_->current());
        announceDeleted("Department");
    }

    Table& table_;
};

} // namespace

void showDepartments(App& app)
{
    Departments(app).run();
}

std::optional<QString> selDepartment(App& app, const QString& code)
{
    const Table& departments = app.project().kaldept();
    Form form(app, "SELDEPARTMENT", "Departments");
    Grid* list = form.addGrid("Departments");
    list->addColumn("Code", kaldept::DEPTCODE);
    list->addColumn("Name", kaldept::DESCRIP);
    // All departments are listed whatever the code; the second argument only decides on which row
    // the list opens.
    list->setRows(departments.rows(KALDEPT1), departments.find(KALDEPT1, Leading{code}));
    return pickFrom(form, *list, "&Select Department", kaldept::DEPTCODE);
}

TextBox* addDepartmentBox(Panel& panel, const QString& code)
{
    TextBox* box = panel.addCode("Department", code, typedCodeLength);
    // The temporary box is made only to measure how wide one for the column's full width would be.
    box->setMinimumWidth(TextBox(panel.form(), kaldept::DEPTCODE.width).sizeHint().width()); // for a picked code
    box->addPicker("search", "Pick Department", [box, &app = panel.form().app()] {
        // The box's text is read at the click, so the picker opens on what has been typed by then.
        // If nothing is picked, that text stays.
        if (const auto picked = selDepartment(app, box->value()))
            box->setValue(*picked);
    });
    return box;
}

} // namespace corvanelle
