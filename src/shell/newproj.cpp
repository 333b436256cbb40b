#include "forms/form.h"
#include "library/texts.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "shell/databasescan.h"
#include "shell/shellforms.h"

#include <QTimer>

namespace corvanelle {
namespace {

enum Way { SpecifyHere, SpecifyOnList, Scan };

struct WayTexts {
    const char* caption;
    const char* explanation;
    const char* action;
};

constexpr std::array<WayTexts, 3> ways = {{
    {"1. Specify Details Below (normally for Completely New Databases)",
     "Use this option to create new databases in new folders based on the current base folder and the database "
     "number - which you can enter below.\n"
     "If you are trying to access an existing database from this workstation select option 2.",
     "Ok Create Me a New Database"},
    {"2. Specify Details On Database List (normally for Existing Databases)",
     "Use this option to gain access to existing databases from this workstation - you will be taken back to the "
     "list of databases and will have to complete the path and description manually.",
     "Take Me Back and Let Me Look for The Database"},
    {"3. Add All Databases below specified Data Path",
     "Use this option to get Corvanelle to look for, and add, any projects\n"
     "that are below the data path you specify. Useful if you have\n"
     "lost your list of databases or wish to bring it up to date\n"
     "(perhaps when other network users have created databases).",
     "Start looking for Databases"},
}};

class NewProj : public Form {
public:
    NewProj(App& app, DatabaseList& list)
        : Form(app, "NEWPROJ", "New Database"), list_(list), basePath_(files::asFolder(app.workstation.ini.basePath))
    {
        addHeading("Add New Database");
        way_ = addOptions({}, {ways[0].caption, ways[1].caption, ways[2].caption}, SpecifyHere, Flow::Down);
        way_->onChanged([this] { showWay(); });
        explanation_ = addNote({});
        explanation_->setAlignment(Qt::AlignTop);
        explanation_->setMinimumHeight(4 * explanation_->fontMetrics().lineSpacing());

        number_ = addCode("Database Number or Abbreviation", QString(), kalpj::PROJECTNO.width);
        number_->onLeft([this] { takeNumber(); });
        description_ = addCode("Database Title or Description", newDatabaseRow, dtafiles::DESC.width);
        description_->setSelectOnEntry();
        path_ = addPath("Data Path", basePath_, dtafiles::PATH.width);
        path_->setCapitals();
        path_->addFolderPicker();
        status_ = addStatusLine();

        action_ = addMainButton({}, [this] { act(); });
        addCloseButton();
        showWay();
        number_->setFocus();
    }

    const Row& added() const { return added_; }

private:
    QString numberedPath() const { return files::asFolder(basePath_ + number_->value()); }

    void showWay()
    {
        const int way = way_->value();
        explanation_->setText(ways.at(way).explanation);
        action_->setCaption(ways.at(way).action, Button::Emphasis::Bold);
        number_->setEnabled(way == SpecifyHere);
        description_->setEnabled(way == SpecifyHere);
        path_->setEnabled(way == Scan);
        path_->setValue(way == SpecifyHere ? numberedPath() : basePath_);
    }

    void takeNumber()
    {
        if (description_->value() == newDatabaseRow && !number_->isEmpty()) {
            description_->setValue(number_->value() + ' ');
            // The focus is still on its way, and its arrival selects the whole text.
            QTimer::singleShot(0, description_, [this] {
                description_->setFocus();
                description_->end(false);
            });
        }
        number_->setValue(dosFile(number_->value()).trimmed());
        path_->setValue(numberedPath());
    }

    void act()
    {
        switch (way_->value()) {
        case SpecifyHere: return addEntry();
        case SpecifyOnList: return addBlankEntry();
        default: return scan();
        }
    }

    void addEntry()
    {
        if (number_->isEmpty())
            return refuse("You Must Specify a Unique Database Abbreviation", "Error", number_);
        if (list_.findDescription(description_->value()))
            return refuse("A Database with this Description Already Exists", "Error", description_);
        if (list_.findPath(numberedPath(), Qt::CaseInsensitive))
            return refuse("An Entry For This Database Already Exists", "Error", number_);
        added_ = list_.add(description_->value(), numberedPath());
        finish();
    }

    void addBlankEntry()
    {
        added_ = list_.table().find(DTAFILES, newDatabaseRow);
        if (!added_)
            added_ = list_.add(newDatabaseRow, {});
        finish();
    }

    void scan()
    {
        status_->say("Checking Base Data Path...");
        const QString folder = files::asFolder(path_->value());
        if (!files::folderExists(folder))
            return refuse("Sorry the path you have specified is NOT valid", "Problem", path_);
        const QStringList entries = possibleDatabases(folder);
        if (entries.isEmpty())
            return refuse("Sorry - No Database Folders Found in specified location", "No Data", path_);

        status_->say(QString("Found %1 Possibilities...").arg(entries.size(), 10));
        const ScanCounts counts =
            addDatabases(list_, folder, entries, [this](const QString& title) { status_->say("Adding " + title); });
        app().dialogs.warn(QString("Located :%1 'Real' Possibilities.\n"
                                   "Added :%2 Database(s) to the list.\n"
                                   "%3 Database(s) were found, but already existed in the list.\n"
                                   "%4 Folder(s) without any data to add.")
                               .arg(entries.size())
                               .arg(counts.added)
                               .arg(counts.listed)
                               .arg(entries.size() - counts.added - counts.listed),
                           "Done");
        finish();
    }

    DatabaseList& list_;
    QString basePath_;
    Row added_;
    OptionBox* way_;
    QLabel* explanation_;
    TextBox* number_;
    TextBox* description_;
    PathBox* path_;
    StatusLine* status_;
    Button* action_;
};

} // namespace

Row showNewProj(App& app, DatabaseList& list)
{
    NewProj form(app, list);
    form.run();
    return form.added();
}

} // namespace corvanelle
