/*
 * Runs the spelling dialog on a memo box and compares the text of the box before and after.
 * checked() builds a form, clicks the spelling button and returns what the box then holds, while
 * the visits passed to it play the user in the dialog. The last test calls spellcheck() directly
 * on boxes that it must leave alone.
 */
#include "forms/editmenu.h"
#include "forms/spellcheck.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

class Spelling : public Office {
protected:
    // What a memo box holds after the user has checked its spelling.
    QString checked(const QString& text, const Visits& visits)
    {
        Form form(app, "NOTES", "Notes");
        MemoBox* notes = form.addMemo("Notes", text);
        Button* button = notes->addSpellingButton("Checking Spelling in 'Notes'");
        // The dialog opens during the click, so its visits are handed to click() and not listed
        // beside NOTES.
        drive([&] { form.run(); }, {"NOTES", [&](Driver& driver) { driver.click(button->accessibleName(), visits); }});
        return notes->value();
    }
};

TEST_F(Spelling, TheCorrectionsGoBackIntoTheBox)
{
    const auto correct = [](Driver& dialog) {
        EXPECT_EQ(dialog.caption(), "Checking Spelling in 'Notes'");
        EXPECT_EQ(dynamic_cast<MemoBox&>(dialog.control("Text")).textCursor().selectedText(), "recieved");
        // Return accepts the suggestion on offer, "received".
        dialog.press(Qt::Key_Return);
        dialog.click("Add to Dictionary");
        dialog.typeOn("bricks");
        // Replaces both "brx" at once, so the next word to stop at is "wal".
        dialog.click("Change All");
        dialog.choose("Suggestions", "wall");
        dialog.click("Change");
        EXPECT_FALSE(dialog.isOpen());
    };

    // The line ends must come back as CR LF after passing through the box, and Zorbel, now in the
    // dictionary, stays as typed.
    EXPECT_EQ(checked("Dear Sir,\r\n\r\nWe recieved Zorbel brx and more brx for the wal", {{"SPELLCHECK", correct}}),
              "Dear Sir,\r\n\r\nWe received Zorbel bricks and more bricks for the wall");
}

TEST_F(Spelling, FinishKeepsTheChangesSoFarAndEscDropsThem)
{
    const auto finish = [](Driver& dialog) {
        dialog.click("Change");
        dialog.click("Finish");
    };
    const auto escape = [](Driver& dialog) {
        dialog.click("Change");
        dialog.press(Qt::Key_Escape);
    };

    // Both scripts correct the first word and leave at the second. Finish keeps "received", while
    // Esc also takes back the correction already made.
    EXPECT_EQ(checked("recieved wal", {{"SPELLCHECK", finish}}), "received wal");
    EXPECT_EQ(checked("recieved wal", {{"SPELLCHECK", escape}}), "recieved wal");
}

TEST_F(Spelling, ASoundTextOpensNoDialog)
{
    EXPECT_EQ(checked("All is well", {}), "All is well");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("No spelling mistakes were found."));
}

TEST_F(Spelling, IsOnlyForTextThatTheUserMayChange)
{
    Form form(app, "NOTES", "Notes");
    QLineEdit* readOnly = form.addText("Read Only", "recieved", 20);
    readOnly->setReadOnly(true);
    QWidget* disabled = form.addText("Disabled", "recieved", 20);
    disabled->setEnabled(false);
    QWidget* number = form.addNumber("Number", 12, 4);
    QWidget* time = form.addTime("Time", "12:30");
    QWidget* date = form.addDate("Date", QDate(2024, 3, 9));
    drive([&] { form.run(); },
          {"NOTES", [&](Driver& /*notes*/) {
               // The element type is spelled out because the list mixes QLineEdit* and QWidget*,
               // from which none could be deduced.
               for (QWidget* box : std::initializer_list<QWidget*>{readOnly, disabled, number, time, date})
                   spellcheck(form, box, "Checking Spelling");
           }});
    // Not even the message that no mistakes were found may appear, though two of the boxes hold a
    // misspelt word.
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
} // namespace corvanelle::test
