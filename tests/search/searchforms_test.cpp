/*
 * Checks the search forms, the result lists behind them and the list of missing documents against
 * the stored rows and the files. A test fills the office, may log in as another user, and then
 * runs a script on each form as it opens. The helper search() gives back the number that the
 * search form returns, and inResults() goes one form deeper, to the list. Several tests change
 * rows or files while a list is open, so the order of steps inside the scripts matters.
 */
#include "library/documentlookups.h"
#include "library/storedfiles.h"
#include "platform/files/files.h"
#include "search/searchforms.h"
#include "support/forms/preview.h"
#include "support/office/tarvolis.h"

namespace corvanelle::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const QString noneFound = "No Records Found: No correspondence matching your criteria was found.";

class SearchForms : public Office {
protected:
    // JONES exists at both companies and SMITH only at ACME, so a contact code alone does not
    // settle the company. ORDER is the one incoming type, which keeps the two lists of types
    // distinguishable.
    SearchForms()
    {
        addUser("BOB");
        addCompany("ACME");
        addCompany("BOLT", {{kalcomp::FLAG, true}});
        addContact("ACME", "JONES");
        addContact("ACME", "SMITH");
        addContact("BOLT", "JONES");
        addType("LETTER");
        addType("FAX");
        addIncomingType("ORDER");
    }

    // Passes "current" as the number the caller stands on. Getting it back means that the search
    // neither found a document by number nor had one saved.
    QString search(Direction direction, const Script& script)
    {
        QString handedBack;
        drive([&] { handedBack = showSearch(app, direction, "current"); },
              {direction == Direction::Outgoing ? "SEARCH" : "SEARCHINCOMING", script});
        return handedBack;
    }

    // Searches without criteria.
    QString inResults(Direction direction, const Script& script)
    {
        // The result comes back through search() once the list and the form have closed, so a
        // number saved from the list reaches the test.
        const Visit list{direction == Direction::Outgoing ? "RESULTS" : "RESULTSINCOMING", script};
        return search(direction, [&](Driver& form) { form.click("Search", list); });
    }

    // Turns the reference numbers into integers in the order of the rows, so 00000003 above
    // 00000001 gives {3, 1}.
    static std::vector<int> listed(Driver& list)
    {
        std::vector<int> numbers;
        for (const QString& number : list.grid().column("Ref. No."))
            numbers.push_back(number.toInt());
        return numbers;
    }

    static Visit listing(const QString& name, const std::vector<int>& numbers)
    {
        // The numbers are captured by value because the script runs after this function has
        // returned.
        return {name, [numbers](Driver& list) { EXPECT_EQ(listed(list), numbers); }};
    }
};

TEST_F(SearchForms, JumpToANumberWhateverTheOtherCriteriaSay)
{
    addOutgoing();
    addOutgoing({{kalin::DOCPUBLIC, false}});
    addIncoming();
    logIn("BOB");
    // The title matches no document, so only the number can lead to a hit. The number is typed
    // with a leading space and without its zeros. No list is expected to open.
    const auto jump = [](Driver& form) {
        form.type("Title/Subject", "nothing like it");
        form.type("Doc. Reference No.", " 2");
        form.click("Search");
    };
    // Document 2 is not public, yet BOB's jump still hands its number back.
    EXPECT_EQ(search(Direction::Outgoing, jump), "00000002");
    // Only one incoming document exists, so number 2 is not found and the caller's own number
    // comes back unchanged.
    EXPECT_EQ(search(Direction::Incoming, jump), "current");
    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Not Found: Sorry - Document Reference No. NOT FOUND"));

    search(Direction::Incoming, [](Driver& form) {
        // Zeros alone do not count as a number: the ordinary search runs and opens its list.
        form.type("Doc. Reference No.", "000");
        form.click("Search", listing("RESULTSINCOMING", {1}));
    });
}

