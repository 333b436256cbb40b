/*
 * Tests the boxes and buttons of a form as a user meets them, through keys, clicks and the
 * clipboard. Each test adds its controls to a form that is not yet running, then passes a script
 * to use(), which runs the form and lets the script act on it. What the boxes hold and hand to
 * their handlers is checked within the script or after the form has closed. Three tests go beyond
 * single boxes, to the focus colour and to the letter of the Edit pad in the main window's menu.
 */
#include "forms/editmenu.h"
#include "forms/look.h"
#include "support/forms/driver.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

class Boxes : public Office {
protected:
    // Call it once, after the test's own controls are added, since it adds a button each time. The
    // Close button is also what lets Escape close the form.
    void use(const Script& script)
    {
        form.addCloseButton();
        drive([this] { form.run(); }, {"SAMPLE", script});
    }

    // Goes through the clipboard because pasted text reaches a box whole, not key by key, and has
    // to be filtered all the same.
    static void paste(Driver& user, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        user.press(Qt::CTRL | Qt::Key_V);
    }

    Form form{app, "SAMPLE", "Sample"};
};

TEST_F(Boxes, TakeOnlyWhatFitsAndCanBeStored)
{
    form.addCode("Code", "", 5);
    form.addNumber("Number", 0, 3);
    form.addMemo("Memo", "");
    form.addDropDown("Listed", {{"AB", "First"}}, "");
    use([](Driver& user) {
        // Ж cannot be stored and is dropped without using up a place; the rest is put in capitals,
        // and y and z no longer fit in five characters.
        user.type("Code", "aЖé€ßxyz");
        EXPECT_EQ(user.text("Code"), "AÉ€ßX");
        user.type("Code", "z");
        user.press(Qt::Key_Home);
        // One Z is there, so four places are free. The tab and Ж are dropped, abcd fills the
        // places, and the Z is pushed along, not overwritten or cut off.
        paste(user, "a\tЖbcdefg");
        EXPECT_EQ(user.text("Code"), "ABCDZ");

        // The x and the minus are skipped, and the 4 falls outside the width of 3.
        user.type("Number", "1x2-34");
        EXPECT_EQ(user.text("Number"), "123");

        // Line breaks come out as CR LF, whether typed or pasted.
        user.type("Memo", "aЖ\nb");
        paste(user, "Жc\nd");
        EXPECT_EQ(user.text("Memo"), "a\r\nbc\r\nd");

        // A code that is not in the list is accepted, but only its first eight characters are
        // kept, in capitals.
        user.type("Listed", "unlisted code");
        EXPECT_EQ(user.text("Listed"), "UNLISTED");
    });
}

TEST_F(Boxes, OverwriteUntilInsertIsPressed)
{
    form.addText("Text", "abcd", 10);
    form.addMemo("Memo", "abcd");
    use([](Driver& user) {
        for (const QString name : {"Text", "Memo"}) {
            user.focus(name);
            user.press(Qt::Key_Home);
            // X replaces the a. Ж is refused and must not eat the b, which would leave "XYcd" in
            // the end.
            user.typeOn("XЖ");
            user.press(Qt::Key_Insert);
            user.typeOn("Y");
            // Puts overwriting back before the next box is tried.
            user.press(Qt::Key_Insert);
            EXPECT_EQ(user.text(name), "XYbcd");
        }
    });
}

