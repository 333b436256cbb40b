/*
 * Readies a workstation and its user, then enters the project. The app works through the desk's
 * own members, which are declared ahead of it and so outlive it.
 */
#include "frame/desk.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace corvanelle::bench {

Desk::Desk(const QString& dataLocation, Desktop* desktop)
    : app(*this, desktop ? *desktop : this->desktop, writer, clock)
{
    app.workstation.whereAmI = files::folderOf(files::programFile());
    files::makeFolder(app.workstation.docLocation);
    files::makePrivateFolder(app.workstation.tempDir);
    app.user = {.code = "U01", .superUser = true};
    enter(dataLocation);
}

void Desk::reenter()
{
    // Taken before leaving, while the app still has a project to ask.
    const QString dataLocation = app.project().dataLocation();
    app.leaveProject();
    enter(dataLocation);
}

void Desk::enter(const QString& dataLocation)
{
    app.enterProject(dataLocation).settings = {.number = "BENCH", .title = "GENERATED PROJECT", .recvMail = true};
}

Answer Desk::show(const Message& message)
{
    // A box with only an OK button throws even while answers are waiting, and uses none up.
    if (message.buttons == Message::Buttons::Ok || answers.empty())
        throw std::runtime_error(message.text.toStdString());
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace corvanelle::bench
