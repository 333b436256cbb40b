#include "forms/form.h"
#include "library/errors.h"
#include "library/product.h"
#include "maintenance/maintenancelock.h"
#include "maintenance/structureforms.h"
#include "maintenance/tablerun.h"

namespace corvanelle {
namespace {

constexpr int statusLength = 28;

class MakeTabl : public Form {
public:
    MakeTabl(App& app, MakeTables when) : Form(app, "MAKETABL", "Make Tables"), when_(when)
    {
        addHeading("Make/Index Tables");
        message_ = addStatusLine("Database in: " + project().dataLocation());
        for (const TableSpec* spec : allTables) {
            if (spec->since == firstStructure)
                statuses_[spec] = addDisplay(spec->longName, {}, statusLength);
        }
        statuses_[nullptr] = addDisplay("Others", {}, statusLength);
        doIt_ = addMainButton("Do It!", [this] { finished_ ? finish() : doIt(); });
        quit_ = addCloseButton();
        doIt_->setFocus();

        if (when == MakeTables::AtOnce) {
            doIt_->hide();
            quit_->hide();
            onOpened([this] { doIt(); });
        }
    }

private:
    void doIt()
    {
        const std::optional<TablesMade> made = runLocked();
        if (!made) {
            quit_->show();
            return;
        }
        report(*made);
        if (when_ == MakeTables::OnRequest) {
            app().dialogs.tell(mustReload, "Quit");
            goodbye(app());
        }
        finished_ = true;
        doIt_->setCaption("Continue", Button::Emphasis::Bold);
        doIt_->show();
        doIt_->setFocus();
    }

    std::optional<TablesMade> runLocked()
    {
        std::optional<TablesMade> made;
        runAlone(app(), LockPresent::Refuse, [&] {
            made = makeTables(project(), defaultsFolder(app().workstation), progress());
            return made.has_value();
        });
        return made;
    }

    TableProgress progress()
    {
        return {.message = [this](const QString& text) { message_->say(text); },
                .status =
                    [this](const TableSpec* spec, const QString& text) {
                        statuses_.at(spec)->setValue(text);
                        app().dialogs.keepGoing();
                    }};
    }

    void report(const TablesMade& made)
    {
        if (!made.notPacked.isEmpty())
            app().dialogs.warn("Not every table could be packed:\n\n" + made.notPacked.join('\n'), "Problem");
        if (!made.adminPassword.isEmpty()) {
            app().dialogs.show({.text = "Log in with the User I.D. ADMIN and the password below.\n\n"
                                        "Write it down now: it is shown only this once.",
                                .caption = "First Password",
                                .icon = Message::Icon::Information,
                                .copyable = made.adminPassword});
        }
    }

    MakeTables when_;
    bool finished_ = false;
    StatusLine* message_;
    std::map<const TableSpec*, TextBox*> statuses_;
    Button* doIt_;
    Button* quit_;
};

} // namespace

bool showDataMake(App& app, const QString& dataLocation)
{
    Form form(app, "DATAMAKE", "Data Location");
    form.addHeading("Create New Database");
    form.addLabel(
        QString("Are You Sure You Want To Create A New %1 Database\nIn Folder: %2").arg(systemName, dataLocation));
    form.addMainButton("&Ok - Create The New Database", [&form] { form.finish(); });
    form.addCancelButton("&No - Do Not Create The New Database\n(take me back to locate one)");
    return form.run();
}

void showDataWarn(App& app, const QString& dataLocation)
{
    Form form(app, "DATAWARN", "Data Location");
    form.addHeading("Cannot Locate Data");
    form.addLabel(systemName + " used to look for its data in the folder below. Now, for some reason,\n"
                               "it is no longer available.");
    form.addStatusLine("THIS IS NOT NORMAL AND MAY WELL MEAN THAT YOU HAVE LOST YOUR NETWORK CONNECTION.");
    form.addLabel("Rather than continuing, which may result in the creation of a new database\n"
                  "you should check with your IT support representative\n"
                  "If you create a new database, you may not be able to use it.");
    form.addPath("Old Data Location", dataLocation)->setReadOnly(true);
    form.addMainButton("&Ok - Select New Location", [&form] { form.finish(); })->setFocus();
    form.addCloseButton("Quit System for Now", [&app] {
        if (app.dialogs.ask("Quit System", "Exit Now"))
            goodbye(app);
    });
    form.run();
}

void showMakeTabl(App& app, MakeTables when)
{
    MakeTabl(app, when).run();
}

} // namespace corvanelle
