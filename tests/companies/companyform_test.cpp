/*
 * Runs the dialogs that add and edit a company by scripts of typing and clicking, and calls
 * deletion and the search by name directly. A script acts while its dialog is open; afterwards the
 * tests read the stored row again and take the collected messages in the order in which they were
 * shown. Answers to questions have to be queued before the action that asks them.
 */
#include "companies/companyforms.h"
#include "companies/companyrules.h"
#include "library/lookups.h"
#include "platform/files/files.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CompanyRecords : public Office {
protected:
    // Looks the company up when the dialog opens, so a second edit in the same test starts from
    // what the first one saved.
    void edit(const QString& company, const Script& script)
    {
        drive([&] { showEditCompany(app, findCompany(project(), company)); }, {"EDITCOMPANY", script});
    }
};

TEST_F(CompanyRecords, AddingNeedsAReferenceThatBeginsNoOther)
{
    addCompany("A/BC");
    const Script enter = [&](Driver& form) {
        form.type("Name", "Acme & Sons");
        form.type("Address", "1 High Street");
        form.type("Main Contact", "nobody");
        // An empty reference is incomplete, a/b is the beginning of the existing A/BC, and a/bc
        // equals it in another letter case. All three are refused.
        for (const char* reference : {"", "a/b", "a/bc"}) {
            form.type("Company Ref.", reference);
            // Moves the focus away first, so that finding it on the reference afterwards is the
            // work of the refusal.
            form.focus("Name");
            form.click("Save");
            EXPECT_EQ(form.focused(), "Company Ref.");
        }
        // The rule works in one direction: a new reference may not be the beginning of an existing
        // one, but it may extend one, as A/BCD extends A/BC.
        form.type("Company Ref.", "a/bcd");
        form.click("Save");
    };
    Row saved;
    drive([&] { saved = showAddCompany(app); }, {"ADDCOMPANY", enter});

    EXPECT_THAT(dialogs.takeBoxes(),
                ElementsAre("Error: Sorry - You must complete the Company Ref.",
                            "Error: Sorry - Company Already exists", "Error: Sorry - Company Already exists"));
    EXPECT_EQ(saved.number(), findCompany(project(), "A/BCD").number());
    EXPECT_EQ(saved[kalcomp::NAME], "Acme & Sons");
    EXPECT_EQ(saved[kalcomp::ADDRESS], "1 High Street");
    // The reference and the main contact are stored in capitals, whereas the name and the address
    // keep the letters as typed.
    EXPECT_EQ(saved[kalcomp::CONTACT], "NOBODY");
    // The slash cannot stand in a folder name, so A/BCD gets the folder A_BCD.
    EXPECT_TRUE(files::folderExists(dataLocation + "Attachments\\A_BCD\\"));
}

// Typing a company in field order with Tab fills every box, Main Contact included, and reaches Save last.
TEST_F(CompanyRecords, TabTakesTheFieldsInTheirOrderAndTheButtonsLast)
{
    const QStringList fields = {"Company Ref.", "Name",        "Description", "Tel No",   "Fax No.",     "Mob. No.",
                                "E-Mail",       "Web Address", "Address",     "Comments", "Main Contact"};
    const auto walk = [&fields](const QStringList& extra) {
        // The script holds its own copy of extra, because the argument is a temporary; fields
        // outlives the scripts and is held by reference.
        return [&fields, extra](Driver& form) {
            form.focus("Company Ref.");
            QStringList visited;
            for (int step = 0; step < fields.size() + extra.size(); ++step) {
                visited += form.focused();
                // Step 0 is the reference, which the caller has typed or which must stay ACME.
                // Steps 1 to 9 type x, step 10 types the main contact, and the steps beyond the
                // fields are tick boxes that are passed over untouched.
                if (step < fields.size() && step > 0)
                    form.typeOn(step == fields.size() - 1 ? "smith" : "x");
                form.press(Qt::Key_Tab);
            }
            EXPECT_EQ(visited, fields + extra);
            EXPECT_EQ(form.focused(), "Save");
            form.press(Qt::Key_Tab);
            EXPECT_EQ(form.focused(), "Close");
            // Goes back from Close to Save and presses it with the space bar, so the walk ends by
            // saving without the mouse.
            form.press(Qt::Key_Backtab);
            form.press(Qt::Key_Space);
        };
    };
    addCompany("ACME");
    Row added;
    drive([&] { added = showAddCompany(app); }, {"ADDCOMPANY", [&](Driver& form) {
                                                     form.type("Company Ref.", "new");
                                                     walk({})(form);
                                                 }});
    EXPECT_EQ(added[kalcomp::CONTACT], "SMITH");
    EXPECT_EQ(added[kalcomp::COMMENTS], "x");

    edit("ACME", walk({"Cease Correspondence"}));
    EXPECT_EQ(findCompany(project(), "ACME")[kalcomp::CONTACT], "SMITH");
}

