/*
 * Drives the user list, its add, edit and copy dialogs and the password form by script, then reads
 * the user table back to see what was really stored. The fixture adds BOB, and onBob selects his
 * row before it hands the list to a test's script, so a script starts from a known current row.
 * Messages gather in dialogs until takeTexts or takeBoxes collects them, so an expected list also
 * fixes their order. The last test uses no form: it lets several processes write to one data
 * folder.
 */
#include "database/password.h"
#include "library/lookups.h"
#include "platform/files/files.h"
#include "reference/accounts.h"
#include "reference/users.h"
#include "reference/vocabulary.h"
#include "support/forms/driver.h"
#include "support/secondprocess.h"

#include <list>

namespace corvanelle::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class UserForms : public Office {
protected:
    UserForms()
    {
        // A click on a rights column flips the stored value, so tests count on BOB starting with
        // the Admin and private rights.
        addUser("BOB", {{kalusr::TITLE, "Mr"},
                        {kalusr::POSITION, "Surveyor"},
                        {kalusr::TELNO, "111"},
                        {kalusr::PASSWORD, "SECRET"},
                        {kalusr::SUPERUSER, true},
                        {kalusr::ALLOWPRIV, true}});
    }

    Row stored(const QString& code) { return findUser(project(), code); }

    void onBob(const Script& script)
    {
        const auto browse = [&](Driver& list) {
            list.grid().select("ID", "BOB");
            script(list);
        };
        drive([this] { showUsers(app); }, {"USERS", browse});
    }

    void expectShownPasswordIsThatOf(const QString& code)
    {
        // The clear password is read from the latest dialog, so call this straight after the
        // action that sets it, before another message appears.
        const QString password = dialogs.last().copyable;
        EXPECT_EQ(dialogs.last().text, "Password Set To [" + password + "]");
        EXPECT_TRUE(passwordMatches(stored(code)[kalusr::PASSWORD], password));
        // Searches the whole table file, so clear text left outside BOB's or BOBBY's current field
        // would be noticed too.
        EXPECT_FALSE(files::read(dataLocation + "KALUSR.DBF").contains(password.toUtf8()));
    }
};

TEST_F(UserForms, ActionAndInfoExcludeEachOtherAndOnlyPrivacyRightsApplyAtOnce)
{
    logIn("BOB");
    onBob([](Driver& list) {
        for (const QString heading : {"Distrib.", "Action", "Info.", "Admin", "Allow Secure", "Allow Private"})
            list.grid().click(heading);
        // The click on Info. has emptied Action. Clicking Action again must in turn clear Info.,
        // which is why STD_ACTN ends true and STD_COPY false.
        EXPECT_EQ(list.grid().current("Action"), "");
        list.grid().click("Action");
    });
    const Row bob = stored("BOB");
    EXPECT_TRUE(bob[kalusr::STD_DIST] && bob[kalusr::STD_ACTN]);
    EXPECT_FALSE(bob[kalusr::STD_COPY] || bob[kalusr::SUPERUSER]);
    // BOB's stored Admin right is now off, yet the session keeps superUser. His lost private
    // right, by contrast, has already reached app.user.
    EXPECT_TRUE(app.user.superUser && app.user.allowSecure);
    EXPECT_FALSE(app.user.allowPrivate);
}

TEST_F(UserForms, WithoutIncomingCorrespondenceTheFormIsNarrowedByItsColumns)
{
    const QStringList incomingColumns = {"Distrib.", "Action", "Info."};
    int wide = 0;
    int leftOut = 0;
    onBob([&](Driver& list) {
        // Measured while the incoming columns are still there. The second run must be narrower by
        // exactly the sum of their three widths.
        wide = list.form().width();
        const GridDriver grid = list.grid();
        for (const QString& heading : incomingColumns)
            leftOut += grid.grid().cellRect(-1, static_cast<int>(grid.headings().indexOf(heading))).width();
    });
    project().settings.recvMail = false;
    onBob([&](Driver& list) {
        EXPECT_THAT(list.grid().headings(), Not(Contains(incomingColumns[0])));
        EXPECT_EQ(list.form().width(), wide - leftOut);
    });
}

TEST_F(UserForms, AnAdministratorStaysButAnybodyElseCanBeDeleted)
{
    addUser("ADMIN2", {{kalusr::SUPERUSER, true}});
    project().settings.recvMail = false;
    logIn("BOB");
    // One answer is enough: BOB's deletion asks, while ADMIN is refused without a question. Once
    // BOB is gone the current row is ADMIN, so the Admin click and the second Delete User both
    // fall on that row.
    dialogs.answers = {Answer::Yes};
    onBob([](Driver& list) {
        EXPECT_THAT(list.grid().headings(),
                    ElementsAre("ID", "Full Name", "Dept.", "Admin", "Allow Secure", "Allow Private", "Allow Events"));
        list.click("Delete User");
        list.grid().click("Admin");
        list.click("Delete User");
        EXPECT_THAT(list.grid().column("ID"), ElementsAre("ADMIN", "ADMIN2"));
    });
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Are You Sure", "User Deleted", "Sorry, Admin is ALWAYS a SuperUser",
                                                 "User [ADMIN] cannot be deleted."));
    EXPECT_TRUE(stored("ADMIN2")[kalusr::SUPERUSER]);
    // BOB was stored with the private right, but deleting the user who is logged in takes it from
    // the session.
    EXPECT_FALSE(app.user.allowPrivate);
}

