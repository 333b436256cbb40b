/*
 * Checks adding, editing and deleting the contacts of a company, with the dialogs run by scripts
 * and deletion called directly. The fixture's company ACME supplies the details that a new contact
 * can start from. Each test compares the messages in their order and reads the contacts back from
 * the table, since the dialogs hand nothing back here.
 */
#include "companies/companyforms.h"
#include "companies/contactrules.h"
#include "library/lookups.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactRecords : public Office {
protected:
    void add(const Script& script)
    {
        drive([&] { showAddContact(app, company); }, {"ADDCONTACT", script});
    }

    // Takes a reference and not a row, so the dialog can also be opened for nobody.
    void edit(const QString& contact, const Script& script)
    {
        drive([&] { showEditContact(app, "ACME", contact); }, {"EDITCONTACT", script});
    }

    Row stored(const QString& contact) { return findContact(project(), "ACME", contact); }

    // JONES is named as the main contact but has no contact row yet; the first contact that is
    // added takes this reference over.
    Row company = addCompany("ACME", {{kalcomp::ADDRESS, "1 High Street\r\nLeeds"},
                                      {kalcomp::TELNO, "0113"},
                                      {kalcomp::CONTACT, "JONES"},
                                      {kalcomp::COMMENTS, "Pays late"}});
};

TEST_F(ContactRecords, TheFirstContactStartsFromTheCompanyAndLaterOnesAsk)
{
    // The reference is never typed, and the contact is still stored as JONES with the company's
    // address and comments. No greeting is given either, and the forename is stored in its place.
    add([](Driver& form) {
        form.type("Salutation", "Sir");
        form.type("Forename", "Tom");
        form.click("Save");
    });
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    EXPECT_EQ(stored("JONES")[kalcont::GREETING], "Tom");
    EXPECT_EQ(stored("JONES")[kalcont::ADDRESS], "1 High Street\r\nLeeds");
    EXPECT_EQ(stored("JONES")[kalcont::COMMENTS], "Pays late");

    // One contact exists now, so the dialog asks before copying. Neither pass saves, so both start
    // from the same state.
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        dialogs.answers = {answer};
        add([&](Driver& form) {
            EXPECT_EQ(form.text("Tel No"), answer == Answer::Yes ? "0113" : "");
            // Whatever the answer, reference and comments start empty; joined together they are
            // empty only if both are.
            EXPECT_EQ(form.text("Contact Ref.") + form.text("Comments"), "");
        });
        EXPECT_EQ(dialogs.last().caption, "Copy Details");
    }
}

TEST_F(ContactRecords, ANewReferenceMayBeginNoOtherOfTheSameCompany)
{
    addContact("ACME", "ABC");
    addContact("OTHER", "ABCD");
    dialogs.answers = {Answer::No};

    add([&](Driver& form) {
        // Drops the question about copying, which was shown as the dialog opened, so that the
        // refusals alone remain to be compared.
        dialogs.takeTexts();
        // The empty reference and ab, the beginning of ABC, are refused. ABCD is accepted: it
        // extends ABC, and the equal reference belongs to OTHER, which does not count.
        for (const char* reference : {"", "ab", "abcd"}) {
            form.type("Contact Ref.", reference);
            form.click("Save");
        }
    });

    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("Sorry - You must complete the Contact ID.", "Sorry - Contact ID Already exists"));
    EXPECT_THAT(column(project().kalcont().rows(KALCONT1, "ACME"), kalcont::NAMEREF), ElementsAre("ABC", "ABCD"));
}

TEST_F(ContactRecords, EditingKeepsTheReferenceAndOnlyASuperuserCeases)
{
    addContact("ACME", "JONES", {{kalcont::GREETING, "Sir"}});
    edit("JONES", [](Driver& form) {
        // The reference cannot be edited, so the focus starts in a field that can.
        EXPECT_EQ(form.focused(), "Comments");
        EXPECT_TRUE(form.isReadOnly("Contact Ref."));
        form.click("Cease Correspondence");
        form.click("Save");
    });

    logIn("PLAIN");
    edit("JONES", [](Driver& form) {
        EXPECT_FALSE(form.isShown("Cease Correspondence"));
        form.type("Forename", "Thomas");
        form.click("Save");
    });

    // The plain user does not see the box, and his save must leave the flag as it was.
    EXPECT_TRUE(stored("JONES")[kalcont::FLAG]);
    EXPECT_EQ(stored("JONES")[kalcont::FORENAME], "Thomas");
    // A greeting that is already there stays when the forename changes.
    EXPECT_EQ(stored("JONES")[kalcont::GREETING], "Sir");
}

TEST_F(ContactRecords, EditingNobodyIsRefusedAndAVanishedContactClosesTheDialog)
{
    // Without a reference the save is refused and the dialog stays open, whereas a contact that
    // was removed in the meantime closes it below.
    edit("", [](Driver& form) {
        form.click("Save");
        EXPECT_TRUE(form.isOpen());
    });
    const Row contact = addContact("ACME", "JONES");
    edit("JONES", [&](Driver& form) {
        project().kalcont().remove(contact);
        form.click("Save");
        EXPECT_FALSE(form.isOpen());
    });

    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("Sorry - You must complete the Contact ID.", "Sorry - Contact ID does not exist"));
}

TEST_F(ContactRecords, DeletingGivesTheFirstReasonAgainstItAndTakesTheInterestsAlong)
{
    const Row contact = addContact("ACME", "JONES");
    // Two interests of JONES show that all of them are removed with the contact. JONESY merely
    // begins with the name and must keep its row.
    for (const char* person : {"JONES", "JONES", "JONESY"})
        project().kalcinte().append({{kalcinte::COMPREF, "ACME"}, {kalcinte::NAMEREF, person}});
    // The document itself is addressed to OTHER; the copy alone ties JONES to it, and that is
    // enough to prevent deletion.
    const Document copy =
        addCopy(addOutgoing({{kalin::COMPREF, "OTHER"}}), {{kalin::COMPREF, "ACME"}, {kalin::NAMEREF, "JONES"}});
    const Document received = addIncoming();
    const Row delegation = project().kaldeleg().append({{kaldeleg::COMPREF, "ACME"}, {kaldeleg::NAMEREF, "JONES"}});
    // Used up by the last two calls, because a refusal with a reason comes before the question and
    // takes no answer.
    dialogs.answers = {Answer::No, Answer::Yes};

    // All three obstacles are in place from the start and are taken away one by one, so each
    // message also shows which reason comes first: outgoing, then incoming, then events.
    EXPECT_FALSE(deleteContact(app, contact));
    project().kalin().remove(copy.row);
    EXPECT_FALSE(deleteContact(app, contact));
    project().kalrecd().remove(received.row);
    EXPECT_FALSE(deleteContact(app, contact));
    project().kaldeleg().remove(delegation);
    EXPECT_FALSE(deleteContact(app, contact));
    EXPECT_TRUE(deleteContact(app, contact));

    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("Unable to delete, Correspondence Exists",
                            "Unable to delete, Incoming Correspondence Exists",
                            "Unable to delete, Contact is Linked to Event(s)", "Delete JONES", "Delete JONES"));
    EXPECT_FALSE(stored("JONES"));
    EXPECT_THAT(column(project().kalcinte().rows(), kalcinte::NAMEREF), ElementsAre("JONESY"));
}

} // namespace
} // namespace corvanelle::test
