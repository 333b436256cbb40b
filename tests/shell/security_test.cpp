/*
 * Logs in through the form as a user would and checks both the answer and what the log-in leaves
 * in the database. Attempts typed at the form go through attempt(), and the helpers below it set
 * up or inspect the user table. A log-in also does upkeep: it hashes clear passwords and finishes
 * an upgrade. Work that needs the tables alone waits while a second desk has the project open, so
 * those tests log in twice, with leaveProject() on the other desk in between.
 */
#include "database/creation.h"
#include "database/password.h"
#include "library/storedfiles.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "shell/login.h"
#include "shell/shellforms.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

class LogIn : public Office {
protected:
    // All the pairs are typed into a single showing of the form, so refusals add up. In these
    // tests the last pair is either the accepted one or the third refusal. The result is empty
    // when nobody was let in.
    std::optional<User> attempt(const std::vector<std::pair<QString, QString>>& attempts)
    {
        const auto typeEach = [&](Driver& form) {
            for (const auto& [code, password] : attempts) {
                form.type("User I.D.", code);
                form.type("Password", password);
                form.click("Enter System");
            }
        };
        std::optional<User> user;
        drive([&] { user = showSecurity(app, {}); }, {"SECURITY", typeEach});
        return user;
    }

    // As an earlier program kept them: in clear, in a column of 10, and without the later rights.
    void makeOldUserTable()
    {
        // A copy, so that the narrow column stays within this test and kalusr::table keeps its own
        // width.
        TableSpec spec = kalusr::table;
        spec.columns.at(2).field.width = 10;
        // The project must let go of its open tables before the user table is created anew under
        // it.
        project().closeTables();
        createTable(project(), spec, firstStructure, [](Table& users) {
            users.append({{kalusr::NAMEREF, "JO"}, {kalusr::PASSWORD, "OLDSECRET"}});
            users.append({{kalusr::NAMEREF, "SUE"}, {kalusr::PASSWORD, "SUEPASS"}});
            // No password at all: the log-in must turn this into a hash too, and an empty password
            // must still be accepted afterwards.
            users.append({{kalusr::NAMEREF, "TEMP"}});
        });
    }

    QString storedPassword(const QString& code = "JO")
    {
        return project().kalusr().find(KALUSR, code)[kalusr::PASSWORD];
    }

    // Looks at the raw bytes of each file in the data folder as well as at the rows, because a
    // clear password could survive in a leftover copy or in a file other than the table.
    void expectNoPasswordInClear()
    {
        for (const QString& name : files::list(dataLocation)) {
            for (const char* clear : {"OLDSECRET", "SUEPASS"})
                EXPECT_FALSE(files::read(dataLocation + name).contains(clear)) << name.toStdString() << ' ' << clear;
        }
        for (const Row& user : project().kalusr().rows())
            EXPECT_TRUE(isPasswordHash(user[kalusr::PASSWORD])) << user[kalusr::NAMEREF].toStdString();
    }
};

TEST_F(LogIn, GivesTheUsersRightsAfterTwoSilentRefusals)
{
    addUser("JONES", {{kalusr::PASSWORD, hashPassword("ABCDEFGHIJ")}, {kalusr::DEPT, "QS"}, {kalusr::SECURE, true}});
    // The start of a code is not taken for the code, and nine of the ten characters are not
    // enough. The third attempt gets in: case does not matter, nor does an eleventh character
    // after the right ten.
    const auto user = attempt({{"jo", "abcdefghij"}, {"jones", "abcdefghi"}, {"jones", "abcdefghijk"}});
    ASSERT_TRUE(user);
    EXPECT_EQ(user->code + ' ' + user->dept, "JONES QS");
    EXPECT_TRUE(user->allowSecure && !user->allowPrivate && !user->allowEvents && !user->superUser);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LogIn, EndsTheProgramAtTheThirdWrongAttempt)
{
    // The blank attempt counts as well; without it "admin" would be only the second refusal and
    // the program would go on.
    EXPECT_FALSE(attempt({{"admin", ""}, {"", ""}, {"admin", "admin"}}));
    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Got To Go: Bye"));
    EXPECT_TRUE(app.ending);
}

TEST_F(LogIn, ReplacesAClearPasswordAsSoonAsItsColumnCanBeWidened)
{
    makeOldUserTable();
    Desk& other = secondDesk();
    EXPECT_TRUE(attempt({{"jo", "oldsecret"}}));
    // The other desk still has the project open, so the user gets in but the narrow column, and
    // the clear text in it, stay as they were.
    EXPECT_EQ(storedPassword(), "OLDSECRET");

    other.app.leaveProject();
    EXPECT_TRUE(attempt({{"jo", "oldsecret"}}));
    expectNoPasswordInClear();
    EXPECT_TRUE(corvanelle::logIn(project(), "JO", "OLDSECRET"));
    EXPECT_TRUE(corvanelle::logIn(project(), "SUE", "suepass"));
    EXPECT_TRUE(corvanelle::logIn(project(), "TEMP", ""));
    // JO's password must not open SUE's entry, which shows that each row got the hash of its own
    // password.
    EXPECT_FALSE(corvanelle::logIn(project(), "SUE", "OLDSECRET"));
}

