#include "reference/userdialogs.h"

#include "forms/form.h"
#include "forms/look.h"
#include "library/lookups.h"
#include "reference/accounts.h"
#include "reference/choices.h"
#include "reference/departments.h"

namespace corvanelle {
namespace {

// A user's personal details.
class UserForm : public Form {
protected:
    UserForm(App& app, const QString& name, const QString& caption, const Row& user) : Form(app, name, caption)
    {
        addHeading(caption);
        addText("Title", user, kalusr::TITLE);
        addText("Forename", user, kalusr::FORENAME);
        addText("Surname", user, kalusr::SURNAME);
        code_ = addCode("User ID", {}, kalusr::NAMEREF.width);
        bind(addDepartmentBox(*this, user[kalusr::DEPT]), kalusr::DEPT);
        addText("Position", user, kalusr::POSITION);
        addText("Prof. Status", user, kalusr::PROFSTAT);
        addText("Tel No", user, kalusr::TELNO);
        addText("Fax No.", user, kalusr::FAXNO);
        addText("Mob. No.", user, kalusr::MOBILE);
        addText("E-Mail", user, kalusr::EMAIL);
        addText("Web Address", user, kalusr::WEB);
        addMemo("Comments", user, kalusr::COMMENTS, 3);

        PathBox* folder = addPickedFolder("Path for 'Private' Correspondence", user[kalusr::PRIVPATH]);
        look::setBold(bind(folder, kalusr::PRIVPATH));

        addMainButton("&Save", [this] {
            if (code_->isEmpty())
                refuse("Sorry - You must complete the User ID", "Error", code_);
            else
                save();
        });
        addCloseButton();
    }

    virtual void save() = 0;

    TextBox* code_;
};

class AddUser : public UserForm {
public:
    AddUser(App& app, const Row& model) : UserForm(app, "ADDUSER", "Add User", model) {}

    const Row& added() const { return added_; }

private:
    void save() override
    {
        const NewUser user = addUser(project(), code_->value(), values());
        if (!user.row) {
            refuse("Sorry - User Already exists", "Error", code_);
            return;
        }
        added_ = user.row;
        tellPassword(app(), user.password, "Add User");
        finish();
    }

    Row added_;
};

class EditUser : public UserForm {
public:
    EditUser(App& app, const Row& user) : UserForm(app, "EDITUSER", "Edit User", user)
    {
        code_->setValue(user[kalusr::NAMEREF]);
        code_->setReadOnly(true);
        code_->setFocusPolicy(Qt::ClickFocus);
        look::setBold(code_);
    }

private:
    void save() override
    {
        const Row stored = findUser(project(), code_->value());
        if (!stored || !project().kalusr().update(stored, changes()))
            tellUserVanished(app());
        finish();
    }
};

class CopyUser : public Form {
public:
    CopyUser(App& app, const Row& user) : Form(app, "COPYUSER", "Copy User"), user_(user)
    {
        company_ = addDropDown("Company", companyChoices(project()), {});
        ListBox* existing = addList("Existing Contacts", {}, {}, 7);
        contact_ = addCode("Contact Ref.", user[kalusr::NAMEREF], kalcont::NAMEREF.width);

        const auto listContacts = [this, existing] {
            existing->setChoices(contactChoices(project(), company_->value()));
        };
        company_->onChanged(listContacts);
        company_->onLeft(listContacts);

        addMainButton("&Copy User", [this] { copy(); });
        addCloseButton();
    }

private:
    void copy()
    {
        const Row company = findCompany(project(), company_->value());
        if (contact_->isEmpty())
            refuse("New Contact ID must be compeleted", "Problem", contact_);
        else if (company_->isEmpty())
            refuse("New Company ID must be compeleted", "Problem", company_);
        else if (!company)
            refuse("Company Reference Must be Completed", "Problem", company_);
        else if (!copyUserAsContact(project(), user_, company, contact_->value()))
            refuse("That Contact Ref. Already Exists", "Problem");
        else
            finish();
    }

    Row user_;
    DropDownBox* company_;
    TextBox* contact_;
};

} // namespace

Row showAddUser(App& app, const Row& model)
{
    AddUser dialog(app, model);
    dialog.run();
    return dialog.added();
}

void showEditUser(App& app, const Row& user)
{
    EditUser(app, user).run();
}

void showCopyUser(App& app, const Row& user)
{
    CopyUser(app, user).run();
}

void tellPassword(App& app, const QString& password, const QString& caption)
{
    app.dialogs.show({.text = "Password Set To [" + password + "]", .caption = caption, .copyable = password});
}

void tellUserVanished(App& app)
{
    app.dialogs.warn("Sorry - User seems to have vanished?", "Error");
}

} // namespace corvanelle
