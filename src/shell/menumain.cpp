/*
 * Runs the main menu of an open database and keeps its correspondence buttons up to date.
 * showMenuMain first sees to it that a record is selected, then runs MenuMain until the user
 * leaves it. Entries made by addEntry open their form and then call activate, which takes up what
 * has changed in the settings and tables. Both activate and a timer lead to check, which asks the
 * notifier for pending correspondence and hands the answer to announce for the marks, the flash
 * and the sound.
 */
#include "distribution/distributionforms.h"
#include "distribution/notification.h"
#include "events/eventforms.h"
#include "forms/form.h"
#include "hub/hub.h"
#include "library/errors.h"
#include "library/product.h"
#include "library/texts.h"
#include "library/workingdays.h"
#include "maintenance/upgrade.h"
#include "platform/files/file.h"
#include "settings/settingsforms.h"
#include "shell/banner.h"
#include "shell/documentcontrol.h"
#include "shell/shellforms.h"
#include "shell/startup.h"

#include <QTimer>

namespace corvanelle {
namespace {

constexpr std::chrono::minutes pollInterval(2);

const QString incomingCaption = "Incoming Correspondence Distributed to Me";
const QString awaitingCaption = "Documents Awaiting My Distribution";
const QString outgoingCaption = "Outgoing Correspondence Distributed to Me";

// True when the mark came or went.
bool mark(Button* button, const QString& caption, bool pending)
{
    const QString shown = pending ? caption + " *" : caption;
    // The shown text itself records the state, so a second check with the same result changes
    // nothing and causes no refit.
    if (button->text() == shown)
        return false;
    button->setCaption(shown, pending ? Button::Emphasis::Marked : Button::Emphasis::Plain);
    return true;
}

class MenuMain : public Form {
public:
    MenuMain(App& app, Alerts& alerts) : Form(app, "MENUMAIN", {}), alerts_(alerts), poll_(new QTimer(this))
    {
        addBanner(*this);
        number_ = addDisplay("Project", {}, kalpj::PROJECTNO.width);
        Panel& halves = addRow();
        Panel& work = halves.addColumn();
        // Takes the spare width, and all of it while the correspondence is hidden.
        work.surface()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        addWork(work);
        addCorrespondence(halves.addGroup("Correspondence For My Attention", 0));
        status_ = addStatusLine();
        addCloseButton("Quit System", [&app] {
            if (app.dialogs.ask("Quit System", "Exit Now"))
                goodbye(app);
        });

        poll_->setInterval(pollInterval);
        // check passes on errors that it does not handle itself, hence the guard around a call
        // that comes from the timer.
        connect(poll_, &QTimer::timeout, this, [this] { guarded([this] { check(); }); });
        // Has to be last: it uses the number box, the status line and the buttons that the calls
        // above create.
        activate();
    }

private:
    void addWork(Panel& menu)
    {
        addEntry(menu, "&Companies, Contacts && Correspondence", "company", showCompanies)->setFocus();
        menu.addNote("If you are entering or reviewing Companies, Contacts & Correspondence. You can click on the "
                     "'Companies, Contacts & Correspondence' button.");
        events_ = addEntry(menu, "&Events && Delegates", "event", showEventLst);
        documentControl_ = addEntry(menu, "&Document Control System", "file", [](App& app) {
            // Looked up anew at the click, since the program or its folder setting may have gone
            // after the button was shown.
            if (const auto program = findDocumentControl(app.project()))
                showDocumentControl(app, *program);
        });
        addEntry(menu, "Other &Utilities", "tools", [this](App& app) {
            // No polling while the utilities are open. The activate that follows their closing
            // starts it again if mail is still wanted.
            poll_->stop();
            showOthUtils(app, [this] { announceAnew(); });
        });
        menu.addNote("If you need to make a back-up, change any other details or run a report, click on the "
                     "'Other Utilities' button.");
        // Only ends the form; showMenuMain then returns to its caller.
        menu.addButton("&Switch to an Alternative Database", [this] { finish(); })->withIcon("database");
        menu.addNote("If you want to go back to the list of Databases, click on the "
                     "'Switch to an Alternative Database' button.");
    }

    void addCorrespondence(Panel& menu)
    {
        correspondence_ = menu.surface();
        incoming_ = addEntry(menu, incomingCaption, "incoming",
                             [](App& app) { showDistributedToMe(app, Direction::Incoming); });
        awaiting_ = addEntry(menu, awaitingCaption, "distribute", showAwaitingDist);
        outgoing_ = addEntry(menu, outgoingCaption, "outgoing",
                             [](App& app) { showDistributedToMe(app, Direction::Outgoing); });
        addEntry(menu, "Correspondence Distribution &Reports", "report", showCorresReports);
        menu.addStretch();
    }

