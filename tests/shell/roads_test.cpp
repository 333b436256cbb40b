/*
 * Follows a document from one desk to another: it is written or registered in the hub, spotted by
 * the recipient's main menu, read, remarked on and marked as dealt with. The constructor sets up
 * the people, company, types and keyword that the forms need, and the helpers run the reading side
 * in the same way for letters and received documents. The writing side must finish first, since
 * the recipient's menu finds its work in the shared project tables. The last test stays in the hub
 * and checks where it stands after a search.
 */
#include "hub/hub.h"
#include "library/documentlookups.h"
#include "library/storedfiles.h"
#include "platform/files/files.h"
#include "recordingalerts.h"
#include "shell/shellforms.h"
#include "support/fakeprogram.h"
#include "support/forms/driver.h"
#include "support/office/writerdesk.h"

#include <QTimer>

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const QString hubButton = "Companies, Contacts & Correspondence";
const QString outgoingButton = "Outgoing Correspondence Distributed to Me";
const QString incomingButton = "Incoming Correspondence Distributed to Me";
const QString awaitingButton = "Documents Awaiting My Distribution";

// ANN writes and registers at the first workstation; BOB, who is in the Default Distribution, reads at another.
class Roads : public Office {
protected:
    // Entries come before what refers to them: the company before its contact, the category before
    // the type that names it. Logging in comes last, when ANN exists.
    Roads()
    {
        addUser("ANN", {{kalusr::ALLOWPRIV, true}});
        addUser("BOB", {{kalusr::STD_ACTN, true}});
        addCompany("ACME");
        addContact("ACME", "JONES", {{kalcont::ADDRESS, "1 High Street\r\nLeeds"}});
        addCategory("GEN", "General");
        addType("LETTER", {{kaldtyp::CATCODE, "GEN"}});
        addIncomingType("POST");
        project().kalkeyw().append({{kalkeyw::KEYWORD, "TENDER"}});
        logIn("ANN");
    }

    // Serves both the compose and the register form, so the type passed in must be one set up for
    // that direction. The keyword is typed in small letters although it is stored as TENDER.
    static void fillIn(Driver& form, const QString& type, const QString& title)
    {
        form.choose("Document Type", type);
        form.type("Category", "GEN");
        form.type("Title/Subject", title);
        form.type("Keyword 1", "tender");
    }

    static void waitTwoMinutes(Driver& menu)
    {
        // Fires the menu's own timer at once by its signal name; the menu must have such a timer
        // as a direct child.
        QMetaObject::invokeMethod(menu.form().findChild<QTimer*>({}, Qt::FindDirectChildrenOnly), "timeout");
    }

    // BOB's main menu marks the button, and unmarks it once he has dealt with what it led him to.
    void readAndDealWith(Desk& bob, const QString& button, const Visit& list)
    {
        // New for each call, so the single sound expected below belongs to this one visit to the
        // menu.
        RecordingAlerts alerts;
        drive([&] { showMenuMain(bob.app, alerts); }, {"MENUMAIN", [&](Driver& menu) {
                                                           waitTwoMinutes(menu);
                                                           // A failure here leaves only this script, and the
                                                           // checks after the drive still run.
                                                           ASSERT_TRUE(menu.isBold(button + " *"));
                                                           menu.click(button + " *", list);
                                                           EXPECT_FALSE(menu.isBold(button));
                                                       }});
        // The number of flashes is left open, but the sound must be played exactly once.
        EXPECT_GT(alerts.flashes, 0);
        EXPECT_EQ(alerts.played.size(), 1);
    }

    static Script readRemarkAndDeal(const QString& expectedNotes)
    {
        // Captures by value, because the script runs after this function has returned and its
        // parameter may be gone.
        return [=](Driver& list) {
            EXPECT_EQ(list.text("Document Comments / Notes :"), expectedNotes);
            // Viewing the document is what fills in First Read, so it has to come before the check
            // on that field.
            list.click("View Document(s)");
            EXPECT_FALSE(list.text("First Read").trimmed().isEmpty());
            list.type("My Comments / Notes", "Seen, will price");
            list.click("Mark as 'Dealt With'");
            list.press(Qt::Key_Escape);
        };
    }

    static void expectReadRemarkedAndDone(const Project& project, const DocumentKey& document)
    {
        // Looks at BOB's row in the project tables and not at the form, to prove that the entries
        // were stored.
        const Row own = recipientRow(project, document, "BOB");
        EXPECT_TRUE(own[kalis::READ_DOC].isValid());
        EXPECT_TRUE(own[kalis::DEALTWITH]);
        EXPECT_EQ(own[kalis::COMMENTS], "Seen, will price");
    }

    // The base class is built first, so the workstation settings can already be read here.
    const QString incoming = app.workstation.ini.incoming;
};