TEST_F(CompanyRecords, OnlyASuperuserCeasesACompanyOrChangesItsReference)
{
    addCompany("ACME");
    addContact("ACME", "JONES");
    addContact("OTHER", "SMITH");
    edit("ACME", [](Driver& form) {
        EXPECT_TRUE(form.isEnabled("Company Ref."));
        // The choices are the contacts of this company; SMITH belongs to OTHER and is not among
        // them. A contact that is not listed can still be typed, and is stored without a message.
        EXPECT_THAT(form.choices("Main Contact"), ElementsAre("JONES"));
        form.type("Main Contact", "unlisted");
        form.click("Cease Correspondence");
        form.click("Save");
    });

    logIn("PLAIN");
    edit("ACME", [](Driver& form) {
        EXPECT_FALSE(form.isEnabled("Company Ref."));
        EXPECT_FALSE(form.isShown("Cease Correspondence"));
        form.type("Tel No", "0123");
        form.click("Save");
    });

    const Row company = findCompany(project(), "ACME");
    // The plain user's save must keep the flag set earlier, although his form does not show the
    // box for it.
    EXPECT_TRUE(company[kalcomp::FLAG]);
    EXPECT_EQ(company[kalcomp::CONTACT], "UNLISTED");
    EXPECT_EQ(company[kalcomp::TELNO], "0123");
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
}

TEST_F(CompanyRecords, EditingComparesWholeReferencesAndNoticesAVanishedCompany)
{
    addCompany("ABC");
    const Row company = addCompany("XYZ");
    // Answers the one question that this test reaches, the one about changing the reference to AB.
    dialogs.answers = {Answer::No};

    edit("XYZ", [&](Driver& form) {
        form.type("Company Ref.", "ABC");
        form.click("Save");
        EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Problem: Sorry, that company reference already exists"));
        // AB is the beginning of ABC and would be refused for a new company. Here whole references
        // are compared, so it passes that check and leads to the question instead; after the No
        // the form stays open with AB in it.
        form.type("Company Ref.", "AB");
        form.click("Save");
        EXPECT_EQ(dialogs.last().caption, "Change Company Reference");
        EXPECT_EQ(form.text("Company Ref."), "AB");

        project().kalcomp().remove(company);
        // The company is now gone while its form is open. Saving must notice this both with a
        // changed reference and with the unchanged one, before any question is asked.
        for (const char* reference : {"AB", "XYZ"}) {
            dialogs.takeTexts();
            form.type("Company Ref.", reference);
            form.click("Save");
            EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Sorry - Company Has Vanished!"));
        }
        EXPECT_TRUE(form.isOpen());
    });
}

TEST_F(CompanyRecords, DeletingAsksFirstAndSparesACompanyWithContacts)
{
    const Row company = addCompany("ACME");
    dialogs.answers = {Answer::No, Answer::Yes, Answer::Yes};
    EXPECT_FALSE(deleteCompany(app, company));

    Row contact;
    // Adds the contact while the question is on the screen, and only once, since later messages
    // find the variable filled. The second call therefore asks, gets a Yes and still has to
    // refuse, which shows that contacts are looked for again after the answer.
    dialogs.whileShown = [&](const Message&) { contact = contact ? contact : addContact("ACME", "JONES"); };
    EXPECT_FALSE(deleteCompany(app, company));
    // The contact exists before this call, so it is refused without a question and uses up none of
    // the queued answers.
    EXPECT_FALSE(deleteCompany(app, company));
    EXPECT_TRUE(findCompany(project(), "ACME"));

    project().kalcont().remove(contact);
    EXPECT_TRUE(deleteCompany(app, company));
    EXPECT_FALSE(findCompany(project(), "ACME"));
    const QString refusal = "Unable to Delete ACME     contacts exist.";
    const QString question = "Delete ACME    ";
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(question, question, refusal, refusal, question));
}

TEST_F(CompanyRecords, ANameIsFoundInAnyLetterCase)
{
    // The row count serves as the reference, and it differs each time because every added company
    // raises it.
    for (const char* name : {"MCA Holdings", "McAdam", "Mcbride", "de Vere", "Émile & Fils"})
        addCompany(QString::number(project().kalcomp().rowCount()), {{kalcomp::NAME, name}});

    // Nothing typed finds the first name, and mca fits both MCA Holdings and McAdam, of which the
    // first is expected. MCAD passes over MCA Holdings, a trailing space does not matter, and mcc
    // fits no name and gives an empty row.
    const std::map<QString, QString> cases = {{"", "MCA Holdings"}, {"mca", "MCA Holdings"},    {"MCAD", "McAdam"},
                                              {"McB", "Mcbride"},   {"DE V", "de Vere"},        {"mcc", ""},
                                              {"mcad ", "McAdam"},  {"émile &", "Émile & Fils"}};
    for (const auto& [typed, name] : cases)
        EXPECT_EQ(findCompanyByName(project(), typed)[kalcomp::NAME], name) << typed.toStdString();
}

} // namespace
} // namespace corvanelle::test