TEST_F(SearchForms, PassEveryBoxToTheScan)
{
    linkRegister(project());
    addCategory("SITE", "Site Matters");
    const QDate day(2024, 2, 20);
    // The enquiry and job numbers are stored right-aligned in ten characters, while the form is
    // given them without the padding.
    const Values wanted = {{kalin::MADEBY, "BOB"},       {kalin::COMPREF, "BOLT"},    {kalin::DOCTYPE, "FAX"},
                           {kalin::DATERAISED, day},     {kalin::CATEGORY, "SITE"},   {kalin::DOCTITLE, "New Roof"},
                           {kalin::OTHREF, "x/77"},      {kalin::KEYWORD3, "SLATE"},  {kalin::COMMENTS, "By hand"},
                           {kalin::ENQNO, "       567"}, {kalin::JOBNO, "      1234"}};
    const Document model = addOutgoing(wanted);
    // Each added row equals the model except in one field, so a single box is left to reject it.
    // The days before and after, 19 and 21 February, test both ends of the date range. These rows
    // keep the model's number, so a box that was ignored would show up as {1, 1} instead of {1}.
    for (const Assignment& difference :
         Values{{kalin::DATERAISED, day.addDays(-1)}, {kalin::DATERAISED, day.addDays(1)}})
        project().kalin().append(model.row, {difference});
    for (const TextField& field :
         {kalin::MADEBY, kalin::COMPREF, kalin::NAMEREF, kalin::DOCTYPE, kalin::CATEGORY, kalin::DOCTITLE,
          kalin::OTHREF, kalin::KEYWORD3, kalin::COMMENTS, kalin::ENQNO, kalin::JOBNO})
        project().kalin().append(model.row, {{field, "OTHER"}});

    search(Direction::Outgoing, [&](Driver& form) {
        // Company comes before Contact because leaving the Company box empties the contact on this
        // form.
        form.type("Company", "bolt");
        form.choose("Contact", "JONES");
        form.choose("Document Type", "FAX");
        // Part of a text is enough and case does not count: "roof" finds "New Roof" and "/7" finds
        // "x/77". The word typed in Keyword 2 is stored in KEYWORD3, so a keyword must be found
        // whichever column holds it.
        for (const auto& [box, text] : {std::pair("Originator", "bob"),
                                        {"Date Raised - From:", "20022024"},
                                        {"Date Raised - To", "20022024"},
                                        {"Category", "site"},
                                        {"Title/Subject", "roof"},
                                        {"Their Ref.", "/7"},
                                        {"Keyword 2", "slate"},
                                        {"Comments / Notes", "hand"},
                                        {"Enquiry No.", "567"},
                                        {"Job No.", "1234"}})
            form.type(box, text);
        form.click("Search", listing("RESULTS", {1}));
        // The second search uses the boxes as the first one left them and must not add to its
        // hits.
        form.click("Search", listing("RESULTS", {1}));
    });
}

TEST_F(SearchForms, LetAChoiceBeTakenBackButNotACategoryBeSkipped)
{
    addIncoming({{kalrecd::NAMEREF, "GONE"}});
    search(Direction::Incoming, [&](Driver& form) {
        EXPECT_EQ(form.focused(), "Company");
        // LETTER and FAX are outgoing types and must not be offered here.
        EXPECT_THAT(form.choices("Document Type"), ElementsAre("ORDER"));
        form.type("Company", "acme");
        // Three ways to empty the contact: choosing the same one again, the button, and tabbing
        // out of Company even though the company is unchanged.
        const std::vector<Action> takingBack = {[&] { form.choose("Contact", "SMITH"); },
                                                [&] { form.click("Any Contact"); },
                                                [&] { form.focus("Company"), form.press(Qt::Key_Tab); }};
        for (const Action& takeBack : takingBack) {
            // Chosen afresh in each round, so that the next way has something to take back.
            form.choose("Contact", "SMITH");
            EXPECT_EQ(form.text("Contact"), "SMITH");
            takeBack();
            EXPECT_EQ(form.text("Contact"), "");
        }
        form.click("Search", listing("RESULTSINCOMING", {1}));

        form.type("Addressee", "gone");
        form.click("Search");
        EXPECT_THAT(dialogs.takeBoxes(), ElementsAre(noneFound));
        // The search before had left one hit in this table. A search that finds nothing must empty
        // it as well, or the old hit would remain.
        EXPECT_EQ(Table(app.workstation.tempDir + "TMPIN.DBF", Access::ReadOnly).rowCount(), 0) << "the last hits";

        form.focus("Category");
        // Tab on the empty box keeps the cursor there without the usual notice, but Esc must still
        // close the form.
        form.press(Qt::Key_Tab);
        EXPECT_EQ(form.focused(), "Category");
        EXPECT_FALSE(dialogs.notices.join('\n').contains("cannot be left empty"));
        form.press(Qt::Key_Escape);
        EXPECT_FALSE(form.isOpen());
    });
}

