/*
 * Opens the companies window and checks its pages of outgoing and incoming documents: which rows
 * show their title, which buttons work, and how rows and headings are marked. The fixture supplies
 * users, companies and contacts, and each test adds documents before inHub() opens the window, so
 * the lists hold them from the start. Documents are numbered from 1 in each direction, in the
 * order they are added. The tests rely on these numbers to pick a row.
 */
#include "hub/hub.h"
#include "library/colours.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DocumentPages : public Office {
protected:
    DocumentPages()
    {
        addUser("BOB");
        addUser("ANN");
        addCompany("ACME");
        addCompany("OTHER");
        addContact("ACME", "JONES");
        addContact("ACME", "SMITH");
    }

    void inHub(const Script& script)
    {
        drive([&] { showCompanies(app); }, {"COMPANIES", script});
    }

    static void showPage(Driver& hub, Direction direction)
    {
        hub.click(direction == Direction::Outgoing ? "Outgoing Documents" : "Incoming Documents");
    }

    static QString listOf(Direction direction) { return direction == Direction::Outgoing ? "Outgoing" : "Incoming"; }

    // Appends the user's line to the distribution of the document. With the remarks left empty, it
    // records a recipient who has said nothing.
    void addRemarks(const Document& document, const QString& user, const QString& remarks = {})
    {
        project().kalis().append({{kalis::DOCNO, document.number()},
                                  {kalis::COMPREF, document.key().marker()},
                                  {kalis::NAMEREF, user},
                                  {kalis::COMMENTS, remarks}});
    }
};

// What a user may do with the current row of a document page. Attachments and, on the outgoing page, "Copy To..."
// go with View.
struct Rights {
    // Names the case in the output when a check fails.
    const char* what;
    QString user;
    Direction direction;
    // Counted within its direction, so Outgoing 2 and Incoming 2 are different documents.
    int document;
    // Whether the title is replaced by "** Private **" in the list.
    bool masked;
    bool view;
    bool edit;
};

TEST_F(DocumentPages, ButtonsFollowThePrivacyOfTheRowOnBothPages)
{
    using enum Direction;
    const Values ann = {{kalin::MADEBY, "ANN"}, {kalin::ENTEREDBY, "ANN"}};
    const auto privateOf = [](const QString& owner, const QString& keyer) {
        return Values{{kalin::DOCPUBLIC, false}, {kalin::MADEBY, owner}, {kalin::ENTEREDBY, keyer}};
    };
    // An incoming document belongs to its addressee in NAMEREF, where an outgoing one belongs to
    // its MADEBY. In both, the user who keyed it counts as well.
    const auto received = [](const QString& addressee, const QString& keyer) {
        return Values{{kalrecd::DOCPUBLIC, false}, {kalrecd::NAMEREF, addressee}, {kalrecd::ENTEREDBY, keyer}};
    };

    addOutgoing(ann);                                                      // 1
    addOutgoing(privateOf("ANN", "ANN"));                                  // 2
    addOutgoing(privateOf("BOB", "ANN"));                                  // 3
    addOutgoing(privateOf("ANN", "BOB"));                                  // 4
    // The copy is made from a parent that is already private, so its own public flag and the
    // parent's privacy disagree.
    const Document parent = addOutgoing(privateOf("ANN", "ANN"));          // 5, since made private
    addCopy(parent, {{kalin::COMPREF, "ACME"}, {kalin::DOCPUBLIC, true}}); // 6, public as its parent was

    addIncoming(received("BOB", "ANN"));                    // 1
    // ANN owns and keyed this one, so BOB's place in the distribution is the one thing that gives
    // him access.
    addRemarks(addIncoming(received("ANN", "ANN")), "BOB"); // 2
    addIncoming(received("ANN", "ANN"));                    // 3
    addIncoming(received("ANN", "BOB"));                    // 4

    // Masking and viewing are separate rights. BOB reads the title of Outgoing 6, a public copy,
    // but may not view it because its parent is private. With Incoming 2 it is the reverse: the
    // title is masked, yet he may view it as a recipient, though not edit it.
    const std::vector<Rights> cases = {
        {"a public letter", "BOB", Outgoing, 1, false, true, true},
        {"another's private letter", "BOB", Outgoing, 2, true, false, false},
        {"the same for a superuser", "ADMIN", Outgoing, 2, false, true, true},
        {"a private letter of the user's", "BOB", Outgoing, 3, false, true, true},
        {"a private letter the user keyed", "BOB", Outgoing, 4, false, true, true},
        {"a public copy of a letter since made private", "BOB", Outgoing, 6, false, false, true},
        {"the same for a superuser", "ADMIN", Outgoing, 6, false, true, true},
        {"a private document addressed to the user", "BOB", Incoming, 1, false, true, true},
        {"a private document distributed to the user", "BOB", Incoming, 2, true, true, false},
        {"another's private document", "BOB", Incoming, 3, true, false, false},
        {"the same for a superuser", "ADMIN", Incoming, 3, false, true, true},
        {"a private document the user registered", "BOB", Incoming, 4, false, true, true},
    };
    for (const Rights& rights : cases) {
        SCOPED_TRACE(rights.what);
        // Before the window is opened, so that its pages are built for this user.
        logIn(rights.user);
        inHub([&](Driver& hub) {
            showPage(hub, rights.direction);
            GridDriver list = hub.grid(listOf(rights.direction));
            list.select("Ref. No.", paddedNumber(rights.document));

            EXPECT_EQ(list.current("Title") == "** Private **", rights.masked);
            EXPECT_EQ(hub.isEnabled("View"), rights.view);
            EXPECT_EQ(hub.isEnabled("Attachments..."), rights.view);
            // Needs both the right to view and the outgoing page, so it is off for all incoming
            // cases.
            EXPECT_EQ(hub.isEnabled("Copy To..."), rights.view && rights.direction == Outgoing);
            EXPECT_EQ(hub.isEnabled("Edit Details"), rights.edit);
            // The caption gains an asterisk when there are remarks, so either form will do here.
            EXPECT_TRUE(hub.isEnabled("Distribution...") || hub.isEnabled("*Distribution..."));
            EXPECT_TRUE(hub.isEnabled("Search  & Report"));
            // "#2" asks for the second button with this caption.
            EXPECT_EQ(hub.isShown("Delete#2"), rights.user == "ADMIN") << "the contacts' Delete is the first";

            // A double click views only what View would.
            list.doubleClick("Title");
            EXPECT_EQ(desktop.opened.size(), rights.view ? 1 : 0);
            // The list of opened documents outlives the window, so without this the next case
            // would count this one too.
            desktop.opened.clear();
        });
    }
}

