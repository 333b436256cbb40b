#include "reference/users.h"

#include "library/texts.h"
#include "reference/accounts.h"
#include "reference/listforms.h"
#include "reference/userdialogs.h"

namespace corvanelle {
namespace {

class Users : public ListForm {
public:
    explicit Users(App& app) : ListForm(app, "USERS", "Users"), table_(project().kalusr())
    {
        list_ = addGrid("Users", 14);
        list_->leaveCurrentRowWhite();
        list_->addColumn("ID", kalusr::NAMEREF);
        list_->addColumn("Full Name", [](const Row& user) { return fullName(user); });
        list_->addColumn("Dept.", kalusr::DEPT).editIn(table_).capitals();
        addFlag("Admin", kalusr::SUPERUSER);
        int leftOut = 0;
        for (const auto& [heading, flag] :
             {std::pair{"Distrib.", kalusr::STD_DIST}, {"Action", kalusr::STD_ACTN}, {"Info.", kalusr::STD_COPY}}) {
            if (project().settings.recvMail)
                addFlag(heading, flag);
            else
                leftOut += list_->narrowColumnWidth(heading);
        }
        addFlag("Allow Secure", kalusr::SECURE);
        addFlag("Allow Private", kalusr::ALLOWPRIV);
        addFlag("Allow Events", kalusr::ALLOWEVEN);
        list_->setRows(table_.rows(KALUSR));

        addButton("&Add User", [this] { add(); })->withIcon("add");
        addButton("&Edit User", [this] { edit(); })->withIcon("edit");
        addButton("&Delete User", [this] { remove(); })->withIcon("delete");
        addButton("&Reset Password", [this] { reset(); })->withIcon("key");
        addButton("&Copy User as Contact...", [this] { copy(); })->withIcon("contact");
        addCloseButton();
        fillScreen(0.65, 0);
        narrow(leftOut);
    }

private:
    void addFlag(const QString& heading, const LogicalField& flag)
    {
        list_->addColumn(heading, flag).editTick([this, flag](const Row& user, bool ticked) {
            if (!ticked && flag.name == kalusr::SUPERUSER.name && isAdministrator(user))
                refuse("Sorry, Admin is ALWAYS a SuperUser", "Problem");
            else
                table_.update(user, valuesOfTick(flag, ticked));
        });
    }

    void add()
    {
        if (!checkPasswordsCanBeSet(app()))
            return;
        if (const Row added = showAddUser(app(), list_->current()))
            list_->setCurrent(added);
        list_->setFocus();
    }

    void edit()
    {
        showEditUser(app(), list_->current());
        list_->refresh();
        list_->setFocus();
    }

    void remove()
    {
        if (isAdministrator(list_->current())) {
            refuse("User [ADMIN] cannot be deleted.", "Admin cannot be removed");
        } else if (confirmDelete("User")) {
            table_.remove(list_->current());
            announceDeleted("User");
        }
    }

    void reset()
    {
        if (!list_->current() || !checkPasswordsCanBeSet(app()))
            return;
        if (const auto password = resetPassword(project(), list_->current()))
            tellPassword(app(), *password, "Reset Password");
        else
            tellUserVanished(app());
        list_->refresh();
    }

    void copy()
    {
        if (list_->current())
            showCopyUser(app(), list_->current());
    }

    Table& table_;
};

class Password : public Form {
public:
    explicit Password(App& app) : Form(app, "PASSWORD", "Security")
    {
        addStatusLine("Enter Old & New Passwords");
        old_ = addPassword("Old Password");
        new_ = addPassword("New Password");
        confirmation_ = addPassword("New Password (to confirm)");
        addMainButton("&Change Password", [this] { change(); });
        addCloseButton();
    }

private:
    TextBox* addPassword(const QString& label)
    {
        constexpr int roomToType = 20; // more than count, so that a longer password can be typed as its owner knows it
        TextBox* box = addText(label, {}, roomToType);
        box->setPassword('*');
        return box;
    }

    void change()
    {
        using Outcome = PasswordChange::Outcome;
        if (!checkPasswordsCanBeSet(app()))
            return;
        switch (changePassword(project(), app().user.code, {old_->value(), new_->value(), confirmation_->value()})) {
        case Outcome::NoSuchUser: closeWith("User Not Found!", "Sorry"); break;
        case Outcome::WrongOldPassword: tryAgain("Old Password not Typed Correctly", old_); break;
        case Outcome::NotConfirmed: tryAgain("New Password not Typed Correctly", new_); break;
        case Outcome::Blank: tryAgain("New Password cannot be Blank", new_); break;
        case Outcome::Changed: closeWith("Password Changed", "Done"); break;
        }
    }

    void tryAgain(const QString& text, TextBox* offender)
    {
        app().dialogs.tell(text, "Try Again");
        offender->setFocus();
    }

    void closeWith(const QString& text, const QString& caption)
    {
        app().dialogs.tell(text, caption);
        finish();
    }

    TextBox* old_;
    TextBox* new_;
    TextBox* confirmation_;
};

} // namespace

void showUsers(App& app)
{
    Users(app).run();
    reloadPrivacyRights(app);
}

void showPassword(App& app)
{
    Password(app).run();
}

} // namespace corvanelle