TEST_F(SearchForms, ListTheHitsFoundBeforeEsc)
{
    // The file's last row comes first in the order of the list, as outside code may have left it.
    const Row model = addOutgoing().row;
    project().kalin().locked([&] {
        // Stops at 2999, so that the last row, number 3000, can be added with an originator that
        // sorts early.
        for (int number = 2; number < 3000; ++number)
            project().kalin().append(model, {{kalin::DOCNO, paddedNumber(number)}});
        project().kalin().append(model, {{kalin::DOCNO, paddedNumber(3000)}, {kalin::MADEBY, "AAA"}});
    });
    int asked = 0;
    // Answers false on the second call only, which ends the scan part way through the 3000 rows.
    dialogs.onKeepGoing = [&] { return ++asked != 2; }; // the first look only clears the type-ahead

    inResults(Direction::Outgoing, [](Driver& list) {
        const QStringList numbers = column(list.grid().grid().rows(), kalin::DOCNO);
        EXPECT_GT(numbers.size(), 0);
        EXPECT_LT(numbers.size(), 3000);
        // With 250 hits the last must be 00000250. Had the scan followed the order of the list,
        // number 3000 would come first and the last number would be one below the count.
        EXPECT_EQ(numbers.last(), paddedNumber(static_cast<int>(numbers.size()))); // the first ones, in order
    });
    // Stopping early is no failed search, so no message is due.
    EXPECT_THAT(dialogs.takeBoxes(), IsEmpty());
}

TEST_F(SearchForms, SortByFiveHeadingsAndPrintInThatOrder)
{
    const QDate day(2024, 2, 20);
    const Document parent = addOutgoing({{kalin::MADEBY, "BOB"}, {kalin::DATERAISED, day}});
    addOutgoing({{kalin::COMPREF, "BOLT"}, {kalin::NAMEREF, "ZOE"}, {kalin::DATERAISED, day}});
    // The copy has a company that sorts first and no date, which places it differently under the
    // several headings.
    addCopy(parent, {{kalin::COMPREF, "AAA"}, {kalin::DATERAISED, QDate()}});

    inResults(Direction::Outgoing, [](Driver& list) {
        EXPECT_THAT(listed(list), ElementsAre(3, 2, 1));
        // The copy's company is shown with "cc:" in front, but sorting goes by the code: AAA comes
        // before ACME, while "cc:AAA" would come after BOLT.
        EXPECT_THAT(list.grid().column("Company"), ElementsAre("cc:AAA", "BOLT", "ACME"));
        // The clicks follow one another on the same list, so each starts from the order that the
        // one before left. Title expects just the order that Ref. No. produced.
        const std::vector<std::pair<QString, std::vector<int>>> orders = {
            {"Ref. No.", {1, 2, 3}}, {"Title", {1, 2, 3}},   {"Raised By", {2, 3, 1}},
            {"Date", {3, 2, 1}},     {"Company", {3, 1, 2}}, {"Contact", {1, 3, 2}}};
        for (const auto& [heading, numbers] : orders) {
            list.grid().clickHeading(heading);
            EXPECT_EQ(listed(list), numbers) << heading.toStdString();
        }
        // Contact was clicked last, so the printout must run 1, 3, 2 like the list.
        EXPECT_THAT(previewOf(list, "Print").text(), testing::ContainsRegex("00000001.*00000003 BOB cc:AAA.*00000002"));
    });
}

