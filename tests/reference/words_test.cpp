/*
 * Exercises the keyword and interest lists, their pickers, the keyword boxes on a form and the
 * interests of one contact. Tests run a script against the opened form and then compare the tables
 * in key order. Most cases turn on one rule: a typed word that begins a listed one is treated as
 * known.
 */
#include "reference/contactinterests.h"
#include "reference/vocabulary.h"
#include "reference/wordbox.h"
#include "reference/wordforms.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

class WordForms : public Office {
protected:
    WordForms()
    {
        // GOLF and GOLFING are both needed, since one begins the other and so separates matching
        // by beginning from matching whole words.
        for (const QString word : {"BRICK", "GOLF", "GOLFING", "ROOFING"}) {
            project().kalkeyw().append({{kalkeyw::KEYWORD, word}});
            project().kalinter().append({{kalinter::INTEREST, word}});
        }
    }

    QStringList keywords() { return column(project().kalkeyw().rows(KALKEYW1), kalkeyw::KEYWORD); }
};

TEST_F(WordForms, FindFollowsTheTypingAndAddTakesOnlyWhatBeginsNoWord)
{
    const auto browse = [](Driver& list) {
        list.typeOn("roo");
        // ROO begins ROOFING, so Add changes nothing. BRICKS begins no word: Find falls back to
        // BRICK, and Add then puts BRICKS in.
        list.click("Add");
        EXPECT_EQ(list.grid().current("Keyword"), "ROOFING");
        list.type("Find", "bricks");
        EXPECT_EQ(list.grid().current("Keyword"), "BRICK");
        list.click("Add");
        EXPECT_EQ(list.grid().current("Keyword"), "BRICKS");
        // "golfi" passes over GOLF and reaches GOLFING, which Delete removes; the current row then
        // becomes GOLF.
        list.type("Find", "golfi");
        list.click("Delete");
        EXPECT_EQ(list.grid().current("Keyword"), "GOLF");
    };
    drive([this] { showKeywords(app); }, {"KEYWORDS", browse});
    EXPECT_THAT(keywords(), ElementsAre("BRICK", "BRICKS", "GOLF", "ROOFING"));
}

TEST_F(WordForms, AnEventUserMayChangeTheInterestsButNotTheKeywords)
{
    const auto offersChanges = [](bool offered) {
        // When changes are offered, one of the two buttons is enough to pass; when they are not,
        // neither may show.
        return [offered](Driver& list) { EXPECT_EQ(list.isShown("Add") || list.isShown("Delete"), offered); };
    };
    app.user = {.allowEvents = true};
    drive([this] { showInterests(app); }, {"INTERESTS", offersChanges(true)});
    drive([this] { selKeyw(app, {}); }, {"SELKEYW", offersChanges(false)});
    app.user = {};
    drive([this] { selInterest(app, {}); }, {"SELINTEREST", offersChanges(false)});
}

TEST_F(WordForms, AKeywordBoxTakesWhatIsPickedAndKeepsItsTextOtherwise)
{
    Form form(app, "BOXES", "Boxes");
    const KeywordBoxes boxes = addKeywordBoxes(form, Row().with({{kalin::KEYWORD1, "OLD"}}));
    const auto fill = [](Driver& driver) {
        // Leaving the picker with Escape must keep OLD in the first box.
        driver.press(Qt::Key_F7, {"SELKEYW", [](Driver& picker) { picker.press(Qt::Key_Escape); }});
        driver.type("Keyword 3", "ro");
        driver.press(Qt::Key_F7, {"SELKEYW", [](Driver& picker) { picker.click("Select"); }});
    };
    drive([&] { form.run(); }, {"BOXES", fill});
    // Keyword 2 is empty and is skipped, so two words come back from boxes 1 and 3.
    EXPECT_THAT(keywordsIn(boxes), ElementsAre("OLD", "ROOFING"));
    EXPECT_EQ(Row().with(form.changes())[kalin::KEYWORD3], "ROOFING");
}

TEST_F(WordForms, OnlyKeywordsThatBeginNoListedOneAreOffered)
{
    // ROOF raises no question because it begins ROOFING. STEEL is added on Yes, so its second
    // mention is known by then; No keeps TILES out.
    dialogs.answers = {Answer::Yes, Answer::No};
    offerNewKeywords(app, {"ROOF", "STEEL", "STEEL", "TILES"});
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("[STEEL] is new to Corvanelle, Do you want to add it to the list of keywords?",
                            "[TILES] is new to Corvanelle, Do you want to add it to the list of keywords?"));
    EXPECT_THAT(keywords(), ElementsAre("BRICK", "GOLF", "GOLFING", "ROOFING", "STEEL"));
}

TEST_F(WordForms, AContactsInterestsAreTypedOrPicked)
{
    addContactInterest(app, "ACME", "ANN", "GOLFING");
    // ANN begins ANNE, so BRICK would show up in ANN's list if contacts were matched by beginning.
    addContactInterest(app, "ACME", "ANNE", "BRICK");
    dialogs.answers = {Answer::No, Answer::Yes};
    const auto browse = [](Driver& form) {
        EXPECT_EQ(form.caption(), "Interests for ANN of ACME");
        // CHESS and DARTS raise the two questions. No keeps CHESS out of the general list but not
        // off the contact's. ROOF begins ROOFING and is not asked about; typed "golf" adds nothing
        // beside GOLFING.
        for (const QString interest : {"chess", "darts", "roof", "golf"}) {
            form.type("Interest", interest);
            form.click("Add");
        }
        EXPECT_THAT(form.grid().column("Interest"), ElementsAre("CHESS", "DARTS", "GOLFING", "ROOF"));
        form.click("Delete");

        // Picked rather than typed, GOLF is added although GOLFING is there.
        form.click("Pick Interest", {"SELINTEREST", [](Driver& picker) { picker.grid().doubleClick("Interest"); }});
        form.click("Add");
        EXPECT_THAT(form.grid().column("Interest"), ElementsAre("CHESS", "DARTS", "GOLF", "GOLFING"));
    };
    drive([this] { showContactInterests(app, "ACME", "ANN"); }, {"CONTACTINTERESTS", browse});

    EXPECT_EQ(dialogs.takeTexts().size(), 2);
    EXPECT_THAT(column(project().kalinter().rows(KALINTE1), kalinter::INTEREST),
                ElementsAre("BRICK", "DARTS", "GOLF", "GOLFING", "ROOFING"));
    // The last interest used for ANN is carried into the form for ANNE.
    drive([this] { showContactInterests(app, "ACME", "ANNE"); },
          {"CONTACTINTERESTS", [](Driver& form) { EXPECT_EQ(form.text("Interest"), "GOLF"); }});
}

} // namespace
} // namespace corvanelle::test
