/*
 * Offers the utilities as buttons on tabbed pages and controls which of them the user can press.
 * Each utility button comes from offer, which ties a function taking the App to an audience. The
 * rights are applied once the pages are complete, whenever the window is activated, and after each
 * utility, since a utility may change the settings that the buttons depend on.
 */
#include "forms/calendar.h"
#include "forms/form.h"
#include "library/inifile.h"
#include "library/printer.h"
#include "maintenance/maintenanceforms.h"
#include "maintenance/structureforms.h"
#include "reference/categories.h"
#include "reference/departments.h"
#include "reference/doctypes.h"
#include "reference/users.h"
#include "reference/wordforms.h"
#include "search/searchforms.h"
#include "settings/audience.h"
#include "settings/editproj.h"
#include "settings/projectrecord.h"
#include "settings/reload.h"
#include "settings/settingsforms.h"

namespace corvanelle {
namespace {

// Reloads even when the editor was closed without saving, because a changed logo has been stored
// by then.
void changeProjectDetails(App& app)
{
    showEditProj(app);
    reloadProject(app);
}

void editHolidays(App& app)
{
    pickDate(app);
}

// Supplies the second argument, so that the call fits the functions that offer takes, which have
// the App as their only parameter.
void packAndReindex(App& app)
{
    showMakeTabl(app, MakeTables::OnRequest);
}

void selectPrinter(App& app)
{
    if (app.dialogs.ask("Do you want to select the 'Windows DEFAULT' Printer", "Select Default"))
        setDefaultPrinter(app);
    else
        setPrinter(app);
}

void saveSettings(App& app)
{
    // The order matters: nothing is saved unless the question is answered with yes, and the
    // confirmation appears only when saveAsDefaults reports success.
    if (app.dialogs.ask("Save current Database settings as defaults for new Databases", "Are You Sure") &&
        saveAsDefaults(app))
        app.dialogs.warn("Saved Database Settings", "Ok");
}

class OthUtils : public Form {
public:
    OthUtils(App& app, const std::function<void()>& announceAnew)
        : Form(app, "OTHUTILS", "Other Utilities"), announceAnew_(announceAnew)
    {
        Pages* pages = addPages();
        addSettings(pages->addPage("&Advanced Settings / Utilities").addRow());
        addTransfers(pages->addPage("&Import / Export Back-Up && Restore").addRow());

        Panel& updates = pages->addPage("System Updates").addGroup("New Versions");
        offer(updates, "Location to Check for &Updates (locally)", "folder", showCheckUpdateLocation);
        offer(updates, "Check On-line for Updates", "refresh", showOnlineUpdate);

        addCloseButton();
        // Has to wait until the pages are filled, as it goes through the offered buttons and uses
        // the three pointers that addSettings sets.
        applyRights();
        onActivated([this] { applyRights(); });
    }

private:
    void addSettings(Panel& page)
    {
        Panel& database = page.addGroup("Database");
        offer(database, "Change Project Details", "database", changeProjectDetails, Audience::Administrators);
        offer(database, "&Change Database No.", "edit", showChanProj, Audience::SuperUsers);
        offer(database, "Ca&lendar", "calendar", editHolidays);
        offer(database, "Check for 'Missing' Documents", "missing", showMissingDocs);
        offer(database, "Pack and Reinde&x", "tools", packAndReindex);

        Panel& lists = page.addGroup("Lists");
        offer(lists, "Users", "users", showUsers, Audience::SuperUsers);
        offer(lists, "Departments", "company", showDepartments, Audience::SuperUsers);
        offer(lists, "Document Categories", "folder", showCategories, Audience::Administrators);
        offer(lists, "Outgoing Document Types", "outgoing", showDocTypes, Audience::EventUsersAndAdministrators);
        // Kept because its visibility depends on a project setting as well as its audience.
        incomingTypes_ = offer(lists, "Incoming Document Types", "incoming", showIDocTypes, Audience::Administrators);
        offer(lists, "Keywords", "search", showKeywords, Audience::SuperUsers);
        interests_ = offer(lists, "Interests", "event", showInterests, Audience::EventUsers);

        Panel& personal = page.addGroup("Personal");
        offer(personal, "Select &Printer", "print", selectPrinter);
        offer(personal, "Change Password", "key", showPassword);
        // Has no caption yet; applyRights gives it one that fits the current state.
        sound_ = offer(personal, {}, "sound", [this](App&) { toggleSound(); });
    }

    void addTransfers(Panel& page)
    {
        Panel& data = page.addGroup("Data");
        offer(data, "&Back-Up Data", "save", showBackup);
        offer(data, "&Restore Data", "back", showRestore);
        offer(data, "I&mport Data", "incoming", showImportData, Audience::SuperUsers);
        offer(data, "&Save Settings as Defaults for New Projects", "copy", saveSettings);

        Panel& locations = page.addGroup("Locations");
        offer(locations, "&Default Location for Attachments", "attachment", showLocIncoming);
        offer(locations, "Location of &Word program", "letter", showWordLoc);
        offer(locations, "Location of &Zip program", "folder", showZipLoc);
    }

    // The utility is moved into the click handler, which lives on with the button. The rights are
    // applied again when the utility returns, so a new caption or a changed right shows at once.
    Button* offer(Panel& panel, const QString& caption, const QString& icon, std::function<void(App&)> utility,
                  Audience audience = Audience::Everybody)
    {
        Button* button = panel.addButton(caption, [this, utility = std::move(utility)] {
            utility(app());
            applyRights();
        });
        audiences_.emplace_back(button, audience);
        return button->withIcon(icon);
    }

    // Disabling follows the audience, while hiding is a separate step for three buttons. With
    // incoming mail recorded, a user who has the events right but is no superuser sees Incoming
    // Document Types disabled, and can use both Interests and Outgoing Document Types.
    void applyRights()
    {
        for (const auto& [button, audience] : audiences_)
            button->setEnabled(belongsTo(app(), audience));
        interests_->setVisible(belongsTo(app(), Audience::EventUsers));
        incomingTypes_->setVisible(project().settings.recvMail);
        sound_->setVisible(project().settings.recvMail);
        // The caption names what a click will do, so it says OFF while the sound is on.
        sound_->setCaption(app().workstation.ini.playNotify ? "Turn Notification Sound OFF"
                                                            : "Turn Notification Sound ON");
    }

    void toggleSound()
    {
        // A reference, so the flip changes the workstation's own setting before updateIniFile is
        // called. The caption follows afterwards, through the click handler made in offer.
        bool& playNotify = app().workstation.ini.playNotify;
        playNotify = !playNotify;
        updateIniFile(app());
        // Only switching the sound on calls the caller's function; switching it off is silent
        // here.
        if (playNotify)
            announceAnew_();
    }

    // A reference, so the caller's function must outlive the form. In showOthUtils it does, as the
    // form is a temporary that ends with the statement running it.
    const std::function<void()>& announceAnew_;
    std::vector<std::pair<Button*, Audience>> audiences_;
    Button* incomingTypes_ = nullptr;
    Button* interests_ = nullptr;
    Button* sound_ = nullptr;
};

} // namespace

void showOthUtils(App& app, const std::function<void()>& announceAnew)
{
    OthUtils(app, announceAnew).run();
}

} // namespace corvanelle
