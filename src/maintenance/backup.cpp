/*
 * Shows the back-up and restore forms, which are one class steered by a Kind that holds the texts
 * and the function to run. The zip program is settled before the form appears. The button runs the
 * chosen function in a console window, and the outcome goes to the status line; a completed
 * restore then ends the program, since the database has been replaced beneath it.
 */
#include "library/errors.h"
#include "library/product.h"
#include "maintenance/backuprules.h"
#include "maintenance/browse.h"
#include "maintenance/consolewindow.h"
#include "maintenance/maintenanceforms.h"
#include "maintenance/ziploc.h"
#include "platform/files/paths.h"

namespace corvanelle {
namespace {

// What tells the back-up form from the restore form.
struct Kind {
    const char* name;
    const char* caption;
    const char* folderLabel;
    const char* subject; // of the status line
    RunOutcome (*run)(App&, const QString&, Console&);
    bool replacesDatabase;
};

constexpr Kind backupKind{.name = "BACKUP",
                          .caption = "Back-Up Data",
                          .folderLabel = "Where to Back-Up to:",
                          .subject = "Back-Up",
                          .run = backUp,
                          .replacesDatabase = false};

constexpr Kind restoreKind{.name = "RESTORE",
                           .caption = "Restore Data",
                           .folderLabel = "Where to Restore From:",
                           .subject = "Restore",
                           .run = restore,
                           .replacesDatabase = true};

class Backup : public Form {
public:
    Backup(App& app, const Kind& kind) : Form(app, kind.name, kind.caption), kind_(kind)
    {
        addDisplay("Project Ref.", project().settings.number, kalpj::PROJECTNO.width);
        addShownPath(*this, "Path To Data", project().dataLocation())->setFocusPolicy(Qt::ClickFocus);
        folder_ = addExportFolder(*this, kind.folderLabel);
        // Only the back-up form searches the documents for this note; the restore form skips the
        // search.
        if (!kind.replacesDatabase && documentsLieOutside(project()))
            addNote("This database keeps documents outside its data folder. They are not included in the back-up.");
        status_ = addStatusLine();
        addMainButton(QString("&") + kind.caption, [this] { start(); });
        addCloseButton();
    }

private:
    void start()
    {
        // The line is cleared first, so a run that is refused or declined does not leave the
        // result of an earlier one standing.
        status_->say({});
        const RunOutcome outcome = runInConsole();
        if (outcome == RunOutcome::NotRun)
            return;

        const bool completed = outcome == RunOutcome::Completed;
        status_->say(kind_.subject + QString(completed ? " Completed" : " Unsuccessful"));
        if (completed && kind_.replacesDatabase) {
            app().dialogs.tell("Sorry - You Now Have To Exit and ReLoad " + systemName + " System", "Quit");
            goodbye(app());
        }
    }

    // The console lives only as long as this call, so its window is gone before start reports the
    // outcome or asks the user to leave.
    RunOutcome runInConsole()
    {
        ConsoleWindow console(app());
        return kind_.run(app(), files::asFolder(folder_->value()), console);
    }

    // Held by reference, which is sound because both kinds are constants that last for the whole
    // run.
    const Kind& kind_;
    PathBox* folder_;
    StatusLine* status_;
};

void show(App& app, const Kind& kind)
{
    if (resolveZipProgram(app, "Can't back-up Without ZAMPA"))
        Backup(app, kind).run();
}

} // namespace

void showBackup(App& app)
{
    show(app, backupKind);
}

void showRestore(App& app)
{
    show(app, restoreKind);
}

} // namespace corvanelle
