#include "forms/form.h"
#include "library/errors.h"
#include "library/interaction.h"
#include "shell/banner.h"
#include "shell/login.h"
#include "shell/shellforms.h"

namespace corvanelle {

using namespace std::chrono_literals;

std::optional<User> showSecurity(App& app, const QString& proposedCode)
{
    constexpr int typedPasswordLength = 30;
    const Row record = app.project().kalpj().rows(KALPJ).first();

    Form form(app, "SECURITY", "Security");
    addBanner(form);
    Panel& database = form.addGroup("Log-In To");
    database.addDisplay("Database", record[kalpj::PROJECTNO], kalpj::PROJECTNO.width);
    database.addDisplay("Title", record[kalpj::PROJTITLE], kalpj::PROJTITLE.width);
    TextBox* code = form.addCode("User I.D.", proposedCode, kalusr::NAMEREF.width);
    TextBox* password = form.addText("Password", QString(), typedPasswordLength);
    password->setPassword('#');
    (proposedCode.isEmpty() ? code : password)->setFocus();

    std::optional<User> user;
    int attemptsLeft = 3;
    form.addMainButton("&Enter System", [&] {
        int shown = -1;
        user = logIn(app.project(), code->value(), password->value(), [&](int done, int all) {
            if (std::exchange(shown, done) != done)
                app.dialogs.notify(QString("Securing Passwords... %1 of %2").arg(done).arg(all), 2s);
            app.dialogs.keepGoing();
        });
        clearKybd(app);
        if (user && user->superUser && awaitsLogInAlone(app.project()))
            app.dialogs.tell(upgradeWaits, "Updating Database Structure");
        if (user)
            return form.finish();
        if (--attemptsLeft == 0) {
            app.dialogs.tell("Bye", "Got To Go");
            goodbye(app);
        }
        code->setFocus(Qt::TabFocusReason);
    });
    form.addCloseButton("Return To Database List");
    form.run();
    return user;
}

} // namespace corvanelle
