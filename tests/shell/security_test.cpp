#include "database/creation.h"
#include "database/password.h"
#include "platform/files/files.h"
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
        });
    }

    QString storedPassword() { return project().kalusr().find(KALUSR, "JO")[kalusr::PASSWORD]; }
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
    EXPECT_TRUE(isPasswordHash(storedPassword()));
    EXPECT_TRUE(corvanelle::logIn(project(), "JO", "OLDSECRET"));
    for (const QString& name : files::list(dataLocation))
        EXPECT_FALSE(files::read(dataLocation + name).contains("OLDSECRET")) << name.toStdString();
}

} // namespace
} // namespace corvanelle::test
