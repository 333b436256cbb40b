/*
 * Gives a database a new number and, if the user agrees, a folder name to match. The number is
 * changed in the tables while the project is still open; the project is then left, so that its
 * folder can be moved and the workstation's list of databases corrected. Once the tables have been
 * changed the program always goes on to its end, whether or not the folder was renamed, because
 * the user has to load the database afresh.
 */
#include "forms/form.h"
#include "library/errors.h"
#include "library/product.h"
#include "library/texts.h"
#include "maintenance/maintenancelock.h"
#include "maintenance/renumber.h"
#include "maintenance/structureforms.h"
#include "platform/files/files.h"

namespace corvanelle {
namespace {

const QString notRenamed = "Unable to change Data Location.\n\nIf you need to do this you will have to do it manually.";

class ChanProj : public Form {
public:
    explicit ChanProj(App& app)
        : Form(app, "CHANPROJ", "Change Database Number"),
          oldNumber_(project().settings.number),
          dataLocation_(project().dataLocation())
    {
        addHeading("Change Database Number");
        number_ = addCode("New Database Number", oldNumber_, kalpj::PROJECTNO.width);
        number_->setSelectOnEntry();
        // Shows the user the number as it will be stored: "P 1/A" turns into "P_1_A" on leaving
        // the box.
        number_->onLeft([this] { number_->setValue(cleanProjectNumber(number_->value())); });
        addPath("Path To Data", dataLocation_)->setReadOnly(true);
        status_ = addStatusLine();
        addMainButton("Change Database Number", [this] { change(); });
        addCloseButton();
    }

private:
    void change()
    {
        // Cleaned again, so that the tests and the stored number do not depend on the box having
        // been left.
        const QString number = cleanProjectNumber(number_->value());
        if (number.isEmpty())
            return refuse("Database Must Be Entered", "Error", number_);
        if (number == oldNumber_)
            return refuse("Current and New Project Numbers are the same!", "Error", number_);
        if (!isDatabase(dataLocation_))
            return refuse(systemName + " Database Does Not Exist", "Error");
        if (!app().dialogs.ask("Change Database Number", "Are You Sure"))
            return;

        status_->say("Changing Database Number...");
        const QStringList failures = renumberTables(
            project(), number, [this](const QString& table) { status_->say("Changing Database Number:" + table); });
        // This must follow renumberTables, which needs the project, and precede offerRename, since
        // Windows does not move a folder while files in it are open.
        app().leaveProject();
        if (!failures.isEmpty())
            app().dialogs.warn("The number could not be changed in every table:\n\n" + failures.join('\n'), "Problem");
        // There may be no new folder to propose, and then the data stays where it is without a
        // question.
        if (const auto folder = renumberedFolder(dataLocation_, oldNumber_, number))
            offerRename(*folder);
        status_->say("Database Number Change Completed");
        app().dialogs.tell(mustReload, "Quit");
        goodbye(app());
    }

    void offerRename(const QString& folder)
    {
        Dialogs& dialogs = app().dialogs;
        const QString question = QString("Attempt to Change Data Location:\nFrom:%1\nTo:%2").arg(dataLocation_, folder);
        if (!dialogs.ask(question, "Change Data Location"))
            return;
        // Each step rests on the one before. The list is changed only once the folder has moved
        // and a database is found in it, so it is not pointed at a place without data. If only the
        // list fails, the data stays in the new folder and the message names it.
        if (!files::move(dataLocation_, folder)) {
            dialogs.warn(notRenamed, "System Problem");
        } else if (!isDatabase(folder)) {
            dialogs.warn(notRenamed, "Problem");
        } else if (relistFolder(app().workstation.docLocation, dataLocation_, folder)) {
            dialogs.warn(QString("Data Location Changed on this workstation for %1 only.\n"
                                 "You must check other workstations manually.")
                             .arg(systemName),
                         "Changed");
        } else {
            dialogs.warn(QString("The data is now in %1, but the list of Databases could not be changed.\n"
                                 "You must change the Data Path manually, on this and on other workstations.")
                             .arg(folder),
                         "Problem");
        }
    }

    // The old number and folder are copied when the form is made, because they are still needed
    // after change has left the project.
    QString oldNumber_;
    QString dataLocation_;
    TextBox* number_;
    StatusLine* status_;
};

} // namespace

void showChanProj(App& app)
{
    ChanProj(app).run();
}

} // namespace corvanelle
