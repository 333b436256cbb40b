/*
 * Covers the ways a document enters the register: a letter is composed, an existing file
 * introduced, a received file registered, or a copy recorded for a further contact. A script fills
 * the main form, and when the document has been made an options dialog follows, which noOptions
 * closes. The tests then compare the stored row, the files on disk, the messages and what the
 * desktop was asked to open. refusal walks through a form's checks one press at a time.
 */
#include "library/letters.h"
#include "library/parameters.h"
#include "registeroffice.h"
#include "support/office/tarvolis.h"
#include "support/office/writerdesk.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class NewDocuments : public RegisterOffice {
protected:
    // Incoming post is switched off so that documents are made without the distribution step; the
    // test that needs it switches it on again.
    NewDocuments() { project().settings.recvMail = false; }

    static void fillIn(Driver& form, const QString& type)
    {
        // These four entries are enough to get past the checks on type, category, title and
        // keyword.
        form.choose("Document Type", type);
        form.type("Category", "GEN");
        form.type("Title/Subject", "Tender");
        form.type("Keyword 1", "gen");
    }

    // Presses the button, which is to refuse with this message, and says where the focus went.
    QString refusal(Driver& form, const QString& button)
    {
        form.click(button);
        // Taking the texts also clears them, so the next call sees its own messages alone. If the
        // button succeeds without a message, the result begins with " > ", followed by the focused
        // box.
        return dialogs.takeTexts().join('|') + " > " + form.focused();
    }

    // The desk is a parameter because the test with the real word processor brings an App of its
    // own.
    Document compose(const Script& script, App& desk)
    {
        Document made;
        drive([&] { made = composeLetter(desk, "ACME", "JONES"); }, {{"COMPOSE", script}, noOptions});
        return made;
    }

    // Leave this visit out where no letter is completed, as the dialog does not come up then.
    const Visit noOptions{"DOCOPTIONS", [](Driver& options) { options.click("Ok"); }};
};

TEST_F(NewDocuments, ALetterIsRecordedFilledAndOpened)
{
    // With the register linked, job 77 is filed in its own folder under C:\Jobs rather than under
    // the usual root.
    linkRegister(project());
    makeFile(templateFile(project(), "LETTER"), "[OUR REF] to [THEIR FULLNAME]");
    // GEN begins GENERAL and needs no question. No is the answer for ROOF and Yes for TENDER, so
    // TENDER alone joins the keywords, while the letter keeps all three as typed.
    dialogs.answers = {Answer::No, Answer::Yes};

    const Document letter = compose(
        [&](Driver& form) {
            // The word processor is already running while the form is being filled in, and must
            // have been closed again by the end of the test.
            EXPECT_TRUE(wordProcessor.running());
            EXPECT_EQ(form.focused(), "Contact");
            // BUST and LEFT are missing here because correspondence with them has ceased.
            EXPECT_THAT(form.choices("Company"), ElementsAre("ACME", "OTHER"));
            EXPECT_THAT(form.choices("Contact"), ElementsAre("JONES"));
            EXPECT_THAT(form.choices("Document Type"), ElementsAre("FAX", "LETTER"));
            form.choose("Document Type", "LETTER");
            form.type("Originator", "bob");
            form.type("Title/Subject", "Tender return");
            form.type("Their Ref.", "AC/17");
            form.type("Keyword 1", "gen");
            form.type("Keyword 2", "roof");
            form.type("Keyword 4", "tender");
            form.type("Comments / Notes", "By hand");
            form.type("Job No.", "77");
            form.click("Compose...");
        },
        app);

    QStringList stored;
    for (const TextField& field :
         {kalin::DOCNO, kalin::MADEBY, kalin::ENTEREDBY, kalin::DOCREF, kalin::COMPREF, kalin::NAMEREF, kalin::DEPT,
          kalin::DOCTITLE, kalin::OTHREF, kalin::ADDRESS, kalin::KEYWORD1, kalin::KEYWORD2, kalin::KEYWORD3,
          kalin::KEYWORD4, kalin::DOCTYPE, kalin::JOBNO, kalin::CATEGORY, kalin::COMMENTS, kalin::ATTEXT})
        stored << letter[field];
    // The reference joins the number without its zeros, the originator, the user who entered it
    // and the job: 1/BOB/ANN/77. The empty third keyword shows as two bars together, and job 77 is
    // filled with eight blanks to ten places.
    EXPECT_EQ(stored.join('|'),
              "00000001|BOB|ANN|1/BOB/ANN/77|ACME|JONES|QS|Tender return|AC/17|1 High Street\r\nLeeds|"
              "GEN|ROOF||TENDER|LETTER|        77|GEN|By hand|DOC");
    EXPECT_EQ(letter.date(), clock.today());
    EXPECT_THAT(column(project().kalkeyw().rows(KALKEYW1), kalkeyw::KEYWORD), ElementsAre("GENERAL", "TENDER"));
    EXPECT_THAT(desktop.opened, ElementsAre(R"(C:\Jobs\77 BOLT  York\General\ACME____\00000001.DOC)"));
    EXPECT_EQ(contentOf(letter), "1/BOB/ANN/77 to Jones Contact");
    EXPECT_FALSE(wordProcessor.running());
}