    Button* addEntry(Panel& menu, const QString& caption, const QString& icon, std::function<void(App&)> open)
    {
        // Two separate guards, so that an error in the opened form does not keep the menu from
        // being brought up to date.
        const auto action = [this, open = std::move(open)] {
            guarded([&] { open(app()); });
            guarded([this] { activate(); });
        };
        return menu.addButton(caption, action)->withIcon(icon);
    }

    // Takes up whatever the form that has just closed, or another workstation, has changed.
    void activate()
    {
        const User& user = app().user;
        ProjectSettings& settings = project().settings;
        project().pickUp();
        status_->say("Closing Tables ...");
        project().setTablesAside();
        setWindowTitle(QString("%1 Main Menu - Name: %2 User: %3 %4")
                           .arg(systemName, settings.title.trimmed(), padded(user.code, kalusr::NAMEREF.width),
                                user.superUser ? "(SuperUser)" : ""));
        status_->say("Opening Tables ...");
        number_->setValue(settings.number);
        events_->setVisible(user.allowEvents || user.superUser);
        // True just when the group is in the wrong state: hidden though mail is wanted, or the
        // reverse. isHidden is used because isVisible is false for any child until the form itself
        // is shown, as during construction.
        if (correspondence_->isHidden() == settings.recvMail) {
            correspondence_->setVisible(settings.recvMail);
            // The constructor calls this before the form is on screen, when there is nothing to
            // refit yet.
            if (isVisible())
                refit();
        }

        status_->say("Opening Tables KALPM");
        // Read afresh at each return to the menu, because writeOptions stores the days without
        // touching the settings.
        settings.inhibitDays = inhibitDaysOf(project(), app().workstation.fixDays);
        documentControl_->setVisible(findDocumentControl(project()).has_value());
        status_->say({});

        // Starting a running timer begins its interval again, so the next poll comes a full two
        // minutes after this check.
        settings.recvMail ? poll_->start() : poll_->stop();
        check();
    }

    void announceAnew()
    {
        // A new notifier has no memory of earlier checks, so what is already pending is judged
        // afresh.
        notifier_ = {};
        check();
    }

    void check()
    {
        // Needed here as well as at the timer, since activate and announceAnew call this whether
        // or not mail is wanted.
        if (!project().settings.recvMail)
            return;
        status_->say("Checking For New Correspondence...");
        try {
            files::renewHolds(); // of a workstation that was left alone while its file server restarted
            announce(notifier_.check(app()));
        } catch (const Error& error) {
            // Neither a busy table nor a failing share may end the program, or stack a box every two minutes, beneath
            // whatever the user is typing. The next check will do.
            if (error.isShareFailure()) {
                status_->say("Cannot Check For New Correspondence: the file server failed, or cannot be reached");
                // Returns before the status line is cleared, so the message stands until a later
                // check or activate replaces it.
                return;
            }
            // A table in use falls through to the clearing below and leaves no message; any other
            // error goes to the caller's guard.
            if (error.number() != ErrorNumber::FileInUse)
                throw;
        }
        status_->say({});
    }

    void announce(const Notification& pending)
    {
        // Not || : every button takes its mark.
        const bool changed = mark(incoming_, incomingCaption, pending.incoming) |
                             mark(awaiting_, awaitingCaption, pending.awaiting) |
                             mark(outgoing_, outgoingCaption, pending.outgoing);
        // A bold caption is wider, and the notes beside its column wrap anew.
        if (changed && isVisible())
            refit();
        if (pending.any())
            alerts_.flash();
        if (pending.sound)
            alerts_.play(app().workstation.whereAmI + soundFileName);
    }

    // Held by reference, so the caller's object must outlive the form.
    Alerts& alerts_;
    // Owned by the form as its Qt parent, and so deleted with it.
    QTimer* poll_;
    Notifier notifier_;
    TextBox* number_;
    StatusLine* status_;
    // This and the buttons below are null until addWork and addCorrespondence set them, both
    // before the first activate.
    QWidget* correspondence_ = nullptr;
    Button* events_ = nullptr;
    Button* documentControl_ = nullptr;
    Button* incoming_ = nullptr;
    Button* awaiting_ = nullptr;
    Button* outgoing_ = nullptr;
};

} // namespace

void showMenuMain(App& app, Alerts& alerts)
{
    if (app.project().settings.number.isEmpty())
        showMenuProj(app);
    // Asked again because the user may have left showMenuProj without making a record, and the
    // menu needs one.
    if (app.project().settings.number.isEmpty())
        goodbye(app);
    widenTitles(app.project());
    MenuMain(app, alerts).run();
}

} // namespace corvanelle
