/*
 * Checks on which company, contact and document the hub stands after a search that was started
 * from it. The helper fromHub() first puts the hub on document 1 and on company CRAG, runs the
 * search script, and then runs the second script while the hub is still open. The position is read
 * as one text through standsOn(), so a wrong company, contact or number fails the same comparison.
 */
#include "hub/hub.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

// Companies & Contacts after a search that it opened.
class SearchReturn : public Office {
protected:
    SearchReturn()
    {
        addCategory("GEN", "General");
        // Each company has the same two contacts, so the right contact code under the wrong
        // company is possible and has to be told apart by the company code.
        for (const char* company : {"ACME", "BOLT", "CRAG"}) {
            addCompany(company);
            for (const char* contact : {"JONES", "SMITH"})
                addContact(company, contact);
        }
    }

    // The hub on that page, on its first document and on company CRAG, before and after the search.
    void fromHub(const QString& page, const Script& search, const Script& after)
    {
        drive([this] { showCompanies(app); },
              {"COMPANIES", [&](Driver& hub) {
                   hub.click(page);
                   // The grid is called by the first word of the page: "Outgoing Documents" gives
                   // "Outgoing".
                   hub.grid(page.section(' ', 0, 0)).select("Ref. No.", "00000001");
                   // Selected after the document, so the company no longer fits document 1.
                   // Landing on the right company afterwards therefore takes a real move of the
                   // hub.
                   hub.grid("Companies").select("Code", "CRAG");
                   hub.click("Search  & Report", {page == "Outgoing Documents" ? "SEARCH" : "SEARCHINCOMING", search});
                   after(hub);
               }});
    }

    // Gives company, contact and number with spaces between, such as "BOLT SMITH 00000002".
    static QString standsOn(Driver& hub, const QString& list)
    {
        return hub.grid("Companies").current("Code") + ' ' + hub.grid("Contacts").current("Code") + ' ' +
               hub.grid(list).current("Ref. No.");
    }
};

TEST_F(SearchReturn, TheHubStandsOnTheDocumentFoundByItsNumber)
{
    addOutgoing();
    addOutgoing({{kalin::COMPREF, "BOLT"}, {kalin::NAMEREF, "SMITH"}});
    // Both directions number their documents from 1, so number 2 exists twice. The companies
    // differ, BOLT outgoing and ACME incoming, which shows whether the hub looked in the right
    // place.
    addIncoming({{kalrecd::COMPREF, "BOLT"}, {kalrecd::MADEBY, "SMITH"}});
    addIncoming({{kalrecd::COMPREF, "ACME"}, {kalrecd::MADEBY, "SMITH"}});

    const auto jumpTo = [](const QString& number) {
        // Keeps its own copy of the number, as the script runs after jumpTo has returned.
        return [number](Driver& search) {
            search.type("Doc. Reference No.", number);
            search.click("Search");
        };
    };
    fromHub("Outgoing Documents", jumpTo("2"), [](Driver& hub) {
        EXPECT_EQ(standsOn(hub, "Outgoing"), "BOLT SMITH 00000002");
        EXPECT_EQ(hub.focused(), "Outgoing");
    });
    fromHub("Incoming Documents", jumpTo("2"), [](Driver& hub) {
        EXPECT_EQ(standsOn(hub, "Incoming"), "ACME SMITH 00000002");
        EXPECT_EQ(hub.focused(), "Incoming");
    });
}

TEST_F(SearchReturn, TheHubStandsOnTheLastDocumentSavedFromTheResults)
{
    addOutgoing();
    addOutgoing({{kalin::COMPREF, "BOLT"}, {kalin::NAMEREF, "SMITH"}});
    // Belongs to CRAG, where the hub already stands, so a hub that followed the last opened
    // document would end up here.
    addOutgoing({{kalin::COMPREF, "CRAG"}});
    const auto saveSecond = [](Driver& search) {
        search.click("Search", {"RESULTS", [](Driver& list) {
                                    list.grid().select("Ref. No.", "00000002");
                                    list.click("Edit Document Details", {"RESUDOCUMENT", [](Driver& form) {
                                                                             form.type("Title/Subject", "Saved");
                                                                             form.click("Save");
                                                                         }});
                                    list.grid().select("Ref. No.", "00000003");
                                    list.click("Edit Document Details", {"RESUDOCUMENT"}); // closed unsaved
                                }});
    };
    fromHub("Outgoing Documents", saveSecond, [](Driver& hub) {
        EXPECT_EQ(standsOn(hub, "Outgoing"), "BOLT SMITH 00000002");
        // The new title shows that the hub has read the document again and not only moved to its
        // row.
        EXPECT_EQ(hub.grid("Outgoing").current("Title"), "Saved");
    });

    // Neither found nor saved: the hub goes back to the document that it stood on.
    fromHub(
        "Outgoing Documents", [](Driver& search) { search.click("Search", {"RESULTS"}); },
        [](Driver& hub) { EXPECT_EQ(standsOn(hub, "Outgoing"), "ACME JONES 00000001"); });

    // Removed meanwhile: the hub lists what is left.
    const auto removeFirst = [this](Driver& search) {
        search.click("Search", {"RESULTS", [this](Driver& list) {
                                    list.grid().select("Ref. No.", "00000001");
                                    // The answer has to be in place before the click, because the
                                    // question is asked while the click is being handled.
                                    dialogs.answers = {Answer::Yes};
                                    list.click("Delete Document");
                                }});
    };
    fromHub("Outgoing Documents", removeFirst, [](Driver& hub) {
        // The document that the hub stood on is gone, so there is no row to go back to. The two
        // others must still be listed.
        EXPECT_THAT(hub.grid("Outgoing").column("Ref. No."), testing::ElementsAre("00000002", "00000003"));
    });
}

} // namespace
} // namespace corvanelle::test
