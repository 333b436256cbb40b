#include "library/inifile.h"
#include "library/product.h"
#include "maintenance/browse.h"
#include "maintenance/maintenanceforms.h"
#include "platform/files/paths.h"

namespace corvanelle {
namespace {

// What the three forms share: Save stores the value shown in one line of the INI file, and Clear empties it.
class Location : public Form {
protected:
    Location(App& app, const QString& name, const QString& caption, const QString& heading, QString& setting)
        : Form(app, name, caption)
    {
        addHeading(heading);
        addButton("C&lear", [this] { clear(); });
        addMainButton("&Save", [this, &setting] {
            setting = shown();
            updateIniFile(this->app());
            finish();
        });
        addCloseButton();
    }

    virtual QString shown() const = 0;
    virtual void clear() = 0;
};

class FolderLocation : public Location {
public:
    FolderLocation(App& app, const QString& name, const QString& caption, QString& setting)
        : Location(app, name, caption, caption, setting), folder_(addShownPath(*this, caption, setting))
    {
        folder_->addPicker("browse", "Browse", [this, &app] {
            if (const auto picked = app.dialogs.pickFolder({}, shown()))
                folder_->setValue(files::asFolder(*picked));
        });
    }

private:
    QString shown() const override { return folder_->value(); }
    void clear() override { folder_->setValue({}); }

    PathBox* folder_;
};

class WordLoc : public Location {
public:
    explicit WordLoc(App& app)
        : Location(app, "WORDLOC", "Location of MS Word Program", "Location of Word Program",
                   app.workstation.ini.oleSetting),
          program_(*this, app.workstation.ini.oleSetting, {"EXE"})
    {
        addNote("In order to generate template files or Word versions of documents, " + systemName +
                " needs to be able to control Word using a technique called OLE Automation.\n\n"
                "IN SOME CASES THIS DOES NOT WORK PROPERLY - BUT CAN BE CORRECTED BY TELLING " +
                systemName +
                " where the Word executable file is.\n\n"
                "IN GENERAL, YOU WILL FIND IT ON ONE OF YOUR LOCAL DRIVES, PROBABLY THE C: DRIVE.\n\n"
                "TO TELL " +
                systemName +
                " where to look, click on the button with three dots above and navigate to where your copy of "
                "winword.exe is located.\n\n"
                "TRY LOOKING IN C:\\PROGRAM FILES\\MICROSOFT OFFICE\\OFFICE\n\n"
                "On this system the word processor is LibreOffice Writer. Its program is called soffice.");
    }

private:
    QString shown() const override { return program_.folder() + program_.fileName(); }
    void clear() override { program_.show({}); }

    ProgramBoxes program_;
};

} // namespace

void showLocIncoming(App& app)
{
    FolderLocation(app, "LOCINCOMING", "Default Location for Attachments", app.workstation.ini.incoming).run();
}

void showWordLoc(App& app)
{
    WordLoc(app).run();
}

void showCheckUpdateLocation(App& app)
{
    QString& setting = app.workstation.ini.updateLocation;
    FolderLocation(app, "CHECKUPDATELOCATION", "Location to Check for System Updates", setting).run();
}

} // namespace corvanelle
