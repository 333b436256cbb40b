/*
 * Sets up the application and the services that the shell works with, runs the shell on the
 * command-line arguments, and turns its answer into the exit code.
 */
#include "forms/look.h"
#include "forms/windowdialogs.h"
#include "platform/desktop/systemdesktop.h"
#include "platform/files/paths.h"
#include "platform/wordprocessor/writer.h"
#include "shell/desktopalerts.h"
#include "shell/shell.h"

#include <QApplication>

// The program file states its release in these bytes: so a workstation tells what an update offers it.
[[gnu::used]] static constexpr char releaseStamp[] = "Corvanelle release 1.09C\n";

int main(int argc, char** argv)
{
    using namespace corvanelle;

    const QApplication application(argc, argv);
    // Forms come and go during a run, so closing the last open window must not end the
    // application.
    QApplication::setQuitOnLastWindowClosed(false);
    look::apply();

    // The order matters: the writer's callback uses the dialogs, the desktop is given the writer,
    // and the app is given them all.
    WindowDialogs dialogs;
    Writer writer({.whileWaiting = [&dialogs] { dialogs.keepGoing(); }});
    SystemDesktop desktop(writer);
    const Clock clock;
    DesktopAlerts alerts;

    App app(dialogs, desktop, writer, clock);
    app.workstation.whereAmI = files::folderOf(files::programFile());
    return runShell(app, alerts, QApplication::arguments().mid(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