TEST_F(Roads, ALetterIsWrittenInTheHubFilledByTheWordProcessorAndDealtWithAtAnotherDesk)
{
    WriterDesk real(*this);
    // Puts a command that does nothing in place of the system's opener for the length of this
    // test.
    const FakeProgram opener("xdg-open", "true");
    const Script compose = [](Driver& form) {
        fillIn(form, "LETTER", "Roof tender");
        form.type("Comments / Notes", "Please price");
        form.click("Compose...");
    };
    const Script editor = [](Driver& form) {
        // Nobody has picked a recipient; BOB is there through the default distribution alone.
        EXPECT_THAT(form.grid().column("Recipient"), ElementsAre("BOB"));
        form.press(Qt::Key_Escape);
    };
    drive([&] { showCompanies(real.app); },
          {"COMPANIES", [&](Driver& hub) {
               // One click leads through three forms, listed in the order they open: writing,
               // options and distribution.
               hub.click(
                   "Create New...",
                   {{"COMPOSE", compose}, {"DOCOPTIONS", [](Driver& o) { o.click("Ok"); }}, {"DOCUMENTDIST", editor}});
               EXPECT_THAT(hub.grid("Outgoing").column("Ref. No."), ElementsAre("00000001"));
           }});

    const Document letter = findDocument(project(), {Direction::Outgoing, "00000001"});
    const StoredFile file = documentFile(project(), letter);
    const std::string text = textOfLetter(file.path).toStdString();
    EXPECT_THAT(text, HasSubstr("1/ANN"));
    // The address was given to the contact in the constructor, so finding it shows that the letter
    // was filled in from the record.
    EXPECT_THAT(text, HasSubstr("1 High Street"));

    Desk& bob = secondDesk("BOB");
    readAndDealWith(bob, outgoingButton, {"OUTGOINGDOCS", readRemarkAndDeal("Please price")});
    // BOB views a copy in his temporary folder. The copy is read-only so that changes are not made
    // there by mistake, while the stored letter stays writable.
    ASSERT_THAT(bob.desktop.opened, ElementsAre(bob.app.workstation.tempDir + "00000001.DOC"));
    EXPECT_TRUE(files::isReadOnly(bob.desktop.opened.first()));
    EXPECT_FALSE(files::isReadOnly(file.path));
    expectReadRemarkedAndDone(project(), letter.key());
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
}

TEST_F(Roads, AReceivedDocumentIsRegisteredInTheHubReviewedByItsAddresseeAndDealtWith)
{
    // The file lies in the incoming folder and is queued as the answer to Pick File.
    dialogs.picks = {makeFile(incoming + "Quote.pdf", "quote")};
    const Script registering = [](Driver& form) {
        form.choose("Contact", "JONES");
        fillIn(form, "POST", "Quote for roof");
        form.type("Addressee", "bob");
        form.type("Comments / Notes", "Urgent");
        form.click("Pick File");
        form.click("Register");
    };
    drive([&] { showCompanies(app); },
          {"COMPANIES", [&](Driver& hub) {
               // The incoming side of the hub has to be showing before Register can be clicked.
               hub.click("Incoming Documents");
               hub.click(
                   "Register...",
                   {{"REGISTER", registering}, {"DOCOPTIONS", [](Driver& o) { o.click("Ok"); }}, {"INCOMINGDIST"}});
               EXPECT_THAT(hub.grid("Incoming").column("Ref. No."), ElementsAre("00000001"));
           }});

    const DocumentKey received{Direction::Incoming, "00000001"};
    // Registering moves the file: the incoming folder is empty afterwards and the stored document
    // has the same content.
    EXPECT_THAT(files::list(incoming), IsEmpty());
    EXPECT_EQ(files::read(documentFile(project(), findDocument(project(), received)).path), "quote");

    Desk& bob = secondDesk("BOB");
    // The document first waits for its addressee to distribute it. Opening the distribution form
    // and closing it again is enough to clear that mark.
    readAndDealWith(bob, awaitingButton, {"AWAITINGDIST", [](Driver& list) {
                                              list.click("*Distribution...", Visit{"INCOMINGDIST"});
                                              list.press(Qt::Key_Escape);
                                          }});
    // Distribution has set this field, and only now does the document show up under BOB's incoming
    // correspondence, so the two visits cannot change places.
    EXPECT_TRUE(findDocument(project(), received)[kalrecd::INCOMING]);
    readAndDealWith(bob, incomingButton, {"INCOMINGDOCS", readRemarkAndDeal("Urgent")});
    EXPECT_THAT(bob.desktop.opened, ElementsAre(bob.app.workstation.tempDir + "00000001.PDF"));
    EXPECT_TRUE(files::isReadOnly(bob.desktop.opened.first()));
    expectReadRemarkedAndDone(project(), received);
}

TEST_F(Roads, AfterASearchTheHubGoesToTheDocumentThatCameBackIfItIsStillThere)
{
    addCompany("OTHER");
    addContact("OTHER", "SMITH");
    addOutgoing();
    // Belongs to another company and contact than the first document, so a jump to it can be seen
    // in both grids.
    const Document other = addOutgoing({{kalin::COMPREF, "OTHER"}, {kalin::NAMEREF, "SMITH"}});
    const Visit closeSearch{"SEARCH", [](Driver& search) { search.press(Qt::Key_Escape); }};

    drive([&] { showCompanies(app); }, {"COMPANIES", [&](Driver& hub) {
                                            hub.grid("Outgoing").select("Ref. No.", "00000002");
                                            hub.click("Search  & Report", closeSearch);
                                            // The hub has moved to the company and contact of the
                                            // document selected when the search closed.
                                            EXPECT_EQ(hub.grid("Companies").current("Code"), "OTHER");
                                            EXPECT_EQ(hub.grid("Contacts").current("Code"), "SMITH");

                                            hub.grid("Companies").select("Code", "ACME");
                                            hub.grid("Outgoing").select("Ref. No.", "00000002");
                                            // Removed through another desk while the hub still has
                                            // it selected. With the document gone there is nowhere
                                            // to jump to, so the hub stays on ACME.
                                            secondDesk().project().kalin().remove(other.row);
                                            hub.click("Search  & Report", closeSearch);
                                            EXPECT_EQ(hub.grid("Companies").current("Code"), "ACME");
                                        }});
}

} // namespace
} // namespace corvanelle::test
