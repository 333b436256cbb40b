/*
 * Drives the companies form as a user would and checks both what it shows and what it leaves in
 * the tables. The fixture sets up three companies, with contacts at ACME only, and inHub opens the
 * form, runs a script on it and comes back when it has closed. The order of steps in a script
 * matters, because leaving a record or a page is what stores typed comments. Some tests use a
 * second desk to change the same tables while the form is open.
 */
#include "forms/look.h"
#include "hub/hub.h"
#include "library/lookups.h"
#include "support/forms/driver.h"

#include <QScreen>

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The companies sort differently by code and by name, so the order of the grid tells which of the
// two is in force. ACMEX begins with the whole of ACME, which makes a search that stops at a
// partial match show up.
class Hub : public Office {
protected:
    Hub()
    {
        addUser("BOB");
        addCompany("ACME", {{kalcomp::NAME, "Zenith Works"}});
        addCompany("ACMEX", {{kalcomp::NAME, "apex and Sons"}});
        addCompany("BOLT", {{kalcomp::NAME, "Apex Tools"}});
        addContact("ACME", "JONES", {{kalcont::TITLE, "Mr"}});
        addContact("ACME", "SMITH");
    }

    void inHub(const Script& script)
    {
        drive([&] { showCompanies(app); }, {"COMPANIES", script});
    }

    static QString company(Driver& hub) { return hub.grid("Companies").current("Code"); }
};

TEST_F(Hub, OpensOnTheCompanyLastActedOnOrElseTheFirst)
{
    // BOLT exists and is opened again; GONE is no company and the empty text names none, so both
    // fall back to ACME, the first by code.
    for (const auto& [remembered, expected] : {std::pair("BOLT", "BOLT"), {"GONE", "ACME"}, {"", "ACME"}}) {
        app.remembered.compRef = remembered;
        inHub([&](Driver& hub) {
            EXPECT_EQ(company(hub), expected);
            EXPECT_EQ(hub.focused(), "Code");
            const QSize screen = hub.form().screen()->size();
            // The form takes nine tenths of the screen's width and eight tenths of its height,
            // rounded: 1366 by 768 would give 1229 by 614.
            EXPECT_EQ(hub.form().width(), qRound(screen.width() * 0.9));
            EXPECT_EQ(hub.form().height(), qRound(screen.height() * 0.8));
        });
    }
    inHub([](Driver& hub) {
        EXPECT_THAT(hub.grid("Contacts").column("Code"), ElementsAre("JONES", "SMITH"));
        hub.click("Contact Comments");
        EXPECT_THAT(hub.labels(), testing::Contains("Comments Related to: Mr Jones Contact"));
        // BOLT has no contacts. The grid empties and the label ends after its colon, but a contact
        // can still be added because there is a company to add it to.
        hub.grid("Companies").select("Code", "BOLT");
        EXPECT_THAT(hub.grid("Contacts").column("Code"), IsEmpty());
        EXPECT_TRUE(hub.isEnabled("Add Contact"));
        EXPECT_THAT(hub.labels(), testing::Contains("Comments Related to: "));
    });
}

TEST_F(Hub, OnTheUsersReturnShowsWhatOthersHaveAddedAndKeepsHisPlace)
{
    inHub([this](Driver& hub) {
        hub.grid("Contacts").select("Code", "SMITH");
        hub.click("Company Comments");
        hub.focus("Comments on the company");
        // This text exists only in the box when the user returns, so refreshing the grids must not
        // reload the comments over it.
        hub.typeOn("Typed, not yet saved");
        Desk& elsewhere = secondDesk();
        // ABLE sorts before ACME, and BROWN before SMITH. A place kept by row position would
        // therefore land on the wrong record after the refresh; it has to be kept by code.
        elsewhere.project().kalcomp().append({{kalcomp::COMPREF, "ABLE"}});
        elsewhere.project().kalcont().append({{kalcont::COMPREF, "ACME"}, {kalcont::NAMEREF, "BROWN"}});
        const Row letter = elsewhere.project().kalin().append(
            {{kalin::DOCNO, paddedNumber(1)}, {kalin::COMPREF, "ACME"}, {kalin::NAMEREF, "SMITH"}});

        hub.comeBack();

        EXPECT_THAT(hub.grid("Companies").column("Code"), ElementsAre("ABLE", "ACME", "ACMEX", "BOLT"));
        EXPECT_EQ(company(hub), "ACME");
        EXPECT_THAT(hub.grid("Contacts").column("Code"), ElementsAre("BROWN", "JONES", "SMITH"));
        EXPECT_EQ(hub.grid("Contacts").current("Code"), "SMITH");
        EXPECT_EQ(hub.text("Comments on the company"), "Typed, not yet saved");
        hub.click("Outgoing Documents");
        EXPECT_THAT(hub.grid("Outgoing").column("Ref. No."), ElementsAre(letter[kalin::DOCNO]));
    });
}