TEST_F(DocumentPages, AnEmptyListLeavesTheRowButtonsToSuperusers)
{
    // With no current row there is no privacy to judge, and the answer rests on the user alone:
    // BOB loses the three row buttons and ADMIN keeps them.
    for (const char* user : {"BOB", "ADMIN"}) {
        logIn(user);
        inHub([&](Driver& hub) {
            for (const Direction direction : {Direction::Outgoing, Direction::Incoming}) {
                showPage(hub, direction);
                EXPECT_THAT(hub.grid(listOf(direction)).column("Ref. No."), IsEmpty());
                for (const char* button : {"View", "Edit Details", "Attachments..."})
                    EXPECT_EQ(hub.isEnabled(button), QString(user) == "ADMIN") << button;
                for (const char* button : {"Distribution...", "Search  & Report"})
                    EXPECT_TRUE(hub.isEnabled(button));
            }
            EXPECT_TRUE(hub.isEnabled("Register..."));
        });
    }
}

TEST_F(DocumentPages, ACopyRecordShowsItsParentsDistributionAndAttachments)
{
    const Document parent = addOutgoing();
    addRemarks(parent, "BOB", "Seen on site");
    addAttachment(parent);
    // The inner call runs first, so the parent is number 2 and the orphan number 3. The copy of
    // the first document below becomes number 4.
    const Document orphan = addCopy(addOutgoing(), {{kalin::COMPREF, "ACME"}});
    addCopy(parent, {{kalin::COMPREF, "ACME"}});
    // Leaves document 3 pointing to a parent that is gone.
    project().kalin().remove(findDocument(project(), {Direction::Outgoing, orphan[kalin::DOCPARENT]}).row);

    inHub([&](Driver& hub) {
        GridDriver list = hub.grid("Outgoing");
        EXPECT_THAT(list.column("Company"), ElementsAre("ACME", "cc:ACME", "cc:ACME"));
        // The columns show a row's own remarks and attachments, so the copy has none here although
        // its buttons below take the parent's.
        EXPECT_THAT(list.column("Comm"), ElementsAre("remarks", "", ""));
        EXPECT_THAT(list.column("Att"), ElementsAre("attachment", "", ""));

        // Number 4 is the copy whose parent still exists: both buttons turn bold and gain an
        // asterisk for what belongs to document 1.
        list.select("Ref. No.", "00000004");
        EXPECT_TRUE(hub.isBold("*Distribution..."));
        EXPECT_TRUE(hub.isBold("*Attachments..."));
        EXPECT_EQ(hub.control("*Distribution...").toolTip(), "A recipient has made remarks");

        // The orphan has nowhere to take them from, so its buttons stay plain and without a tip.
        list.select("Ref. No.", "00000003");
        EXPECT_FALSE(hub.isBold("Distribution..."));
        EXPECT_FALSE(hub.isBold("Attachments..."));
        EXPECT_EQ(hub.control("Distribution...").toolTip(), "");
    });
}