// An earlier program's database of the current structure: its edits put the files of a private incoming document under
// the sender contact's code, and it left blank every logical that it was not given. The first log-in alone mends both,
// whatever the passwords are.
TEST_F(LogIn, FinishesTheUpgradeOfAnEarlierProgramsDatabaseAtTheFirstLogInAlone)
{
    // The password is hashed already, so no password work can be what sets off the upgrade.
    addUser("JO", {{kalusr::PASSWORD, hashPassword("SECRET")}, {kalusr::SUPERUSER, true}});
    const Document received =
        addIncoming({{kalrecd::NAMEREF, "JO"}, {kalrecd::MADEBY, "JSMITH"}, {kalrecd::DOCPUBLIC, false}});
    // Taken before the move, since the same path is needed to find the file and to name its
    // misplaced copy.
    const QString registered = documentFile(project(), received).path;
    Placement bySender = placementOf(received);
    bySender.owner = "JSMITH";
    const QString edited = getDocumentLocation(project(), bySender) + files::nameOf(registered);
    ASSERT_TRUE(files::makeFolder(files::folderOf(edited)) && files::move(registered, edited));
    // With the current version on record, the structure number gives no reason for an upgrade.
    writeStructureVersion(project().kalpm(), currentStructure);
    project().closeTables();
    blankFalseLogicals(dataLocation);
    // Makes sure that there is a blank logical to mend; otherwise the last checks would pass with
    // nothing done.
    ASSERT_THAT(nullLogicals(dataLocation), testing::Contains("KALRECD.INCOMING 1"));

    Desk& other = secondDesk();
    // With the other desk in, the log-in succeeds, the misplaced file stays and a box says that
    // the upgrade waits.
    EXPECT_TRUE(attempt({{"jo", "secret"}}));
    EXPECT_TRUE(files::exists(edited));
    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Updating Database Structure: " + upgradeWaits));

    other.app.leaveProject();
    EXPECT_TRUE(attempt({{"jo", "secret"}}));
    EXPECT_THAT(dialogs.takeBoxes(), testing::IsEmpty());
    EXPECT_FALSE(files::exists(edited));
    EXPECT_TRUE(documentFile(project(), received).exists);
    EXPECT_THAT(nullLogicals(dataLocation), testing::IsEmpty());
    EXPECT_TRUE(project().isUpgradeClosed());
}

// Their column is wide enough, so the hashing needs nobody else out.
TEST_F(LogIn, ReplacesEveryClearPasswordWhileAnotherUserIsIn)
{
    addUser("JO", {{kalusr::PASSWORD, "OLDSECRET"}});
    addUser("SUE", {{kalusr::PASSWORD, "SUEPASS"}});
    secondDesk();
    EXPECT_TRUE(attempt({{"jo", "oldsecret"}}));
    expectNoPasswordInClear();
    EXPECT_TRUE(attempt({{"sue", "suepass"}}));
    EXPECT_TRUE(dialogs.messages.empty());
}

// Each hash takes a while, so the form tells how far it is, and is painted meanwhile.
TEST_F(LogIn, ShowsTheHashingOfManyPasswordsAsItGoes)
{
    constexpr int users = 12;
    for (int i = 0; i < users; ++i)
        addUser(QString("U%1").arg(i), {{kalusr::PASSWORD, QString("PASS%1").arg(i)}});
    int painted = 0;
    // The count is already above zero when it is compared, so the answer is to keep going each
    // time.
    dialogs.onKeepGoing = [&painted] { return ++painted > 0; };
    EXPECT_TRUE(attempt({{"u3", "pass3"}}));
    for (const Row& user : project().kalusr().rows())
        EXPECT_TRUE(isPasswordHash(user[kalusr::PASSWORD])) << user[kalusr::NAMEREF].toStdString();
    const QStringList progress = dialogs.notices.filter("Securing Passwords");
    ASSERT_GE(progress.size(), 2);
    EXPECT_EQ(progress.first(), "Securing Passwords... 0 of 12");
    EXPECT_EQ(progress.last(), "Securing Passwords... 12 of 12");
    // At least one painting for each notice, or some of the progress would never be seen.
    EXPECT_GE(painted, progress.size());
}

} // namespace
} // namespace corvanelle::test
