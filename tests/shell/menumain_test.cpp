/*
 * Checks the main menu: the forms it opens, the buttons it hides, and the timer that looks for new
 * correspondence and marks, flashes and sounds for it. Tests run the menu through one helper that
 * passes in recording alerts, so flashes and sounds can be counted afterwards. The timer is fired
 * by hand in place of waiting. Since marking a button or showing more of them changes the layout,
 * sizes are compared before and after, and wrapped notes are checked for cut text.
 */
#include "library/document.h"
#include "library/parameters.h"
#include "recordingalerts.h"
#include "shell/shellforms.h"
#include "support/forms/driver.h"

#include <QTimer>

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

const QString outgoing = "Outgoing Correspondence Distributed to Me";

class MainMenu : public Office {
protected:
    void menu(const Script& script)
    {
        drive([&] { showMenuMain(app, alerts); }, {"MENUMAIN", script});
    }

    // Searches direct children only, so timers inside the form's controls are passed over. The
    // result is dereferenced unchecked, so the form must own a timer.
    static QTimer& pollOf(Driver& form) { return *form.form().findChild<QTimer*>({}, Qt::FindDirectChildrenOnly); }
    // The signal is private to QTimer and so is invoked by name. This works even when the timer is
    // stopped, so tests check separately whether it is active.
    static void waitTwoMinutes(Driver& form) { QMetaObject::invokeMethod(&pollOf(form), "timeout"); }

    static void expectNotesWhole(Driver& form)
    {
        // A layout that changes may post a fresh request to its parent, so a single pass could
        // stop halfway. Eight passes let the change travel through nested layouts before heights
        // are measured.
        for (int level = 0; level < 8; ++level)
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const QLabel* note : form.form().findChildren<QLabel*>()) {
            if (note->isVisible() && note->wordWrap()) {
                // A wrapped label lower than the height its text needs at the present width would
                // have lines cut off.
                EXPECT_GE(note->height(), note->heightForWidth(note->width())) << note->text().toStdString();
            }
        }
    }

    RecordingAlerts alerts;
};

TEST_F(MainMenu, OpensEachOfItsForms)
{
    const Visits forms = {{"COMPANIES"},    {"INCOMINGDOCS"},  {"AWAITINGDIST"},
                          {"OUTGOINGDOCS"}, {"CORRESREPORTS"}, {"EVENTLST"}};
    // Matched to the forms above by position, so both lists must keep the same order.
    const QStringList buttons = {"Companies, Contacts & Correspondence", "Incoming Correspondence Distributed to Me",
                                 "Documents Awaiting My Distribution",   outgoing,
                                 "Correspondence Distribution Reports",  "Events & Delegates"};
    dialogs.answers = {Answer::Yes};
    menu([&](Driver& form) {
        for (int index = 0; index < buttons.size(); ++index)
            form.click(buttons[index], forms[index]);
        // The timer rests while the utilities are open and runs again on return.
        form.click("Other Utilities",
                   {"OTHUTILS", [&](Driver& /*utilities*/) { EXPECT_FALSE(pollOf(form).isActive()); }});
        EXPECT_TRUE(pollOf(form).isActive());
        form.press(Qt::Key_Escape);
    });
    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Exit Now: Quit System"));
    EXPECT_TRUE(app.ending);
}

TEST_F(MainMenu, HidesWhatTheUserOrTheProjectHasNoUseFor)
{
    logIn(addUser("JO")[kalusr::NAMEREF]);
    // JO has a document waiting, so the lack of flashes below comes from incoming mail being
    // switched off, not from an empty table.
    project().kalrecd().append({{kalrecd::DOCNO, "00000001"}, {kalrecd::NAMEREF, "JO"}});
    project().settings.recvMail = false;
    menu([](Driver& form) {
        EXPECT_FALSE(form.isShown("Events & Delegates") || form.isShown(outgoing) ||
                     form.isShown("Document Control System"));
        EXPECT_FALSE(pollOf(form).isActive());
    });
    EXPECT_EQ(alerts.flashes, 0);
}

TEST_F(MainMenu, MakesRoomForTheCorrespondenceWhenItIsSwitchedOn)
{
    project().settings.recvMail = false;
    const auto switchTo = [&](bool on) {
        // Changes the setting while the utilities are open, so the menu meets the new value only
        // on its return.
        return Visit{"OTHUTILS", [this, on](Driver& /*utilities*/) { project().settings.recvMail = on; }};
    };
    menu([&](Driver& form) {
        const QSize alone = form.form().size();
        form.click("Other Utilities", switchTo(true));
        EXPECT_TRUE(form.isShown(outgoing));
        expectNotesWhole(form);
        form.click("Other Utilities", switchTo(false));
        // Hiding the buttons again must give back the exact former size, not leave the menu
        // stretched.
        EXPECT_EQ(form.form().size(), alone);
    });
}

TEST_F(MainMenu, MarksFlashesAndSoundsOnceForNewCorrespondence)
{
    // Written through another desk's tables, so the menu can learn of the change only by polling.
    Table& distribution = secondDesk().project().kalis();
    menu([&](Driver& form) {
        const QSize unmarked = form.form().size();
        const Row row = distribution.append({{kalis::DOCNO, "00000001"},
                                             {kalis::COMPREF, traitsOf(Direction::Outgoing).marker},
                                             {kalis::NAMEREF, "ADMIN"}});
        // Two polls find the same document: each flashes, which makes two in all, but the sound is
        // played only for the first.
        waitTwoMinutes(form);
        waitTwoMinutes(form);
        EXPECT_TRUE(form.isBold(outgoing + " *"));
        EXPECT_FALSE(form.isBold("Incoming Correspondence Distributed to Me"));
        // The bold caption widens its column, and the notes beside it wrap anew.
        expectNotesWhole(form);
        EXPECT_GE(form.form().width(), form.form().minimumSizeHint().width());

        // Once dealt with, the document no longer counts: the third poll takes away the star and
        // bold type and adds no flash.
        distribution.update(row, {{kalis::DEALTWITH, true}});
        waitTwoMinutes(form);
        EXPECT_FALSE(form.isBold(outgoing));
        EXPECT_EQ(form.form().size(), unmarked);
    });
    EXPECT_EQ(alerts.flashes, 2);
    EXPECT_THAT(alerts.played, ElementsAre("C:\\Corvanelle\\WHOOSH.WAV"));
}

TEST_F(MainMenu, StartsTheDocumentControlProgramOrBringsItForward)
{
    setNotesByRef(project(), parameter::docSysPath, "C:\\Control\\");
    setCommentByRef(project(), parameter::docDataPath, "C:\\Control Data\\");
    makeFile("C:\\Control\\korride.exe");
    makeFile("C:\\Control\\Talbern.exe");
    menu([&](Driver& form) {
        form.click("Document Control System");
        // The first click came before this file existed and starts the program without arguments.
        // The second finds it and passes the data folder with -S.
        makeFile("C:\\Control Data\\TALBERN.DBC");
        form.click("Document Control System");
        // With a window of that name open, the third click raises it and starts nothing, so two
        // starts are expected from three clicks.
        desktop.windows << "Talbern";
        form.click("Document Control System");
    });
    const QString program = "C:\\Control\\TALBERN.EXE";
    EXPECT_THAT(desktop.started, ElementsAre(ElementsAre(program), ElementsAre(program, "-S'C:\\Control Data\\'")));
    EXPECT_EQ(desktop.raised.size(), 1);
}

} // namespace
} // namespace corvanelle::test