TEST_F(Hub, AnEmptyCompanyTableLeavesTheContactButtonsDisabled)
{
    // The rows are copied to a vector first, so the loop does not walk the table it is removing
    // from.
    for (const Row& company : project().kalcomp().rows().toVector())
        project().kalcomp().remove(company);
    inHub([](Driver& hub) {
        for (const char* button : {"Add Contact", "Edit", "Delete"})
            EXPECT_FALSE(hub.isEnabled(button)) << button;
        EXPECT_TRUE(hub.isEnabled("Add Company"));
    });
}

TEST_F(Hub, FindCompanyByCodeOrByNameInAnyLetterCase)
{
    inHub([](Driver& hub) {
        GridDriver companies = hub.grid("Companies");
        // No code begins with BOX, yet BOLT stays current; ACMEX must not stop at ACME; and an
        // empty box leads back to the first company. The focus stays in the box throughout, so the
        // user can go on typing.
        for (const auto& [typed, expected] :
             {std::pair("B", "BOLT"), {"BOX", "BOLT"}, {"ACMEX", "ACMEX"}, {"", "ACME"}}) {
            hub.type("Code", typed);
            EXPECT_EQ(company(hub), expected) << typed;
            EXPECT_EQ(hub.focused(), "Code");
        }

        // Searching by name also puts the grid in name order. That order tells capitals from small
        // letters, so "Apex Tools" and "Zenith Works" come before "apex and Sons", while the
        // search itself ignores case and finds "Apex Tools" from "APEX T".
        hub.type("Name", "APEX T");
        EXPECT_EQ(company(hub), "BOLT");
        EXPECT_THAT(companies.column("Code"), ElementsAre("BOLT", "ACME", "ACMEX")) << "in the order of the names";
        hub.type("Name", "apex a");
        EXPECT_EQ(company(hub), "ACMEX");
        // The box now holds "apex aq", which no name begins with, and the company found by "apex
        // a" stays current.
        hub.typeOn("q");
        EXPECT_EQ(company(hub), "ACMEX") << "a name that nothing continues";

        // Typing a code puts the grid back in code order.
        hub.type("Code", "BO");
        EXPECT_THAT(companies.column("Code"), ElementsAre("ACME", "ACMEX", "BOLT"));
    });
}

TEST_F(Hub, CommentsAreWrittenOnlyWhenChangedAndToWhomTheyWereTypedFor)
{
    Desk& colleague = secondDesk();
    inHub([&](Driver& hub) {
        hub.click("Company Comments");
        hub.focus("Comments on the company");
        // The box was loaded before this update and nothing is typed in it, so turning to the
        // other page must not write its old text over the colleague's.
        colleague.project().kalcomp().update(findCompany(colleague.project(), "ACME"),
                                             {{kalcomp::COMMENTS, "Saved elsewhere"}});
        hub.click("Contact Comments");
        EXPECT_EQ(findCompany(project(), "ACME")[kalcomp::COMMENTS], "Saved elsewhere");

        hub.type("Comments on the contact", "Met on site");
        // Moving to another company takes the contact away as well. The text belongs to JONES, who
        // was current while it was typed, and neither SMITH nor BOLT may receive it.
        hub.grid("Companies").select("Code", "BOLT");
        EXPECT_EQ(findContact(project(), "ACME", "JONES")[kalcont::COMMENTS], "Met on site");
        EXPECT_EQ(findContact(project(), "ACME", "SMITH")[kalcont::COMMENTS], "");
    });
}