TEST_F(SearchForms, MaskAndLockWhatIsPrivateToTheUser)
{
    // BOB stands here in MADEBY, which on the incoming side holds the sender's contact, and that
    // gives the user BOB no right to read. The second document is addressed to him through
    // NAMEREF.
    addIncoming({{kalin::DOCPUBLIC, false}, {kalin::DOCTITLE, "Salaries"}, {kalrecd::MADEBY, "BOB"}});
    const Document own = addIncoming({{kalin::DOCPUBLIC, false}, {kalrecd::NAMEREF, "BOB"}});
    addAttachment(own);
    // The recipient row starts without a read date, so the one checked below must come from
    // opening the document.
    project().kalis().append({{kalis::DOCNO, own.number()}, {kalis::NAMEREF, "BOB"}});
    logIn("BOB");

    inResults(Direction::Incoming, [&](Driver& list) {
        EXPECT_THAT(list.grid().column("Title"), ElementsAre("** Private **", "Title 2"));
        // The list opens on the masked row, so these buttons must be disabled without any
        // selection.
        for (const char* button : {"View Document", "Edit Document Details", "Attachments..."})
            EXPECT_FALSE(list.isEnabled(button)) << button;
        EXPECT_FALSE(list.isShown("Delete Document"));
        // A double click is a second way to open a document and must be barred as the button is.
        list.grid().doubleClick("Title");
        EXPECT_THAT(previewOf(list, "Print").text(), AllOf(HasSubstr("** Private **"), Not(HasSubstr("Salaries"))));
        EXPECT_THAT(desktop.opened, IsEmpty());

        list.grid().select("Addressee", "BOB");
        list.grid().doubleClick("Title");
        const QDate firstRead = clock.today();
        // The second opening happens a day later, which shows that the date of the first reading
        // is kept and not overwritten.
        clock.time = clock.time.addDays(1);
        list.click("View Document");
        EXPECT_EQ(recipientRow(project(), own.key(), "BOB")[kalis::READ_DOC], firstRead);
        list.click("*Attachments...", {"DOCATTS"});
    });
    // The own document was opened twice, by double click and by button, and the masked one not at
    // all.
    EXPECT_THAT(desktop.opened, ElementsAre(documentFile(project(), own).path, documentFile(project(), own).path));
}

TEST_F(SearchForms, GoByTheStoredRowNotByTheListsCopy)
{
    const Document moved = addOutgoing();
    const Document hidden = addOutgoing();
    logIn("BOB");

    inResults(Direction::Outgoing, [&](Driver& list) {
        // The company is part of the path, so the changed row points to another file than the
        // list's copy does. Only the file made on the next line is the right one to open.
        const Document now{Direction::Outgoing, project().kalin().update(moved.row, {{kalin::COMPREF, "BOLT"}})};
        const QString file = makeFile(documentFile(project(), now).path);
        // Made private after the list was filled: the row still looks readable, and the refusal
        // comes only when it is opened.
        project().kalin().update(hidden.row, {{kalin::DOCPUBLIC, false}});

        list.click("View Document");
        list.grid().select("Ref. No.", hidden.number());
        list.click("View Document");
        EXPECT_THAT(desktop.opened, ElementsAre(file));
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Sorry - This document is private."));
    });

    logIn("ADMIN");
    inResults(Direction::Outgoing, [&](Driver& list) {
        // The list was filled with BOLT, so the removal has to find the file through the stored
        // ACME. It then ends up in the incoming folder.
        project().kalin().update(moved.row, {{kalin::COMPREF, "ACME"}});
        list.grid().select("Ref. No.", moved.number());
        dialogs.answers = {Answer::Yes};
        list.click("Delete Document");
    });
    EXPECT_EQ(files::read(app.workstation.ini.incoming + "00000001.DOC"), "00000001.DOC");
}

TEST_F(SearchForms, ShowASavedDocumentAndHandItsNumberBack)
{
    addCategory("GEN", "General");
    addOutgoing({{kalin::KEYWORD1, "ROOF"}});
    addOutgoing();
    const auto edit = [](Driver& dialog) {
        dialog.type("Title/Subject", "Renamed");
        dialog.type("Date Raised", "06032024");
        dialog.click("Save");
    };
    const QString handedBack = inResults(Direction::Outgoing, [&](Driver& list) {
        list.click("Edit Document Details", {"RESUDOCUMENT", edit});
        // The list is sorted again after the save, and the selection stays on the saved document
        // rather than on its old position.
        EXPECT_THAT(listed(list), ElementsAre(2, 1));
        EXPECT_EQ(list.grid().current("Title"), "Renamed");
        list.grid().select("Ref. No.", "00000002");
        // Opened and closed without saving, so number 1 must still be handed back and not number
        // 2.
        list.click("Edit Document Details", {"RESUDOCUMENT"});
    });
    EXPECT_EQ(handedBack, "00000001");
}

