/*
 * Shows a form when the database's structure is not the program's, and lets the user upgrade an
 * older one. updateStru works out the state and opens the form, whose constructor offers the
 * button that fits. A finished upgrade swaps that button for Done, and a form that ends without
 * success ends the program.
 */
#include "forms/form.h"
#include "library/errors.h"
#include "library/interaction.h"
#include "library/product.h"
#include "maintenance/maintenancelock.h"
#include "maintenance/structureforms.h"
#include "maintenance/upgrade.h"

namespace corvanelle {
namespace {

class Structur : public Form {
public:
    Structur(App& app, StructureState state)
        : Form(app, "STRUCTUR", "Updating Database Structure"), version_(project().structureVersion())
    {
        message_ = addStatusLine(QString("System Version: %1  Database Version:%2").arg(programVersion, version_));
        addLabel(project().dataLocation());
        log_ = addMemo({}, explanation(state), 12);
        log_->setAccessibleName("Progress");
        log_->setReadOnly(true);
        fillScreen(0.4, 0);

        update_ = addMainButton("Update Structure Now", [this] { upgrade(); });
        done_ = rightButtons().addButton("Done", [this] { finish(); });
        rightButtons().addButton("Exit System", [&app] { goodbye(app); });
        // Has to follow the making of both buttons, since offer goes through the two pointers. An
        // unknown version gets neither, which leaves Exit System.
        offer(state == StructureState::Older ? update_ : state == StructureState::Newer ? done_ : nullptr);
    }

private:
    QString explanation(StructureState state) const
    {
        if (state == StructureState::Newer) {
            return "This copy of the system is out-of-date.\n"
                   "Contact support to get it updated ASAP. \n"
                   "Your User Rights Have been set to View Only.";
        }
        if (state == StructureState::Unknown)
            return QString("%1 cannot upgrade a database of version %2.\nContact support.").arg(systemName, version_);
        return "Database Structure Not up-to-date, Update It Now";
    }

    // At most one of the two buttons is visible and the default. Null hides both and leaves the
    // focus alone.
    void offer(Button* next)
    {
        for (Button* button : {update_, done_}) {
            button->setVisible(button == next);
            button->setDefault(button == next);
        }
        if (next)
            next->setFocus();
    }

    void upgrade()
    {
        runAlone(app(), LockPresent::End, [this] {
            message_->say(QString("Updating Database Structure from %1 to %2").arg(version_, programVersion));
            return upgradeStructure(project(), [this](const QString& line) { report(line); });
        });
        report("Update Completed");
        clearKybd(app());
        offer(done_);
    }

    void report(const QString& line)
    {
        log_->appendPlainText(line);
        app().dialogs.keepGoing();
    }

    // Read once in the constructor, so the messages keep naming the version that the upgrade began
    // from while upgradeStructure records later ones.
    QString version_;
    StatusLine* message_;
    MemoBox* log_;
    Button* update_;
    Button* done_;
};

} // namespace

void updateStru(App& app)
{
    const StructureState state = structureStateOf(app.project());
    // Set before the form opens, whose text tells the user that it has already happened.
    if (state == StructureState::Newer)
        app.project().setViewOnly();
    if (state != StructureState::Current && !Structur(app, state).run())
        goodbye(app);
}

} // namespace corvanelle