TEST_F(UserForms, ANewUserTakesTheDetailsButNotTheRightsOfTheCurrentOne)
{
    project().kaldept().append({{kaldept::DEPTCODE, "SURVEYOR"}});
    dialogs.picks = {"C:\\Private"};
    const auto add = [this](Driver& dialog) {
        // Both refusals leave the dialog open. An empty ID is refused first; then "bo" counts as
        // existing because it begins BOB. The reverse is allowed: "bobby" begins no stored code,
        // although BOB begins it, and is stored as BOBBY.
        dialog.click("Save");
        dialog.type("User ID", "bo");
        dialog.click("Save");
        EXPECT_THAT(dialogs.takeTexts(),
                    ElementsAre("Sorry - You must complete the User ID", "Sorry - User Already exists"));
        dialog.type("User ID", "bobby");
        dialog.click("Pick Department", {"SELDEPARTMENT", [](Driver& picker) { picker.click("Select Department"); }});
        dialog.click("Pick Folder");
        dialog.click("Save");
    };
    onBob([&](Driver& list) {
        list.click("Add User", {"ADDUSER", add});
        EXPECT_EQ(list.grid().current("ID"), "BOBBY");
        expectShownPasswordIsThatOf("BOBBY");

        const QString first = dialogs.last().copyable;
        list.click("Reset Password");
        expectShownPasswordIsThatOf("BOBBY");
        EXPECT_NE(dialogs.last().copyable, first);
    });
    const Row bobby = stored("BOBBY");
    EXPECT_EQ(bobby[kalusr::POSITION], "Surveyor");
    EXPECT_EQ(bobby[kalusr::DEPT], "SURVEYOR");
    // The picked folder had no closing backslash; it is added on the way to the table.
    EXPECT_EQ(bobby[kalusr::PRIVPATH], "C:\\Private\\");
    EXPECT_FALSE(bobby[kalusr::SUPERUSER] || bobby[kalusr::ALLOWPRIV]);
}

TEST_F(UserForms, AnEditKeepsAColleaguesChangeAndNoticesADeletion)
{
    Table& elsewhere = secondDesk().project().kalusr();
    const auto rename = [&](Driver& dialog) {
        // The colleague's change arrives while the dialog still holds the old number 111. Saving a
        // new surname must not write that number back, which the next visit confirms by showing
        // 222.
        elsewhere.update(stored("BOB"), {{kalusr::TELNO, "222"}});
        dialog.type("Surname", "Stone");
        dialog.click("Save");
    };
    const auto tooLate = [&](Driver& dialog) {
        EXPECT_EQ(dialog.text("Tel No"), "222");
        elsewhere.remove(stored("BOB"));
        dialog.click("Save");
        EXPECT_FALSE(dialog.isOpen());
    };
    onBob([&](Driver& list) {
        list.click("Edit User", {"EDITUSER", rename});
        EXPECT_EQ(list.grid().current("Full Name"), "Mr Bob Stone");
        list.click("Edit User", {"EDITUSER", tooLate});
    });
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Sorry - User seems to have vanished?"));
}

TEST_F(UserForms, AUserBecomesAContactWithTheCompanysNumbers)
{
    addCompany("ACME", {{kalcomp::TELNO, "999"}, {kalcomp::ADDRESS, "1 High St\r\nLeeds"}, {kalcomp::FLAG, true}});
    addContact("ACME", "BOB");
    const auto copy = [](Driver& dialog) {
        // An empty code and an incomplete one get different messages. With "acme" the company
        // passes and the contact reference is checked next, where BOB is already taken.
        for (const QString company : {"", "ac", "acme"}) {
            dialog.type("Company", company);
            dialog.click("Copy User");
        }
        EXPECT_THAT(dialog.choices("Existing Contacts"), ElementsAre("BOB"));
        // Here "bo" is accepted beside BOB, unlike a new user's ID: a contact reference clashes on
        // the whole code, not on its beginning.
        for (const QString contact : {"", "bo"}) {
            dialog.type("Contact Ref.", contact);
            dialog.click("Copy User");
        }
    };
    onBob([&](Driver& list) { list.click("Copy User as Contact...", {"COPYUSER", copy}); });

    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("New Company ID must be compeleted", "Company Reference Must be Completed",
                            "That Contact Ref. Already Exists", "New Contact ID must be compeleted"));
    const Row contact = findContact(project(), "ACME", "BO");
    EXPECT_EQ(contact[kalcont::GREETING], "Bob");
    // BOB's own number is 111, so 999 shows that the company's was taken. The company's FLAG must
    // not come along.
    EXPECT_EQ(contact[kalcont::TELNO], "999");
    EXPECT_EQ(contact[kalcont::ADDRESS], "1 High St\r\nLeeds");
    EXPECT_FALSE(contact[kalcont::FLAG]);
}