TEST_F(SearchForms, RemoveDocumentsWithoutReplacingAFileInTheIncomingFolder)
{
    addOutgoing();
    addAttachment(addOutgoing());
    const QString incoming = app.workstation.ini.incoming;
    // Takes the plain name, the first numbered name and the attachment's name, so that each
    // removed file has to find a free one.
    for (const char* name : {"00000002.DOC", "00000002(1).DOC", "00000002(Att 00000001).PDF"})
        makeFile(incoming + name, "earlier");

    inResults(Direction::Outgoing, [&](Driver& list) {
        // One answer for each of the three clicks on Delete Document: the first leaves both rows,
        // the second removes number 2 and the third number 1.
        dialogs.answers = {Answer::No, Answer::Yes, Answer::Yes};
        list.grid().select("Ref. No.", "00000002");
        list.click("Delete Document");
        EXPECT_THAT(listed(list), ElementsAre(1, 2));
        list.click("Delete Document");
        EXPECT_EQ(list.grid().current("Ref. No."), "00000001");
        list.click("Delete Document");
        EXPECT_THAT(listed(list), IsEmpty());
        // With no row left there is nothing to act on, so the buttons are disabled.
        EXPECT_FALSE(list.isEnabled("Delete Document") || list.isEnabled("View Document"));
    });

    // The plain name and (1) were taken, so the document arrives as (2) with its own content.
    EXPECT_EQ(files::read(incoming + "00000002(2).DOC"), "00000002.DOC");
    EXPECT_EQ(files::read(incoming + "00000002(Att 00000001).PDF"), "earlier");
    // Three earlier files, documents 1 and 2, and the attachment under another name make six.
    EXPECT_EQ(files::list(incoming).size(), 6);
    EXPECT_TRUE(project().kalin().rows().empty());
}

TEST_F(SearchForms, ListAndPrintMissingDocuments)
{
    addOutgoing();
    const Document lost = addOutgoing({{kalin::MADEBY, "BOB"}, {kalin::DOCTYPE, "FAX"}});
    const Document secret = addOutgoing({{kalin::DOCPUBLIC, false}, {kalin::DOCTYPE, "FAX"}});
    logIn("BOB");
    // The list starts on the private row, so Edit is disabled until BOB's own document is
    // selected.
    const auto browse = [&](Driver& list) {
        EXPECT_THAT(list.grid().column("Title"), ElementsAre("** Private **", "Title 2"));
        EXPECT_FALSE(list.isEnabled("Edit Document Details"));
        EXPECT_THAT(previewOf(list, "Print").text(), AllOf(HasSubstr("00000002.DOC"), Not(HasSubstr("Title 3"))));
        list.grid().select("Raised By", "BOB");
        list.click("Edit Document Details", {"RESUDOCUMENT"});
    };
    const auto check = [&](Driver& form) {
        // The files all still exist at this point, so the check must report that it found none.
        form.click("Search");
        EXPECT_THAT(dialogs.takeBoxes(), ElementsAre(noneFound));

        form.focus("Company");
        for (int i = 0; i < 3; ++i)
            form.press(Qt::Key_Tab);
        EXPECT_EQ(form.focused(), "Document Type");
        form.choose("Document Type", "FAX");
        // Choosing the same type twice keeps it on this form, where the search form would take a
        // repeated choice of contact back.
        form.choose("Document Type", "FAX");
        form.type("Company", "acme");
        form.choose("Contact", "JONES");
        form.focus("Company");
        // Leaving Company unchanged keeps the contact here, again unlike the search form.
        form.press(Qt::Key_Tab);
        EXPECT_EQ(form.text("Contact") + form.text("Document Type"), "JONESFAX");

        // Erased while the form is open, so the same criteria that are already filled in now lead
        // to a list.
        files::erase(documentFile(project(), lost).path);
        files::erase(documentFile(project(), secret).path);
        form.click("Search", {"LOSTDOCS", browse});
    };
    drive([this] { showMissingDocs(app); }, {"MISSINGDOCS", check});
}

} // namespace
} // namespace corvanelle::test