TEST_F(Hub, TheStampGoesAboveTheCommentsWithTheCursorAfterIt)
{
    const QString stamp = "[ADMIN: 05/03/2024 - 10:30] ";
    inHub([&](Driver& hub) {
        hub.click("Company Comments");
        // The first click puts the stamp and a line break at the top with the cursor between them,
        // so "Rang" lands behind the stamp. The second click adds a new stamp and line break above
        // that line, which gives the stored text checked below.
        hub.click("Insert [Me - Now] into comments");
        EXPECT_EQ(hub.focused(), "Comments on the company");
        hub.typeOn("Rang");
        hub.click("Insert [Me - Now] into comments");
        // Turning the page is what stores the company's comments.
        hub.click("Contact Comments");
    });
    EXPECT_EQ(findCompany(project(), "ACME")[kalcomp::COMMENTS], stamp + "\r\n" + stamp + "Rang\r\n");
}

TEST_F(Hub, TypingGoesOnWhereItWasAfterTheLegendsOrAnotherWindow)
{
    const QString stamp = "[ADMIN: 29/12/2026 - 23:01] ";
    project().kalcomp().update(findCompany(project(), "ACME"), {{kalcomp::COMMENTS, "COMM1 typing PENDING"}});
    project().kalcont().update(findContact(project(), "ACME", "SMITH"), {{kalcont::COMMENTS, stamp + "\r\nRang"}});
    // The legend is closed once by Esc and once by its window's own close, as the cursor must
    // survive both.
    const Visit closedByEsc{"LEGENDCOMPANIES", [](Driver& legend) { legend.press(Qt::Key_Escape); }};
    const Visit closedByItsBox{"LEGENDCOMPANIES", [](Driver& legend) { legend.form().close(); }};
    inHub([&](Driver& hub) {
        hub.click("Company Comments");
        hub.focus("Comments on the company");
        // The cursor goes to the end of the text. XY is typed after the legend and Z after coming
        // back from another window, and both must carry on from there, giving "PENDINGXYZ".
        hub.press(Qt::CTRL | Qt::Key_End);
        hub.click("Legends...", closedByEsc);
        hub.typeOn("XY");
        hub.comeBack();
        hub.typeOn("Z");

        hub.grid("Contacts").select("Code", "SMITH");
        hub.click("Contact Comments");
        hub.focus("Comments on the contact");
        // Insert switches to overwriting, and the next two keys put the cursor at the end of the
        // first line, behind the stamp. There XY has to be added before the line break and not
        // replace it, and "Rang" stays whole. The second Insert switches back.
        hub.press(Qt::Key_Insert);
        hub.press(Qt::CTRL | Qt::Key_Home);
        hub.press(Qt::Key_End);
        hub.click("Legends...", closedByItsBox);
        hub.typeOn("XY");
        hub.press(Qt::Key_Insert);
        hub.click("Company Comments");
    });
    EXPECT_EQ(findCompany(project(), "ACME")[kalcomp::COMMENTS], "COMM1 typing PENDINGXYZ");
    EXPECT_EQ(findContact(project(), "ACME", "SMITH")[kalcont::COMMENTS], stamp + "XY\r\nRang");
}