TEST_F(Boxes, AMemoShownAgainOnTheUsersReturnKeepsHisPlaceInIt)
{
    // Plays the part of the stored row: the memo writes to it when an edit is handed over and
    // reads it again whenever the form comes back to the front.
    QString stored = "COMM1 typing\r\nPENDING";
    MemoBox* memo = form.addMemo("Memo", stored);
    memo->onEdited([&] { stored = memo->value(); });
    form.onActivated([&] { memo->setValue(stored); }); // as a form that reads its row again
    form.addButton("&Legends...", [this] {
        Form legend(app, "LEGEND", "Legend");
        legend.addCloseButton();
        legend.run();
    });
    use([&](Driver& user) {
        user.focus("Memo");
        // The cursor goes to the very end. Closing the legend sets the same text again, and XY
        // lands after PENDING only if that leaves the cursor alone.
        user.press(Qt::CTRL | Qt::Key_End);
        user.click("Legends...", {"LEGEND", [](Driver& legend) { legend.press(Qt::Key_Escape); }});
        user.typeOn("XY");
        user.press(Qt::Key_Tab);
        EXPECT_EQ(stored, "COMM1 typing\r\nPENDINGXY");

        user.focus("Memo");
        user.press(Qt::Key_Home);
        // Inserting is needed here, as Z would otherwise replace the P of PENDING.
        user.press(Qt::Key_Insert);
        user.comeBack();
        user.typeOn("Z");
        user.press(Qt::Key_Insert);
        user.press(Qt::Key_Tab);
        EXPECT_EQ(stored, "COMM1 typing\r\nZPENDINGXY");

        // Now the stored text really differs, so keeping the user's place must not keep the old
        // text in the box.
        stored = "Saved at another desk";
        user.focus("Memo");
        user.comeBack();
        EXPECT_EQ(user.text("Memo"), stored);
    });
}

TEST_F(Boxes, ChangesHoldOnlyWhatTheUserChanged)
{
    // Both values differ from what their boxes would make of typed text, capitals for the code and
    // CR LF for the memo. Passing through the boxes must not count that as a change.
    const Row company = addCompany("ACME", {{kalcomp::CONTACT, "small"}, {kalcomp::COMMENTS, "a\nb"}});
    form.addText("Name", company, kalcomp::NAME);
    form.addCode("Contact", company, kalcomp::CONTACT);
    form.addMemo("Comments", company, kalcomp::COMMENTS);
    form.addTick("Ceased", company, kalcomp::FLAG);
    use([](Driver& user) {
        user.focus("Contact");
        user.focus("Comments");
        user.type("Name", "Acme plc");
        user.click("Ceased");
    });

    QStringList changed;
    for (const Assignment& change : form.changes())
        changed += QString::fromUtf8(change.field.name);
    EXPECT_THAT(changed, ElementsAre("NAME", "FLAG"));
    // values() goes on giving the contact as stored, not as "SMALL".
    EXPECT_EQ(company.with(form.values())[kalcomp::CONTACT], "small");
}

TEST_F(Boxes, AnEditIsHandedOverOnceOnLeavingPressingAButtonOrClosing)
{
    QStringList events;
    MemoBox* memo = form.addMemo("Memo", "stored");
    memo->onEdited([&] { events += memo->value(); });
    form.addText("Other", "", 5);
    form.addButton("&Go", [&] { events += "go"; });
    use([](Driver& user) {
        user.focus("Other");
        user.type("Memo", "one");
        user.press(Qt::Key_Tab);
        user.type("Memo", "two");
        // Alt+G does not move the focus by Tab, so pressing the button has to hand over "two"
        // itself, before its own action runs. The click that follows finds nothing new to hand
        // over.
        user.press(Qt::ALT | Qt::Key_G);
        user.click("Go");
        // Typed where the focus still is, in the memo; closing with Escape hands over "two!".
        user.typeOn("!");
        user.press(Qt::Key_Escape);
        EXPECT_FALSE(user.isOpen());
    });
    EXPECT_THAT(events, ElementsAre("one", "two", "go", "go", "two!"));
}

TEST_F(Boxes, ARequiredBoxKeepsTheFocusButNeverTrapsTheUser)
{
    bool pressed = false;
    // Required, but with nothing to choose from, so Tab passes it by.
    form.addList("No choices", {}, "")->setRequired();
    form.addDropDown("Typed code", {}, "")->setRequired();
    form.addCode("Needed", "", 5)->setRequired();
    form.addText("Other", "", 5);
    form.addMainButton("Save", [&] { pressed = true; });
    use([&](Driver& user) {
        user.press(Qt::Key_Tab);
        user.press(Qt::Key_Tab);
        EXPECT_EQ(user.focused(), "Typed code") << "a code can be typed where nothing is listed";
        user.type("Typed code", "AB");
        user.press(Qt::Key_Tab);
        user.press(Qt::Key_Tab);
        EXPECT_EQ(user.focused(), "Needed");
        EXPECT_EQ(user.control("Needed").palette().color(QPalette::Base), QColor(look::focus));
        // Needed is still empty, yet Return reaches the main button and Close works: the box holds
        // back only the move to another box.
        user.press(Qt::Key_Return);
        EXPECT_TRUE(pressed);
        user.click("Close");
        EXPECT_FALSE(user.isOpen());
    });
}