TEST_F(NewDocuments, TheRealWordProcessorMakesTheTemplateAndFillsTheLetter)
{
    WriterDesk real(*this);
    // Opening the finished letter runs the command true, which does nothing and reports success,
    // so no window appears during the test.
    const FakeProgram opener("xdg-open", "true");

    const Document letter = compose(
        [](Driver& form) {
            // No template is put in place beforehand, unlike in the test above; the word processor
            // has to produce it.
            fillIn(form, "LETTER");
            form.click("Compose...");
        },
        real.app);

    const std::string text = textOfLetter(documentFile(project(), letter).path).toStdString();
    EXPECT_THAT(text, HasSubstr("1/ANN"));
    EXPECT_THAT(text, HasSubstr("1 High Street"));
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
}

TEST_F(NewDocuments, ComposingChecksItsBoxesInOrder)
{
    drive([&] { composeLetter(app, "ACME", ""); },
          {"COMPOSE", [&](Driver& form) {
               EXPECT_EQ(form.text("Category"), "01"); // the first, of those that every database starts with
               // A script step puts right just the box complained of, so the next press shows
               // which check comes next: contact, type, date, category, title, keyword.
               EXPECT_EQ(refusal(form, "Compose..."), "You must Select a Contact at ACME. > Contact");
               form.choose("Contact", "JONES");
               EXPECT_EQ(refusal(form, "Compose..."), "You must Select the document type > Document Type");
               form.choose("Document Type", "FAX");
               form.type("Date Raised", "");
               EXPECT_EQ(refusal(form, "Compose..."), "You must complete the Date Raised > Date Raised");
               // The refusal left the focus in Date Raised, so F8 acts on that box, and the date
               // is not complained of again.
               form.press(Qt::Key_F8);
               EXPECT_EQ(refusal(form, "Compose..."), "You must select the Document Category > Category");
               form.type("Category", "GEN");
               EXPECT_EQ(refusal(form, "Compose..."), "You must complete the Document Title/Subject > Title/Subject");
               form.type("Title/Subject", "Tender");
               EXPECT_EQ(refusal(form, "Compose..."), "You must complete one or more Keyword > Keyword 1");
               form.press(Qt::Key_Escape);
           }});
    EXPECT_TRUE(project().kalin().rows().empty());
}

TEST_F(NewDocuments, TheAddressFollowsTheCompany)
{
    // JONES exists at both companies, so the contact stays valid when the company changes and the
    // address alone tells them apart.
    addContact("OTHER", "JONES", {{kalcont::ADDRESS, "2 Low Road"}});
    drive([&] { composeLetter(app, "ACME", "JONES"); }, {"COMPOSE", [](Driver& form) {
                                                             form.type("Company", "OTHER");
                                                             // Moving the focus away ends the typing in Company
                                                             // before the address is read.
                                                             form.focus("Title/Subject");
                                                             EXPECT_EQ(form.text("Address"), "2 Low Road");
                                                         }});
}

