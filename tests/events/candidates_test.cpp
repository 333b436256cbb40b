/*
 * Searches for contacts who could become delegates of the event, first by calling the search
 * directly and then through the wizard, the candidate window and the delegate list. Each script
 * runs while its window is open, and an outer script names the windows that its clicks bring up.
 * Results are read from the grids and from the tables.
 */
#include "eventoffice.h"
#include "events/candidates.h"
#include "events/eventforms.h"
#include "events/innerforms.h"
#include "library/lookups.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Candidates : public EventOffice {
protected:
    Candidates()
    {
        // BOB gets two interest rows, one of which merely begins with DESIGN. This lets the cases
        // tell a leading match from a whole one, and a search on two interests from a search on
        // one.
        addInterest("ACME", "ANN", "DESIGN");
        addInterest("ACME", "BOB", "DESIGN AND BUILD");
        addInterest("ACME", "BOB", "GOLF");
        addInterest("BOLT", "CY", "GOLF");
    }

    void addInterest(const QString& company, const QString& contact, const QString& interest)
    {
        project().kalcinte().append(
            {{kalcinte::COMPREF, company}, {kalcinte::NAMEREF, contact}, {kalcinte::INTEREST, interest}});
    }

    void inWizard(const Script& script)
    {
        drive([&] { showDelegateWiz(app, event); }, {"DELEGATEWIZ", script});
    }
};

TEST_F(Candidates, RowTest)
{
    addContact("ACME", "CEASED", {{kalcont::FLAG, true}});
    addContact("ACME", "INVITED");
    invite("ACME", "INVITED");
    // A delegation to another event does not rule BOB out.
    invite("ACME", "BOB", {{kaldeleg::EVENTNO, "       2"}});
    // ACMECO begins with ACME and must not answer a search for it. The company's flag does not bar
    // its contacts, and DI, entered twice, comes out once.
    addCompany("ACMECO", {{kalcomp::FLAG, true}});
    addContact("ACMECO", "DI");
    addContact("ACMECO", "DI");

    // All criteria given must hold together. Leading matches the start of an interest, a plain
    // string the whole of it: DES and GOLF find only BOB, through two different rows. Comments
    // ignore case and outer spaces, so ROOF finds Roofing contractor.
    const std::vector<std::pair<CandidateCriteria, QString>> cases{
        {{}, "ANN BOB DI CY"},
        {{.company = "ACME"}, "ANN BOB"},
        {{.company = "ACME", .contact = "BOB"}, "BOB"},
        {{.company = "ACME", .contact = "CEASED"}, ""},
        {{.company = "ACME", .contact = "INVITED"}, ""},
        {{.interests = {Leading{"DESIGN"}}}, "ANN BOB"},
        {{.interests = {QString("DESIGN")}}, "ANN"},
        {{.interests = {Leading{"DES"}, QString("GOLF")}}, "BOB"},
        {{.comments = " ROOF "}, "ANN"},
        {{.interests = {QString("GOLF")}, .comments = "ROOF"}, ""},
    };
    for (int index = 0; const auto& [criteria, expected] : cases) {
        const Table candidates = findCandidates(app, event, criteria);
        EXPECT_EQ(column(candidates.rows(TMPCONT), kalcont::NAMEREF).join(' '), expected) << "case " << index;
        ++index;
    }
}

TEST_F(Candidates, AnEventWithoutDelegatesLeadsThroughTheWizard)
{
    const Script pickAndAdd = [&](Driver& candidates) {
        EXPECT_EQ(candidates.text("Contact"), "Name: Ann Contact\r\nOf: ACME Ltd");
        EXPECT_EQ(candidates.text("Comments"), "Roofing contractor");
        // Everyone starts picked, so this click takes ANN out.
        candidates.grid().click("Pick");
        // CY becomes a delegate while the window is open. Adding must neither enter CY twice nor
        // set the print flag that is cleared here.
        invite("BOLT", "CY", {{kaldeleg::FLAG, false}});
        candidates.click("Add Delegates to Event");
    };
    const Script search = [&](Driver& wizard) {
        EXPECT_EQ(wizard.focused(), "Company");
        wizard.type("Interest 3", "chess");
        wizard.click("Search Contacts for Delegates");
        EXPECT_THAT(dialogs.takeBoxes(),
                    ElementsAre("No Records Found: No Contacts matching your criteria was found."));
        wizard.type("Interest 3", "");
        wizard.click("Search Contacts for Delegates", {"CANDIDATES", pickAndAdd});
        EXPECT_FALSE(wizard.isOpen());
    };
    const Script check = [](Driver& list) {
        EXPECT_THAT(list.grid().column("Delegate"), ElementsAre("BOB", "CY"));
        EXPECT_THAT(list.grid().column("Print"), ElementsAre("x", ""));
    };
    drive([&] { showEventLst(app); }, {"EVENTLST", [&](Driver& list) {
                                           // With no delegates yet, the button opens the wizard
                                           // and then the list. Afterwards its caption carries an
                                           // asterisk and it goes straight to the list.
                                           list.click("Delegates", {{"DELEGATEWIZ", search}, {"DELEGATES", check}});
                                           list.click("Delegates*", {"DELEGATES", check});
                                       }});
}

TEST_F(Candidates, DelegateDetailsChangesNeitherTheCeasedFlagNorThePick)
{
    const Visit rename{"EDITCONTACT", [](Driver& contact) {
                           contact.type("Surname", "Wed");
                           contact.click("Save");
                       }};
    inWizard([&](Driver& wizard) {
        wizard.click("Search Contacts for Delegates",
                     {"CANDIDATES", [&](Driver& list) {
                          list.click("Delegate Details", rename);
                          EXPECT_EQ(list.text("Contact"), "Name: Ann Wed\r\nOf: ACME Ltd");
                          list.grid().select("Delegate", "BOB");
                          list.grid().click("Pick");
                          // ANN was saved while picked and BOB is saved while unpicked, so both
                          // states are tried against the stored FLAG, which would bar a contact
                          // from the search.
                          list.click("Delegate Details", rename);
                          EXPECT_THAT(list.grid().column("Pick"), ElementsAre("x", "", "x"));
                      }});
    });
    EXPECT_FALSE(findContact(project(), "ACME", "ANN")[kalcont::FLAG]);
    EXPECT_FALSE(findContact(project(), "ACME", "BOB")[kalcont::FLAG]);
    EXPECT_THAT(delegates(), IsEmpty());
}

} // namespace
} // namespace corvanelle::test
