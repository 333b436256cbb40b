#include "shell/shell.h"

#include "forms/editmenu.h"
#include "forms/form.h"
#include "library/errors.h"
#include "library/fileutils.h"
#include "library/inifile.h"
#include "library/programfiles.h"
#include "library/texts.h"
#include "maintenance/handover.h"
#include "maintenance/maintenancelock.h"
#include "maintenance/restoreswap.h"
#include "maintenance/structureforms.h"
#include "platform/files/files.h"
#include "shell/shellforms.h"
#include "shell/startup.h"
#include "shell/switches.h"

#include <QCloseEvent>
#include <QMainWindow>

namespace corvanelle {
namespace {

// The backdrop of all forms. Closing it ends the program without a question.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(App& app) : app_(app)
    {
        setWindowTitle(systemName);
        setBackgroundRole(QPalette::Mid);
    }

private:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        app_.ending = true;
        if (Form* form = Form::front())
            form->guarded([] {});
    }

    App& app_;
};

class Shell {
public:
    Shell(App& app, Alerts& alerts) : app_(app), workstation_(app.workstation), alerts_(alerts), window_(app) {}

    void run(const Switches& switches)
    {
        startUp(switches);
        QString autoProject = switches.autoProject.value_or(QString());
        while (getDataLocation(std::exchange(autoProject, {}))) {
            try {
                if (enterDatabase() && logIn())
                    work();
            } catch (const Error& error) {
                // A share that fails or is away sends the user back to the list of databases, and no further.
                if (!error.isShareFailure())
                    throw;
                usual(app_, error);
            }
            app_.leaveProject();
        }
    }

private:
    void startUp(const Switches& switches)
    {
        workstation_.docLocation = switches.docLocation.value_or(workstation_.docLocation);
        workstation_.docDefault = !switches.docLocation;
        workstation_.fixDays = switches.fixDays;
        if (!switches.autoProject)
            showSplash(app_);
        addEditMenu(window_.menuBar());
        window_.showMaximized();

        // Before anything is changed that a running copy depends on.
        takeInstanceLock();
        const bool followsUpdate = takeHandOver(workstation_);
        emptyTempFolder(workstation_);
        adoptOldIniFile(workstation_);
        readIniFile(app_);
        writeBuiltInFiles(workstation_);

        // An update that has just failed would be tried again without end.
        if (followsUpdate)
            return;
        if (const WaitingProgram waiting = newerProgramWaits(workstation_); waiting.isNewer) {
            handOverToUpdater(app_);
            goodbye(app_);
        } else if (!waiting.refusal.isEmpty()) {
            app_.dialogs.warn(waiting.refusal, "Update Not Installed");
        }
    }

    void takeInstanceLock()
    {
        instanceLock_ = files::hold(workstation_.whereAmI + instanceLockName, files::Sharing::Exclusive);
        if (!instanceLock_) {
            sayNoAccess("It is Probably Already Loaded\n\nLook on Your Taskbar");
            goodbye(app_);
        }
    }

    bool getDataLocation(const QString& autoProject)
    {
        const Row chosen = showPickData(app_, autoProject);
        if (!chosen)
            return false;
        Project& project = app_.enterProject(chosen[dtafiles::PATH]);
        project.settings.title = chosen[dtafiles::DESC];
        workstation_.ini.lastLocation = project.dataLocation();
        workstation_.ini.lastProject = padded(chosen, dtafiles::DESC);
        updateIniFile(app_);
        return true;
    }

    bool enterDatabase()
    {
        const QString folder = app_.project().dataLocation();
        if (!finishInterruptedRestore(folder))
            return turnAway();
        if (!MaintenanceLock::clearAbandoned(folder)) {
            app_.dialogs.show({"System Is Locked - Try Later", folder + MaintenanceLock::fileName + " exists",
                               Message::Icon::None, Message::Buttons::OkCancel});
            goodbye(app_);
        }
        if (!isDatabase(folder) && showDataMake(app_, folder))
            showMakeTabl(app_, MakeTables::AtOnce);
        if (!isDatabase(folder))
            return false;
        if (!app_.project().enter())
            return turnAway();
        workstation_.ini.basePath = myPathAbove(folder);
        return hasControlFile(kalusr::table, "User") && hasControlFile(kalpj::table, "Project");
    }

    bool hasControlFile(const TableSpec& table, const QString& kind)
    {
        if (app_.project().has(table))
            return true;
        app_.dialogs.warn("Unable to Access " + kind + " Control File", "Problem");
        return false;
    }

    bool logIn()
    {
        // Not even the log-in may write to a newer database.
        if (app_.project().isNewerThanProgram())
            app_.project().setViewOnly();
        app_.user = showSecurity(app_, std::exchange(workstation_.ini.userName, {})).value_or(User());
        workstation_.ini.userName = app_.user.code;
        return !app_.user.code.isEmpty();
    }

    void work()
    {
        updateIniFile(app_);
        updateStru(app_);
        files::erase(workstation_.whereAmI + "PKZIP25.EXE"); // left by earlier versions
        makeWorkFolders(workstation_, app_.project().dataLocation());
        showMenuMain(app_, alerts_);
    }

    bool turnAway()
    {
        sayNoAccess("It has been closed by an administrator\n\nPlease Try Later.");
        return false;
    }

    void sayNoAccess(const QString& reason)
    {
        app_.dialogs.tell("Unable to Access " + systemName + '\n' + reason, "Error");
    }

    App& app_;
    Workstation& workstation_;
    Alerts& alerts_;
    MainWindow window_;
    std::optional<files::File> instanceLock_;
};

} // namespace

bool runShell(App& app, Alerts& alerts, const QStringList& arguments)
{
    Shell shell(app, alerts);
    bool sound = true;
    try {
        shell.run(parseSwitches(arguments));
    } catch (const ProgramEnd&) {
        // The usual way out.
    } catch (const std::exception& failure) {
        usual(app, failure);
        sound = false;
    }
    app.ending = true;
    app.leaveProject();
    return sound;
}

} // namespace corvanelle
