#include "reference/departments.h"

#include "forms/form.h"

namespace corvanelle {
namespace {

constexpr int typedCodeLength = 5;

class AddDepartment : public Form {
public:
    AddDepartment(App& app, const Row& model) : Form(app, "ADDDEPARTMENT", "Add Department")
    {
        addHeading("Add Department");
        code_ = bind(addCode("Department", model[kaldept::DEPTCODE], typedCodeLength), kaldept::DEPTCODE);
        addText("Description", model, kaldept::DESCRIP);
        bind(addCode("Manager", model[kaldept::MANAGER], typedCodeLength), kaldept::MANAGER);
        addMainButton("&Save", [this] { save(); });
        addCloseButton();
    }

    const Row& added() const { return added_; }

private:
    void save()
    {
        const KeyPart code = code_->isEmpty() ? KeyPart(QString()) : Leading{code_->value()};
        added_ = project().kaldept().appendUnlessFound(KALDEPT1, {code}, values());
        if (added_)
            finish();
        else
            refuse("Sorry - Department Already exists", "Error", code_);
    }

    TextBox* code_;
    Row added_;
};

class Departments : public Form {
public:
    explicit Departments(App& app)
        : Form(app, "DEPARTMENTS", "Departments"), table_(project().kaldept()), list_(addGrid("Departments"))
    {
        list_->addColumn("Department", kaldept::DEPTCODE);
        list_->addColumn("Description", kaldept::DESCRIP).editIn(table_);
        list_->addColumn("Manager", kaldept::MANAGER).editIn(table_).capitals();
        list_->setRows(table_.rows(KALDEPT1));

        addButton("&Add Department", [this] { addDepartment(); })->withIcon("add");
        addButton("&Delete Department", [this] { deleteDepartment(); })->withIcon("delete");
        addCloseButton();
    }

private:
    void addDepartment()
    {
        if (AddDepartment dialog(app(), list_->current()); dialog.run())
            list_->setCurrent(dialog.added());
        list_->setFocus();
    }

    void deleteDepartment()
    {
        if (!list_->current() || !app().dialogs.ask("Are You Sure", "Delete Department"))
            return;
        table_.remove(list_->current());
        list_->refresh();
        app().dialogs.warn("Department Deleted", "Done");
        list_->setFocus();
    }

    Table& table_;
    Grid* list_;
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
    list->setRows(departments.rows(KALDEPT1), departments.find(KALDEPT1, Leading{code}));
    list->onActivated([&form] { form.finish(); });
    form.addMainButton("&Select Department", [&form] { form.finish(); });
    form.addCloseButton();

    if (!form.run() || list->current()[kaldept::DEPTCODE].isEmpty())
        return std::nullopt;
    return list->current()[kaldept::DEPTCODE];
}

} // namespace corvanelle