TEST_F(NewDocuments, ALetterWithoutATemplateKeepsItsRowButNotALeftOverFile)
{
    wordProcessor.absent = true;
    // This file has the very name the new letter will get. It must not pass for the letter, so it
    // ends up renamed to 00000001(1).DOC, while the row stays although no document could be made.
    makeFile(root + R"(General\ACME____\00000001.DOC)", "left over");

    drive([&] { composeLetter(app, "ACME", "JONES"); }, {"COMPOSE", [](Driver& form) {
                                                             fillIn(form, "LETTER");
                                                             form.click("Compose...");
                                                             EXPECT_FALSE(form.isOpen());
                                                         }});

    EXPECT_EQ(dialogs.last().text, "Problem Creating Document");
    EXPECT_TRUE(findDocument(project(), {Direction::Outgoing, "00000001"}));
    EXPECT_THAT(files::list(root + R"(General\ACME____\)"), ElementsAre("00000001(1).DOC"));
}

TEST_F(NewDocuments, AnUnreadableRegisterAdvisesTypingOnlyWhereALetterCanBeFiledSo)
{
    linkRegister(project());
    makeFile(templateFile(project(), "LETTER"), "[OUR REF]");
    struct Case {
        const char* damaged;
        bool typingDoes; // the folder rule reads no clients
    };
    // The damaged jobs table comes first and must leave no letter behind. The second round then
    // finds an empty table, which is why one row and the number 00000001 are expected.
    for (const auto& [damaged, typingDoes] : {Case{"KALJOBS.CDX", false}, Case{"KALCLNT.CDX", true}}) {
        const QString table = QString("C:\\Tarvolis\\") + damaged;
        const QByteArray sound = files::read(table);
        files::write(table, QByteArray(1024, 'x'));
        // Listed after the damage is done, so the later comparison shows whether the program added
        // or removed files in the register's folder.
        const QStringList registerFiles = files::listTree("C:\\Tarvolis\\");
        Visits visits{{"COMPOSE", [&](Driver& form) {
                           // The single message may come on opening the form or from this button,
                           // and the button is not always there.
                           if (form.isShown("Pick Job"))
                               form.click("Pick Job");
                           const QStringList told = dialogs.takeTexts();
                           // ASSERT_EQ leaves the script at once if the count is wrong, so told[0]
                           // is not read from an empty list.
                           ASSERT_EQ(told.size(), 1) << damaged;
                           EXPECT_EQ(told[0].contains("Type them in instead."), typingDoes) << told[0].toStdString();
                           EXPECT_TRUE(told[0].contains(damaged)) << told[0].toStdString();
                           fillIn(form, "LETTER");
                           form.type("Job No.", "1234");
                           form.click("Compose...");
                           // If the job's folder cannot be worked out, the form stays open with a
                           // second message and nothing is recorded.
                           EXPECT_EQ(form.isOpen(), !typingDoes);
                           EXPECT_EQ(dialogs.takeTexts().filter("cannot be read").size(), typingDoes ? 0 : 1);
                       }}};
        if (typingDoes)
            visits.push_back(noOptions);
        drive([&] { composeLetter(app, "ACME", "JONES"); }, visits);
        EXPECT_EQ(project().kalin().rows().toVector().size(), typingDoes ? 1 : 0) << damaged;
        EXPECT_EQ(files::listTree("C:\\Tarvolis\\"), registerFiles) << damaged;
        // Restores the table, so the next round has one damaged file and not two.
        files::write(table, sound);
    }
    EXPECT_THAT(desktop.opened, ElementsAre(R"(C:\Jobs\1234 ACME New Office Leeds\General\ACME____\00000001.DOC)"));
}

TEST_F(NewDocuments, CeasedCorrespondentsAreRefusedAsFarAsEachFormCares)
{
    // No visits are needed for these three calls, since they are refused before a form opens.
    composeLetter(app, "BUST", "");
    introduceDocument(app, "BUST", "");
    composeLetter(app, "ACME", "LEFT");
    // The code is shown filled to eight characters, and both BUST and LEFT have four, so one
    // pattern with four blanks serves for them.
    const QString text = "The Administrator has ceased correspondence with [%1    ]";
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(text.arg("BUST"), text.arg("BUST"), text.arg("LEFT")));

    // Introducing a file refuses a ceased company but accepts a ceased contact. Registering
    // received post even offers the ceased company.
    drive([&] { introduceDocument(app, "ACME", "LEFT"); },
          {"INTRODUCE", [](Driver& form) { EXPECT_EQ(form.text("Contact"), "LEFT"); }});
    drive([&] { registerIncoming(app, "BUST"); },
          {"REGISTER", [](Driver& form) { EXPECT_TRUE(form.choices("From Company").contains("BUST")); }});
}

