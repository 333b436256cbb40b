#include "forms/form.h"
#include "library/errors.h"
#include "library/product.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "shell/banner.h"
#include "shell/shellforms.h"

namespace corvanelle {
namespace {

DatabaseList openList(App& app)
{
    const QString& folder = app.workstation.docLocation;
    if (!files::makeFolder(folder)) {
        app.dialogs.warn(app.workstation.docDefault
                             ? "Unable to use the default location for creating list of Databases.\n"
                               "Try specifying one on the command line e.g. -PS:\\APPS\\CORVANELLE\\"
                             : "Unable to use the location specified as a parameter on the command line\n"
                               "for creating list of Databases.",
                         "Folder : " + folder + " Does not exist.");
        goodbye(app);
    }
    std::optional<DatabaseList> list = DatabaseList::open(folder);
    if (!list) {
        app.dialogs.warn("Unable to Access the list of Databases.\nIt seems to be locked!",
                         "File: " + folder + DatabaseList::baseName + ".dbc is Not Available.");
        goodbye(app);
    }
    return std::move(*list);
}

bool reachFolder(App& app, const Row& entry)
{
    if (files::makeFolder(entry[dtafiles::PATH].trimmed()))
        return true;
    app.dialogs.warn("System Problem - Unable to Access/Create Folder", "Error");
    return false;
}

class PickData : public Form {
public:
    PickData(App& app, DatabaseList& list, const Row& start) : Form(app, "PICKDATA", "Pick Database"), list_(list)
    {
        addBanner(*this);
        addLabel("Databases Available from This Workstation");
        grid_ = addGrid("Databases");
        grid_->addColumn("Description", dtafiles::DESC);
        grid_->setRows(list.rows());
        grid_->setCurrent(start);
        grid_->onCurrentChanged([this] { showCurrent(); });
        grid_->onActivated([this] { select(); });

        description_ = addCode("Description", QString(), dtafiles::DESC.width);
        description_->setSelectOnEntry();
        path_ = addPath("Data Path", {}, dtafiles::PATH.width);
        path_->setCapitals();
        path_->setSelectOnEntry();
        picker_ = path_->addFolderPicker();

        addButtons();
        setMode(Mode::Browsing);
    }

    Row chosen() const { return grid_->current(); }

private:
    enum class Mode { Browsing, Editing };

    void addButtons()
    {
        browsing_ = {addButton("&Add", [this] { addEntry(); })->withIcon("add"),
                     addButton("&Edit", [this] { edit(); })->withIcon("edit"),
                     addButton("&Find", [this] { findEntry(); })->withIcon("search"),
                     addButton("&Delete", [this] { deleteEntry(); })->withIcon("delete")};
        Panel& editing = addRow(" ");
        editing.addStretch();
        save_ = editing.addButton("Sa&ve", [this] { save(); })->withIcon("save");
        abandon_ = editing.addButton("Abandon &Changes", [this] { abandon(); });
        select_ = addMainButton("&Select Database", [this] { select(); });
        addCloseButton({}, [this] {
            if (app().dialogs.ask("Exit " + systemName, "Leave Now"))
                cancel();
        });
    }

    void setMode(Mode mode)
    {
        const bool editing = mode == Mode::Editing;
        for (Button* button : browsing_)
            button->setEnabled(!editing);
        for (Button* button : {save_, abandon_, picker_})
            button->setVisible(editing);
        grid_->setEnabled(!editing);
        description_->setEnabled(editing);
        path_->setEnabled(editing);
        select_->setEnabled(!editing && !path_->isEmpty());
        (editing ? save_ : select_)->setDefault(true);
        (editing ? description_->widget() : grid_)->setFocus(Qt::TabFocusReason);
    }

    void showCurrent()
    {
        description_->setValue(grid_->current()[dtafiles::DESC]);
        path_->setValue(grid_->current()[dtafiles::PATH]);
        select_->setEnabled(!path_->isEmpty());
    }

    void select()
    {
        if (reachFolder(app(), chosen()))
            finish();
    }

    void addEntry()
    {
        const Row added = app().workstation.ini.basePath.isEmpty() ? Row() : showNewProj(app(), list_);
        grid_->refresh();
        grid_->setFocus();
        if (added)
            grid_->setCurrent(added);
        if (added[dtafiles::DESC] == newDatabaseRow)
            edit();
    }

    void edit()
    {
        if (grid_->current())
            setMode(Mode::Editing);
    }

    void findEntry()
    {
        if (const Row found = showFindData(app(), list_.rows(), grid_->current()))
            grid_->setCurrent(found);
        grid_->setFocus();
    }

    void deleteEntry()
    {
        if (grid_->current() && app().dialogs.ask("Are You Sure", "Delete DataLocation")) {
            list_.table().remove(grid_->current());
            grid_->refresh();
        }
        grid_->setFocus();
    }

    void save()
    {
        const QString description = description_->value();
        const QString path = files::asFolder(path_->value());
        if (description.startsWith(newDatabaseRow))
            return refuse("You must change the description to something more meaningful!", "Error", description_);
        if (path.startsWith("A:", Qt::CaseInsensitive) || path.startsWith("B:", Qt::CaseInsensitive)) {
            return refuse(systemName + " will not allow a Database to be created on either an A: or B: drive\n\n"
                                       "This is because it will be too slow, and very limited in size\n\n"
                                       "Select another location and retry",
                          "Problem", path_);
        }
        const Row stored = grid_->current();
        if (description != stored[dtafiles::DESC] && list_.table().find(DTAFILES, description))
            return refuse("Sorry a Database with this description Already Exists", "Error", description_);

        const Row saved = list_.table().update(stored, {{dtafiles::DESC, description}, {dtafiles::PATH, path}});
        grid_->setRows(list_.rows(), saved);
        setMode(Mode::Browsing);
        select_->setEnabled(true);
    }

    void abandon()
    {
        if (description_->value().startsWith(newDatabaseRow))
            return refuse("You must change the project description to something more meaningful.", "Error",
                          description_);
        showCurrent();
        setMode(Mode::Browsing);
    }

    DatabaseList& list_;
    Grid* grid_;
    TextBox* description_;
    PathBox* path_;
    std::vector<Button*> browsing_;
    Button* picker_;
    Button* save_ = nullptr;
    Button* abandon_ = nullptr;
    Button* select_ = nullptr;
};

} // namespace

Row showPickData(App& app, const QString& autoProject)
{
    DatabaseList list = openList(app);
    Row start = autoProject.isEmpty() ? list.findDescription(app.workstation.ini.lastProject)
                                      : list.findPath(autoProject, Qt::CaseSensitive);
    if (!autoProject.isEmpty() && start && reachFolder(app, start))
        return start;
    PickData form(app, list, start);
    return form.run() ? form.chosen() : Row();
}

} // namespace corvanelle
