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
        TableSpec spec = kalusr::table;
        spec.columns.at(2).field.width = 10;
        project().closeTables();
        createTable(project(), spec, firstStructure, [](Table& users) {
            users.append({{kalusr::NAMEREF, "JO"}, {kalusr::PASSWORD, "OLDSECRET"}});
            users.append({{kalusr::NAMEREF, "SUE"}, {kalusr::PASSWORD, "SUEPASS"}});
            users.append({{kalusr::NAMEREF, "TEMP"}});
        });
    }

    QString storedPassword(const QString& code = "JO")
    {
        return project().kalusr().find(KALUSR, code)[kalusr::PASSWORD];
    }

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
    const auto user = attempt({{"jo", "abcdefghij"}, {"jones", "abcdefghi"}, {"jones", "abcdefghijk"}});
    ASSERT_TRUE(user);
    EXPECT_EQ(user->code + ' ' + user->dept, "JONES QS");
    EXPECT_TRUE(user->allowSecure && !user->allowPrivate && !user->allowEvents && !user->superUser);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LogIn, EndsTheProgramAtTheThirdWrongAttempt)
{
    EXPECT_FALSE(attempt({{"admin", ""}, {"", ""}, {"admin", "admin"}}));
    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Got To Go: Bye"));
    EXPECT_TRUE(app.ending);
}

TEST_F(LogIn, ReplacesAClearPasswordAsSoonAsItsColumnCanBeWidened)
{
    makeOldUserTable();
    Desk& other = secondDesk();
    EXPECT_TRUE(attempt({{"jo", "oldsecret"}}));
    EXPECT_EQ(storedPassword(), "OLDSECRET");

    other.app.leaveProject();
    EXPECT_TRUE(attempt({{"jo", "oldsecret"}}));
    expectNoPasswordInClear();
    EXPECT_TRUE(corvanelle::logIn(project(), "JO", "OLDSECRET"));
    EXPECT_TRUE(corvanelle::logIn(project(), "SUE", "suepass"));
    EXPECT_TRUE(corvanelle::logIn(project(), "TEMP", ""));
    EXPECT_FALSE(corvanelle::logIn(project(), "SUE", "OLDSECRET"));
}

// An earlier program's database of the current structure: its edits put the files of a private incoming document under
// the sender contact's code, and it left blank every logical that it was not given. The first log-in alone mends both,
// whatever the passwords are.
TEST_F(LogIn, FinishesTheUpgradeOfAnEarlierProgramsDatabaseAtTheFirstLogInAlone)
{
    addUser("JO", {{kalusr::PASSWORD, hashPassword("SECRET")}});
    const Document received =
        addIncoming({{kalrecd::NAMEREF, "JO"}, {kalrecd::MADEBY, "JSMITH"}, {kalrecd::DOCPUBLIC, false}});
    const QString registered = documentFile(project(), received).path;
    Placement bySender = placementOf(received);
    bySender.owner = "JSMITH";
    const QString edited = getDocumentLocation(project(), bySender) + files::nameOf(registered);
    ASSERT_TRUE(files::makeFolder(files::folderOf(edited)) && files::move(registered, edited));
    writeStructureVersion(project().kalpm(), currentStructure);
    project().closeTables();
    blankFalseLogicals(dataLocation);
    ASSERT_THAT(nullLogicals(dataLocation), testing::Contains("KALRECD.INCOMING 1"));

    Desk& other = secondDesk();
    EXPECT_TRUE(attempt({{"jo", "secret"}}));
    EXPECT_TRUE(files::exists(edited));

    other.app.leaveProject();
    EXPECT_TRUE(attempt({{"jo", "secret"}}));
    EXPECT_FALSE(files::exists(edited));
    EXPECT_TRUE(documentFile(project(), received).exists);
    EXPECT_THAT(nullLogicals(dataLocation), testing::IsEmpty());
    EXPECT_TRUE(project().isUpgradeClosed());
}

TEST_F(LogIn, ReplacesOnlyItsOwnClearPasswordWhileAnotherUserIsIn)
{
    addUser("JO", {{kalusr::PASSWORD, "OLDSECRET"}});
    addUser("SUE", {{kalusr::PASSWORD, "SUEPASS"}});
    Desk& other = secondDesk();
    EXPECT_TRUE(attempt({{"jo", "oldsecret"}}));
    EXPECT_TRUE(isPasswordHash(storedPassword()));
    EXPECT_EQ(storedPassword("SUE"), "SUEPASS");

    other.app.leaveProject();
    EXPECT_TRUE(attempt({{"jo", "oldsecret"}}));
    expectNoPasswordInClear();
    EXPECT_TRUE(attempt({{"sue", "suepass"}}));
}

} // namespace
} // namespace corvanelle::test