// A dialog that the form opened may put the focus elsewhere on its way out, before the form is active again.
TEST_F(Boxes, OnlyTheBoxWithTheFocusShowsTheFocusColour)
{
    form.addText("First", "", 5);
    TextBox* second = form.addText("Second", "", 5);
    Grid* grid = form.addGrid("List", 2);
    form.addButton("&Go", [&] {
        Form(app, "INNER", "Inner").run();
        second->setFocus();
    });
    form.addButton("&List", [&] {
        Form(app, "INNER", "Inner").run();
        grid->setFocus();
    });
    const auto coloured = [](const Driver& user, const QString& name) {
        return user.control(name).palette().color(QPalette::Base) == QColor(look::focus);
    };
    use([&](Driver& user) {
        for (const auto& [button, focused] : {std::pair{Qt::Key_G, "Second"}, std::pair{Qt::Key_L, "List"}}) {
            user.focus("First");
            user.press(Qt::ALT | button, {"INNER"});
            // Lets the pending activation and focus events arrive before the colours are read.
            QApplication::processEvents();
            EXPECT_EQ(user.focused(), focused);
            EXPECT_FALSE(coloured(user, "First"));
            // In the second round the grid has the focus, so neither text box may be coloured.
            EXPECT_EQ(coloured(user, "Second"), focused == QString("Second"));
        }
    });
}

// The pad takes Alt+E, or where a control has E the next letter of its caption that none has.
TEST_F(Boxes, TheEditPadTakesALetterThatNoControlHas)
{
    QMainWindow window;
    addEditMenu(window.menuBar());
    window.show();
    int edits = 0;
    form.addText("Text", "", 5);
    Button* edit = form.addButton("&Edit", [&] { ++edits; });
    form.addButton("&Delete", [] {});
    edit->hide();
    // Returns the title of the open pad, or an empty string if none opened. The pad is closed
    // first, so that the next key goes to the form again.
    const auto openPad = [](Driver& user, QKeyCombination key) {
        user.press(key);
        auto* pad = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QString title = pad ? pad->title() : QString();
        if (pad)
            pad->close();
        return title;
    };
    use([&](Driver& user) {
        user.type("Text", "ab");
        user.press(Qt::ALT | Qt::Key_Q);
        EXPECT_EQ(user.text("Text"), "ab");
        // A hidden button does not claim its letter, so E still belongs to the pad.
        EXPECT_EQ(openPad(user, Qt::ALT | Qt::Key_E), "&Edit");

        edit->show();
        user.focus("Text");
        user.press(Qt::ALT | Qt::Key_E);
        EXPECT_EQ(edits, 1);
        EXPECT_FALSE(QApplication::activePopupWidget());
        EXPECT_EQ(openPad(user, Qt::ALT | Qt::Key_I), "Ed&it");
        EXPECT_EQ(editPadTitle(&user.form()), "Ed&it");
    });
}