TEST_F(UserForms, APasswordIsChangedOnlyAfterEachCheck)
{
    struct Case {
        QString old, fresh, confirmation, box;
    };
    // The order of the checks shows in the cases. The first also has unequal new passwords, but
    // the old one is reported. In the third, two blanks match an empty confirmation and are then
    // refused as blank. In the last, the entries differ in their eleventh character and still
    // pass, because ten characters count: the stored hash matches "0123456789".
    const std::vector<Case> cases{{"wrong", "a", "b", "Try Again: Old Password not Typed Correctly"},
                                  {"secret", "", "b", "Try Again: New Password not Typed Correctly"},
                                  {"secret", "  ", "", "Try Again: New Password cannot be Blank"},
                                  {"secret", "0123456789a", "0123456789b", "Done: Password Changed"}};
    const auto change = [&](Driver& form) {
        for (const Case& entry : cases) {
            form.type("Old Password", entry.old);
            form.type("New Password", entry.fresh);
            form.type("New Password (to confirm)", entry.confirmation);
            form.click("Change Password");
            EXPECT_THAT(dialogs.takeBoxes(), ElementsAre(entry.box));
        }
    };
    logIn("BOB");
    drive([this] { showPassword(app); }, {"PASSWORD", change});
    EXPECT_TRUE(isPasswordHash(stored("BOB")[kalusr::PASSWORD]));
    EXPECT_TRUE(passwordMatches(stored("BOB")[kalusr::PASSWORD], "0123456789"));

    // No row exists for GONE, and that is reported before the empty boxes are.
    logIn("GONE");
    drive([this] { showPassword(app); }, {"PASSWORD", [](Driver& form) { form.click("Change Password"); }});
    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Sorry: User Not Found!"));
}

TEST_F(UserForms, NoHashIsCutToTheNarrowColumnOfAnEarlierProgram)
{
    // The tables must be closed before their file is replaced by one with a different layout. The
    // new PASSWORD column holds 10 characters, too few for a hash, so setting a password has to be
    // refused rather than cut short.
    project().closeTables();
    const std::array<AnyField, 2> fields{kalusr::NAMEREF, textField("PASSWORD", 10)};
    Table::create(dataLocation + "KALUSR.DBF", Access::Shared, fields, std::array{KALUSR})
        .append({{kalusr::NAMEREF, "BOB"}, {kalusr::PASSWORD, "SECRET"}});

    onBob([](Driver& list) {
        list.click("Reset Password");
        // No visit to ADDUSER is given, as the refusal comes before that dialog.
        list.click("Add User");
    });
    EXPECT_EQ(dialogs.takeTexts().filter("Passwords cannot be set").size(), 2);
    EXPECT_EQ(stored("BOB")[kalusr::PASSWORD], "SECRET");
}

TEST_F(UserForms, WorkstationsThatAddTheSameCodesAtOnceListEachOnce)
{
    constexpr int workstations = 6;
    QStringList codes;
    // Padding to three digits, as in W007, makes alphabetical order equal numerical order, so the
    // indexed column can be compared with this list directly.
    for (int i = 0; i < 150; ++i)
        codes << QString("W%1").arg(i, 3, 10, QChar('0'));
    app.leaveProject();

    // A std::list never moves its elements, so a process already started keeps its place while
    // others are added.
    std::list<SecondProcess> processes;
    for (int station = 0; station < workstations; ++station) {
        processes.emplace_back([&] {
            enter(dataLocation);
            for (const QString& code : codes) {
                addWord(project(), keywordList, code);
                // Picks W000 and W100. The qualified name reaches the program's own function, not
                // the helper the fixture uses. The result is dropped because a station may find
                // the code already added by another; the final rows decide.
                if (code.endsWith("00"))
                    (void)corvanelle::addUser(project(), code, {});
            }
        });
    }
    // Waiting starts after the last process has been launched; waiting inside the loop above would
    // run them one after another and test no collision.
    for (SecondProcess& process : processes)
        EXPECT_EQ(process.wait(), 0);

    enter(dataLocation);
    EXPECT_EQ(column(project().kalkeyw().rows(KALKEYW1), kalkeyw::KEYWORD), codes);
    EXPECT_EQ(column(project().kalusr().rows(KALUSR), kalusr::NAMEREF), (QStringList{"ADMIN", "BOB", "W000", "W100"}));
}

} // namespace
} // namespace corvanelle::test