TEST_F(Hub, PagesAndButtonsFollowTheRightsAndTheLegendFollowsThePage)
{
    const auto legendShows = [](const QString& first) {
        // The text is captured by value because the visit is run after this lambda has returned.
        // Asking for value(0) gives an empty string when there are no labels, so an empty legend
        // fails the check and does not read past the end.
        return Visit{"LEGENDCOMPANIES", [first](Driver& legend) { EXPECT_EQ(legend.labels().value(0), first); }};
    };
    // Only SMITH has an interest. The button is plain for JONES and turns bold, with an asterisk
    // in its caption, when SMITH is selected.
    project().kalcinte().append(
        {{kalcinte::COMPREF, "ACME"}, {kalcinte::NAMEREF, "SMITH"}, {kalcinte::INTEREST, "ROOFS"}});
    inHub([&](Driver& hub) {
        EXPECT_FALSE(hub.isBold("Interests..."));
        hub.grid("Contacts").select("Code", "SMITH");
        EXPECT_TRUE(hub.isBold("Interests...*"));
        hub.click("Legends...", {"LEGENDCOMPANIES", [](Driver& legend) {
                                     EXPECT_THAT(legend.labels(),
                                                 ElementsAre("CURRENTLY SELECTED DOCUMENT",
                                                             "DOCUMENTS FOR SELECTED CONTACT, AT SELECTED COMPANY",
                                                             "DOCUMENTS FOR SELECTED COMPANY, NOT SELECTED CONTACT",
                                                             "DOCUMENTS NOT FOR SELECTED COMPANY"));
                                 }});
        hub.click("Events & Attendances");
        hub.click("Legends...", legendShows("CURRENTLY SELECTED COMPANY"));
        hub.click("Incoming Documents");
        hub.click("Legends...", legendShows("CURRENTLY SELECTED DOCUMENT"));
    });

    // Both changes are made before the form is opened again, so the second visit shows their
    // effects together: the pages and buttons listed below are gone for BOB.
    project().settings.recvMail = false;
    logIn("BOB");
    inHub([&](Driver& hub) {
        for (const char* absent :
             {"Incoming Documents", "Events & Attendances", "Interests...", "Distribution...", "Delete#2"})
            EXPECT_FALSE(hub.isShown(absent)) << absent;
        hub.click("Contact Comments");
        hub.click("Legends...", legendShows("CURRENTLY SELECTED CONTACT"));
    });
}

TEST_F(Hub, AddingACompanyGoesOnToItsFirstContact)
{
    inHub([](Driver& hub) {
        // The two visits are for dialogs that open one after the other. Saving the company leads
        // straight to a new contact, which takes its code from "Main Contact" and its number from
        // the company.
        hub.click("Add Company", {{"ADDCOMPANY",
                                   [](Driver& dialog) {
                                       dialog.type("Company Ref.", "NEWCO");
                                       dialog.type("Tel No", "0113 000");
                                       dialog.type("Main Contact", "BOSS");
                                       dialog.click("Save");
                                   }},
                                  {"ADDCONTACT", [](Driver& dialog) {
                                       EXPECT_EQ(dialog.text("Contact Ref."), "BOSS");
                                       EXPECT_EQ(dialog.text("Tel No"), "0113 000");
                                       dialog.type("Surname", "Boss");
                                       dialog.click("Save");
                                   }}});
        EXPECT_EQ(company(hub), "NEWCO");
        EXPECT_EQ(hub.grid("Contacts").current("Code"), "BOSS");

        // The shortcut takes the same path, but here the contact is given up with Escape. The
        // company has been saved by then, so the hub still moves to it.
        hub.press(Qt::ALT | Qt::Key_A, {{"ADDCOMPANY",
                                         [](Driver& dialog) {
                                             dialog.type("Company Ref.", "OTHERCO");
                                             dialog.press(Qt::Key_Return);
                                         }},
                                        {"ADDCONTACT", [](Driver& dialog) { dialog.press(Qt::Key_Escape); }}});
        // Events still waiting are let through first, so that the focus and the colours have
        // settled before they are checked.
        QApplication::processEvents();
        EXPECT_EQ(company(hub), "OTHERCO");
        EXPECT_EQ(hub.focused(), "Contacts");
        // Only the control with the focus may wear the focus colour, so the code box must have
        // lost it.
        EXPECT_NE(hub.control("Code").palette().color(QPalette::Base), QColor(look::focus));
    });
}

} // namespace
} // namespace corvanelle::test