// What the pad shows follows the form in front as its buttons come and go and as forms open over it and close, on
// a desktop that never tells a form that it has become active too; and the letter shown opens the pad.
TEST_F(Boxes, TheEditPadShowsTheLetterThatOpensIt)
{
    QMainWindow window;
    addEditMenu(window.menuBar());
    window.show();
    const DesktopWithoutWindowManager desktop;
    Button* edit = form.addButton("&Edit", [] {});
    edit->hide();
    // The title is read only after pending events are processed, since it need not change at the
    // very moment a button does.
    const auto shown = [&window] {
        QApplication::processEvents();
        return window.menuBar()->actions().front()->text();
    };
    use([&](Driver& user) {
        EXPECT_EQ(shown(), "&Edit");
        edit->show();
        // This form has no Delete button, so the pad can take D.
        EXPECT_EQ(shown(), "E&dit");
        user.press(Qt::ALT | Qt::Key_D);
        ASSERT_TRUE(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QApplication::activePopupWidget()->close();

        Form over(app, "OVER", "Over");
        over.addCloseButton();
        drive([&over] { over.run(); }, {"OVER", [&](Driver& /*over*/) { EXPECT_EQ(shown(), "&Edit"); }});
        EXPECT_EQ(shown(), "E&dit");
        // Disabling the button frees its letter just as hiding it does.
        edit->setEnabled(false);
        EXPECT_EQ(shown(), "&Edit");
    });
}

TEST_F(Boxes, EachItemOfTheRightClickMenuTakesOnePressOfItsKey)
{
    form.addText("Text", "spelling", 20);
    use([&](Driver& user) {
        QWidget& box = user.control("Text");
        user.focus("Text");
        user.press(Qt::CTRL | Qt::Key_A);
        // Emptied so that the text checked below can only come from this menu.
        QApplication::clipboard()->clear();
        // Both timers must be set before the event is sent, because the menu runs within
        // sendEvent(). If C were shared by two items, one press would only highlight one of them;
        // the second timer then closes the menu so that the test can end.
        QTimer::singleShot(50, [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C); });
        QTimer::singleShot(400, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, {4, 4}, box.mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(&box, &click);
        EXPECT_EQ(QApplication::clipboard()->text(), "spelling");
    });
}

TEST_F(Boxes, ADateIsReadInTheProjectsFormatAndMustBeOne)
{
    project().settings.dateFormat = DateFormat::American;
    int saves = 0;
    DateBox* date = form.addDate("Date", QDate());
    form.addText("Text", "", 12);
    form.addMainButton("Save", [&] { ++saves; });
    use([&](Driver& user) {
        // Month first: 4 March, with 61 read as 1961.
        user.type("Date", "3/4/61");
        user.press(Qt::Key_Tab);
        EXPECT_EQ(user.text("Date"), "03/04/1961");
        user.press(Qt::Key_F8);
        EXPECT_EQ(user.text("Text"), "05/03/2024");

        // There is no month 31 in this format, so the box keeps the focus on Tab and the main
        // button's action does not run.
        user.type("Date", "31122024");
        user.press(Qt::Key_Tab);
        user.click("Save");
        EXPECT_EQ(user.focused(), "Date");
        EXPECT_EQ(saves, 0);

        user.press(Qt::Key_F8);
        EXPECT_EQ(date->value(), QDate(2024, 3, 5));
        // Not a date either, but Escape must still close the form.
        user.type("Date", "99");
        user.press(Qt::Key_Escape);
        EXPECT_FALSE(user.isOpen());
    });
}

TEST_F(Boxes, APathIsPickedWithF7OrTypedInTheHostsForm)
{
    PathBox* path = form.addPath("Folder", "");
    path->addFolderPicker();
    path->addClearButton();
    form.addText("Other", "", 5);
    use([&](Driver& user) {
        // The first F7 picks a folder and the second is cancelled, which must leave the first
        // choice in place.
        dialogs.picks = {"C:\\Picked\\", std::nullopt};
        user.press(Qt::Key_F7);
        user.press(Qt::Key_F7);
        EXPECT_EQ(path->value(), "C:\\Picked\\");
        EXPECT_TRUE(path->isModified());

        // A path in the host's form is turned into the drive's form, with a closing backslash,
        // when the box is left.
        user.type("Folder", home() + "/Typed");
        user.press(Qt::Key_Tab);
        EXPECT_EQ(path->value(), "C:\\Typed\\");

        // The box takes its Clear button and its label with it when hidden, and brings them back
        // when shown.
        path->hide();
        EXPECT_FALSE(user.isShown("Clear"));
        EXPECT_THAT(user.labels(), ElementsAre("Other"));
        path->show();
        user.click("Clear");
        EXPECT_EQ(path->value(), "");
    });
}

} // namespace
} // namespace corvanelle::test