TEST_F(DocumentPages, RowsAreColouredBySelectionAndTheCurrentRowSparesTheMarkers)
{
    // Numbers 1 to 3: the contact selected below, another contact of the same company, and another
    // company. Each should get a colour of its own.
    addOutgoing({{kalin::NAMEREF, "JONES"}});
    addOutgoing({{kalin::NAMEREF, "SMITH"}});
    addOutgoing({{kalin::COMPREF, "OTHER"}});
    // Incoming documents are matched to the contact by MADEBY, outgoing ones by NAMEREF.
    addIncoming({{kalrecd::MADEBY, "SMITH"}});
    addIncoming({{kalrecd::MADEBY, "JONES"}});

    inHub([&](Driver& hub) {
        hub.grid("Contacts").select("Code", "JONES");
        GridDriver outgoing = hub.grid("Outgoing");
        outgoing.select("Ref. No.", "00000003");
        EXPECT_EQ(outgoing.colour(0, "Title"), colour::yellow);
        EXPECT_EQ(outgoing.colour(1, "Title"), colour::white);
        EXPECT_EQ(outgoing.colour(2, "Title"), colour::currentRow);
        // The current row's colour stops short of Comm and Att, which keep the silver of a
        // document from another company.
        EXPECT_EQ(outgoing.colour(2, "Comm"), colour::silver);
        EXPECT_EQ(outgoing.colour(2, "Att"), colour::silver);

        showPage(hub, Direction::Incoming);
        GridDriver incoming = hub.grid("Incoming");
        EXPECT_EQ(incoming.colour(0, "Title"), colour::white);
        // Nothing was selected on this page, so the list itself starts on its last row.
        EXPECT_EQ(incoming.colour(1, "Title"), colour::currentRow);
        // The marker keeps the yellow of a document that belongs to the selected contact, JONES.
        EXPECT_EQ(incoming.colour(1, "Att"), colour::yellow);
    });
}

TEST_F(DocumentPages, NoHeadingIsBlueUntilOneIsClickedAndCompanyOrderFollowsTheCompany)
{
    // OTHER gets numbers 1 and 4 and ACME 2 and 3, so the order by company differs from the order
    // by number.
    addOutgoing({{kalin::COMPREF, "OTHER"}});
    addOutgoing();
    addOutgoing();
    addOutgoing({{kalin::COMPREF, "OTHER"}});

    inHub([&](Driver& hub) {
        GridDriver list = hub.grid("Outgoing");
        // Collects the headings of the columns the grid is sorted by, read afresh at each call.
        const auto blue = [&] {
            QStringList headings;
            for (const Column& column : list.grid().columns()) {
                if (column.isSorted())
                    headings << column.heading();
            }
            return headings;
        };
        EXPECT_THAT(blue(), IsEmpty());
        EXPECT_TRUE(hub.grid("Incoming").grid().columns()[2].isSorted()) << "Ref. No. of the incoming list";

        list.clickHeading("Company");
        EXPECT_THAT(blue(), ElementsAre("Company"));
        // In company order the list goes to the last document of the current company: 3 for ACME,
        // then 4 once OTHER is selected.
        EXPECT_EQ(list.current("Ref. No."), "00000003");
        hub.grid("Companies").select("Code", "OTHER");
        EXPECT_EQ(list.current("Ref. No."), "00000004");

        list.clickHeading("Date");
        EXPECT_THAT(blue(), ElementsAre("Date"));
        // The new order moves the rows, but the current document stays the same.
        EXPECT_EQ(list.current("Ref. No."), "00000004");
    });
}

} // namespace
} // namespace corvanelle::test
