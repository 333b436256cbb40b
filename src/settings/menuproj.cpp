/*
 * Sees to it that the database has a record before work goes on. If there is one, the project is
 * just reloaded. Otherwise a form proposes a number and a title, creates the record, and then
 * offers selecting or editing in place of saving. Selecting reloads the project and closes the
 * form.
 */
#include "forms/form.h"
#include "library/fileutils.h"
#include "library/texts.h"
#include "platform/base/codepage.h"
#include "settings/editproj.h"
#include "settings/projectrecord.h"
#include "settings/reload.h"
#include "settings/settingsforms.h"

namespace corvanelle {
namespace {

bool hasRecord(const Project& project)
{
    return !projectRecord(project)[kalpj::PROJECTNO].isEmpty();
}

QString proposedNumber(const QString& dataLocation)
{
    // Takes the name of the last folder: chopped drops the closing separator and mid skips the
    // path above. For P:/DATA/NORTH/ with P:/DATA/ above it, 8 characters are skipped and NORTH is
    // left.
    return cleanProjectNumber(codepage::capitals(dataLocation.chopped(1).mid(myPathAbove(dataLocation).size())));
}

class MenuProj : public Form {
public:
    explicit MenuProj(App& app) : Form(app, "MENUPROJ", "Select Database")
    {
        addHeading("Database Selection Menu");
        number_ = addCode("Database", proposedNumber(project().dataLocation()), kalpj::PROJECTNO.width);
        number_->onLeft([this] { number_->enter(cleanProjectNumber(number_->value())); });
        title_ = addCode("Title", codepage::capitals(project().settings.title), kalpj::PROJTITLE.width);
        status_ = addStatusLine("Complete Project No. & Title - Then Click on 'Save Project Details' to Save.");

        edit_ = addButton("&Edit Database Details", [this] { editDetails(); })->withIcon("edit");
        select_ = addMainButton("Select &Database", [this] { selectDatabase(); });
        save_ = addMainButton("&Save Database Details", [this] { save(); });
        addCloseButton({}, [this] { quit(); });
        // Both buttons need a record, so they stay hidden until save has created one.
        edit_->hide();
        select_->hide();
    }

private:
    void save()
    {
        if (number_->isEmpty()) {
            refuse("Database Must Be Entered", "Error", number_);
        } else if (!createProjectRecord(app(), number_->value(), title_->value())) {
            refuse("Database Already Exists", "Error", number_);
        } else {
            status_->say("Click 'Select Database' to continue, or 'Edit Database' to set Defaults ");
            offerSelection();
        }
    }

    // Locks the number and title, which are now stored, and makes selecting the default button, as
    // the save button goes away. Users without the right to edit see that button disabled.
    void offerSelection()
    {
        number_->setReadOnly(true);
        title_->setReadOnly(true);
        edit_->setEnabled(app().user.superUser && !project().isViewOnly());
        edit_->show();
        select_->show();
        select_->setDefault(true);
        select_->setFocus();
        save_->hide();
    }

    // The editor only stores its changes, so the title is read again from the record. The
    // selection then follows at once, even if the editor was closed without saving.
    void editDetails()
    {
        showEditProj(app());
        title_->setValue(projectRecord(project())[kalpj::PROJTITLE]);
        status_->say("Click 'Select Project' to continue, or 'Edit Project' to set Defaults ");
        selectDatabase();
    }

    void selectDatabase()
    {
        if (!hasRecord(project())) {
            refuse("Sorry, You Must have a Database to go further", "Select a Database");
            return;
        }
        reloadProject(app());
        finish();
    }

    void quit()
    {
        if (app().dialogs.ask("You May Have Modified The Database Details.\nDo you want to apply them from Now",
                              "Modified Details"))
            loadSettings(app());
        // Reached with either answer; a yes only loads the settings first.
        cancel();
    }

    TextBox* number_;
    TextBox* title_;
    StatusLine* status_;
    Button* edit_;
    Button* select_;
    Button* save_;
};

} // namespace

void showMenuProj(App& app)
{
    if (hasRecord(app.project()))
        reloadProject(app);
    else
        MenuProj(app).run();
}

} // namespace corvanelle
