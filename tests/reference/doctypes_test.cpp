/*
 * Takes the lists of outgoing and incoming document types through adding, editing and deleting,
 * and compares messages, cells and stored rows. The fixture gives one type for events, INVITE, and
 * one ordinary type, LETTER, so that a limited user's view differs from the full one. Scripts act
 * while the form is open; most table checks follow once drive has returned.
 */
#include "platform/files/files.h"
#include "reference/choices.h"
#include "reference/doctypes.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class TypeForms : public Office {
protected:
    TypeForms()
    {
        addCategory("GEN", "General");
        addType("INVITE", {{kaldtyp::ALLOWEVEN, true}});
        addType("LETTER", {{kaldtyp::CATCODE, "GEN"}});
    }

    Row stored(const QString& code) { return project().kaldtyp().find(KALDTYP1, code); }

    // Saves each code in turn.
    static Script saving(const QStringList& codes)
    {
        // The codes are captured by value because the script runs after this function has
        // returned. A refused code leaves the dialog open for the next, so only the last one in a
        // list should be accepted.
        return [codes](Driver& dialog) {
            for (const QString& code : codes) {
                dialog.type("Document Type", code);
                dialog.click("Save");
            }
        };
    }
};

TEST_F(TypeForms, ACodeIsMadeSafeForItsTemplate)
{
    const auto browse = [this](Driver& list) {
        // "letter" clashes with LETTER. In "../fax" the two dots and the slash become underscores,
        // as the code also serves as the template's file name.
        list.click("Add Document Type", {"ADDDOCTYPE", saving({"letter", "../fax"})});
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Sorry - Document Type Already exists"));
        EXPECT_EQ(list.grid().current("Type"), "___FAX");
        list.click("Template");
        // The star and the bold type mark a type that has a template; LETTER has none, so its
        // button is plain.
        EXPECT_TRUE(list.isBold("Template *"));
        list.grid().select("Type", "LETTER");
        EXPECT_FALSE(list.isBold("Template"));
    };
    drive([this] { showDocTypes(app); }, {"DOCTYPES", browse});
    EXPECT_THAT(desktop.opened, ElementsAre(dataLocation + "Templates\\___FAX.DOC"));
    EXPECT_FALSE(stored("___FAX")[kaldtyp::ALLOWEVEN]);
}

TEST_F(TypeForms, TheDefaultCategoryIsSetInTheListOrInTheBoxBelowIt)
{
    const auto browse = [](Driver& list) {
        EXPECT_THAT(list.labels(), Not(Contains("Default Category"))); // the box has no label
        list.grid().edit("Def. Categ.", "none");
        EXPECT_EQ(list.text("Default Category"), "NONE");
        // The box writes to the row that is current, still INVITE, before the selection moves on
        // to LETTER.
        list.type("Default Category", "other");
        list.grid().select("Type", "LETTER");
        EXPECT_EQ(list.text("Default Category"), "GEN");
    };
    drive([this] { showDocTypes(app); }, {"DOCTYPES", browse});
    // Only the cell edited in the list warns, with the code padded to eight characters; OTHER,
    // typed in the box, is accepted without a word.
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Warning: This Document Category [NONE    ] does not exist"));
    EXPECT_THAT(column(project().kaldtyp().rows(KALDTYP1), kaldtyp::CATCODE), ElementsAre("OTHER", "GEN"));
}

TEST_F(TypeForms, ALimitedUserKeepsOnlyTheTypesForEvents)
{
    logIn("EVE");
    const auto browse = [this](Driver& list) {
        EXPECT_THAT(list.grid().headings(), ElementsAre("Type", "Description", "Def. Categ."));
        // LETTER is hidden from this user but its code is taken, so its message says why; INVITE
        // is in view and gets the plain one.
        list.click("Add Document Type", {"ADDDOCTYPE", saving({"letter", "invite", "thanks"})});
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Sorry - Document Type Already exists - As a 'Non-Event' one.",
                                                     "Sorry - Document Type Already exists"));
        // The type just added is the current row, so this describes THANKS.
        list.grid().edit("Description", "Thank You");
        list.grid().select("Type", "INVITE");
        dialogs.answers = {Answer::Yes};
        list.click("Delete Document Type");
        EXPECT_THAT(list.grid().column("Description"), ElementsAre("Thank You"));
    };
    drive([this] { showDocTypes(app); }, {"DOCTYPES", browse});

    const Choices forEvents = outgoingTypeChoices(project(), TypeUse::Events);
    // INVITE was deleted above and LETTER is not for events, which leaves THANKS alone.
    ASSERT_EQ(forEvents.size(), 1U);
    EXPECT_EQ(forEvents.front().description, "Thank You");

    // With this file present the same user sees ordinary types as well, the next time the list is
    // shown.
    makeFile("C:\\Corvanelle\\ADMINISTER.TXT");
    drive([this] { showDocTypes(app); },
          {"DOCTYPES", [](Driver& list) { EXPECT_THAT(list.grid().column("Type"), ElementsAre("LETTER", "THANKS")); }});
}

TEST_F(TypeForms, AnIncomingCodeStaysAsTyped)
{
    addIncomingType("FAX");
    dialogs.answers = {Answer::Yes};
    const auto browse = [](Driver& list) {
        // "fax" is taken, and "e.mail" is only put in capitals: its dot stays, where an outgoing
        // code would have it replaced.
        list.click("Add Document Type", {"ADDIDOCTYPE", saving({"fax", "e.mail"})});
        list.grid().select("Type", "FAX");
        list.click("Delete Document Type");
    };
    drive([this] { showIDocTypes(app); }, {"IDOCTYPES", browse});
    EXPECT_THAT(column(project().kalidtyp().rows(), kalidtyp::TYPECODE), ElementsAre("E.MAIL"));
    EXPECT_THAT(dialogs.takeBoxes(),
                ElementsAre("Error: Sorry - Incoming Document Type Already exists",
                            "Delete Incoming Document Type: Are You Sure", "Done: Incoming Document Type Deleted"));
}

} // namespace
} // namespace corvanelle::test