TEST_F(NewDocuments, ThePrivacyTicksGoByTheUsersRights)
{
    drive([&] { composeLetter(app, "ACME", "JONES"); }, {"COMPOSE", [](Driver& form) {
                                                             EXPECT_FALSE(form.isEnabled("Secure"));
                                                             // Secure can be ticked once Public is off. Putting
                                                             // Public back must both clear and disable it, so
                                                             // that a document is never public and secure
                                                             // together.
                                                             form.click("Public");
                                                             form.click("Secure");
                                                             form.click("Public");
                                                             EXPECT_FALSE(form.isTicked("Secure"));
                                                             EXPECT_FALSE(form.isEnabled("Secure"));
                                                         }});

    app.user.allowPrivate = false;
    const Document letter = compose(
        [](Driver& form) {
            // A user without the private right gets no Public box, but Secure is available at
            // once, and ticking it makes the letter not public.
            EXPECT_FALSE(form.isShown("Public"));
            fillIn(form, "LETTER");
            form.click("Secure");
            form.click("Compose...");
        },
        app);
    EXPECT_FALSE(letter[kalin::DOCPUBLIC]);
    EXPECT_THAT(desktop.opened, ElementsAre(root + R"(Secure\ANN_____\General\ACME____\00000001.DOC)"));
}

TEST_F(NewDocuments, IntroducingStaysOpenUntilTheFileIsIn)
{
    const QString source = makeFile("C:\\Work\\Bill.xls", "bill");
    // A plain file named General blocks the folder of that name, so the copy fails until the
    // script erases it.
    const QString obstacle = makeFile(root + "General");
    const Script script = [&](Driver& form) {
        fillIn(form, "FAX");
        EXPECT_EQ(refusal(form, "Introduce..."),
                  "You have not selected a file to associate with this entry. > File Name");
        // The path is put together from three boxes. Name and type alone do not lead to the file;
        // with the location added it becomes C:\Work\Bill.xls.
        form.type("File Name", "Bill");
        form.type("Type", "xls");
        EXPECT_EQ(refusal(form, "Introduce..."), "Specified file is no found in location shown. > File Name");
        form.type("Location of File:", "C:\\Work");
        EXPECT_TRUE(refusal(form, "Introduce...").startsWith("Problem Copying File"));
        // A failed copy must leave no row behind, or the retry from the same open form would
        // record the document twice.
        EXPECT_TRUE(project().kalin().rows().empty());
        files::erase(obstacle);
        form.click("Introduce...");
    };

    Document made;
    drive([&] { made = introduceDocument(app, "ACME", "JONES"); }, {{"INTRODUCE", script}, noOptions});

    EXPECT_EQ(made[kalin::ATTEXT], "xls");
    EXPECT_EQ(contentOf(made), "bill");
    // The file is moved in, not copied, and its folder is remembered with a closing backslash.
    EXPECT_FALSE(files::exists(source));
    EXPECT_EQ(app.remembered.lastIncoming, "C:\\Work\\");
    EXPECT_EQ(wordProcessor.starts(), 0);
}

TEST_F(NewDocuments, AReceivedFileIsRegisteredThenAttachedToThenDistributed)
{
    project().settings.recvMail = true;
    // No addressee is entered in the script, so BOB comes from this setting. He then appears in
    // the reference, the private folder and the distribution.
    setNotesByRef(project(), parameter::defaultAddressee, "BOB");
    dialogs.picks = {makeFile(incoming + "Quote.docx", "quote")};
    const Script registering = [&](Driver& form) {
        form.choose("Contact", "JONES");
        EXPECT_EQ(refusal(form, "Register"), "You must complete the Document Type > Document Type");
        fillIn(form, "POST");
        form.click("Public");
        form.click("Pick File");
        form.click("Register");
    };
    const Script options = [](Driver& form) {
        // Escape must not close the options: the two clicks after it still need the dialog.
        form.press(Qt::Key_Escape);
        form.click("Include  additional attachments with this document");
        form.click("Ok");
    };

    Document made;
    drive([&] { made = registerIncoming(app, "ACME"); },
          {{"REGISTER", registering}, {"DOCOPTIONS", options}, {"DOCATTS"}, {"INCOMINGDIST"}});

    EXPECT_EQ(made[kalrecd::DOCREF], "1/BOB/ANN");
    // For received post MADEBY holds the contact who sent it, not a user.
    EXPECT_EQ(made[kalrecd::MADEBY], "JONES");
    EXPECT_EQ(files::read(root + R"(Users\BOB_____\INCOMING\General\ACME____\00000001.DOCX)"), "quote");
    EXPECT_THAT(files::list(incoming), IsEmpty());
    EXPECT_THAT(column(distributionOf(project(), made.key()), kalis::NAMEREF), ElementsAre("BOB"));
}

TEST_F(NewDocuments, TheContactListMarksNoContactUntilOneIsChosen)
{
    dialogs.picks = {makeFile(incoming + "Note.pdf")};
    const Script registering = [&](Driver& form) {
        // The cast throws if the control is not a tree, so the test fails rather than checking the
        // wrong widget.
        const auto& contacts = dynamic_cast<const QTreeWidget&>(form.control("Contact"));
        ASSERT_TRUE(contacts.hasFocus());
        // A Qt item view can make its first row current when it receives the focus. Here that
        // would record a sender nobody chose, so the list must have the focus and still no current
        // item.
        EXPECT_EQ(contacts.currentItem(), nullptr);
        fillIn(form, "POST");
        form.click("Pick File");
        form.click("Register");
    };
    Document made;
    drive([&] { made = registerIncoming(app, "ACME"); }, {{"REGISTER", registering}, noOptions});
    EXPECT_EQ(made[kalrecd::MADEBY], "");
}

TEST_F(NewDocuments, CopiesAreRecordedOnceEachAgainstTheLetterItself)
{
    const Document letter = addOutgoing({{kalin::ADDRESS, "1 High Street"}, {kalin::DATERAISED, QDate(2024, 1, 2)}});
    addContact("OTHER", "TAYLOR");

    // The form is opened on a copy, not on the letter. New copies must still name 00000001 as
    // their parent.
    drive([&] { copyDocumentTo(app, addCopy(letter).key()); },
          {"COPYTO", [&](Driver& form) {
               EXPECT_EQ(refusal(form, "Save & Return"),
                         "This document already copied to [SMITH] at [OTHER] > Contact");
               form.choose("Contact", "TAYLOR");
               // An empty message means that the copy was saved; the form stays open and returns
               // to Company for the next recipient.
               EXPECT_EQ(refusal(form, "Save & Continue"), " > Company");
               // The date is the day of copying, not 2 January, when the letter was raised.
               EXPECT_TRUE(form.text("Recipients").endsWith("TAYLOR   at OTHER    on 05/03/2024"));
               form.type("Company", "ACME");
               EXPECT_EQ(refusal(form, "Save & Return"), "You must Select a Contact at ACME. > Contact");
               form.choose("Contact", "JONES");
               // JONES has not been chosen earlier in this script, yet he already counts as a
               // recipient.
               EXPECT_EQ(refusal(form, "Save & Return"), "This document already copied to [JONES] at [ACME] > Contact");
           }});

    const Row copy = project().kalin().rows(KALIN3).last();
    // The letter is number 1 and the copy made in preparation number 2, so TAYLOR's is 3 and the
    // refused attempts used up no number.
    EXPECT_EQ(copy[kalin::DOCNO], "00000003");
    EXPECT_EQ(copy[kalin::DOCPARENT], "00000001");
    EXPECT_EQ(copy[kalin::DOCREF], "1/ADMIN");
    EXPECT_EQ(copy[kalin::ADDRESS], "1 High Street");
}

} // namespace
} // namespace corvanelle::test
