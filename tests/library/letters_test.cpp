/*
 * Checks the path from a template to a finished letter: a template is kept, copied or built, its
 * bracketed tags are replaced with values gathered from the project's tables, and the result is
 * saved and then opened or printed. One fixture fills those tables so that a value taken from the
 * wrong source shows up in the text. Most tests use the fixture's own word processor and desktop
 * and read what these recorded, while two set up a WriterDesk and start a program first. The lists
 * of opened and printed files grow over a test, so the order of calls matters to the expectations.
 * The last test needs no office and looks for a bitmap inside stored bytes.
 */
#include "library/letters.h"
#include "library/logo.h"
#include "library/mergetags.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/step.h"
#include "support/faults.h"
#include "support/office/writerdesk.h"

namespace corvanelle {
namespace {

using test::makeFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Two by two pixels.
const QByteArray bitmap =
    QByteArray::fromHex("424d460000000000000036000000280000000200000002000000010018000000000010000000"
                        "130b0000130b000000000000000000000000ffffffff0000ff000000ff000000");

// Compares just the opening words, so the rest of the message can change without breaking the
// tests that expect it.
MATCHER(IsTheAdvice, "")
{
    return arg.startsWith("Corvanelle is unable to load and control Microsoft Word");
}

// CLERK is logged in while JS is the author named in the row. Their telephone numbers and web
// addresses differ on purpose, so a tag that draws on the wrong one of the two fails.
class Letters : public test::Office {
protected:
    const QString number = "00000042";
    // The constructor adds the row but not this file; a test that needs the letter makes it first.
    const QString letter = dataLocation + "Attachments\\00000042.DOC";
    const QString letterTemplate = dataLocation + "Templates\\LETTER.DOC";

    Letters()
    {
        // The blanks after York are there to be cut: the tag is expected to end in "York", with
        // the line break inside the address kept.
        project().kalpj().update(project().kalpj().rows().first(), {{kalpj::ADDRESS, "Our House\r\nYork  "}});
        // Of CLERK's values only the web address belongs in a letter. The telephone number is a
        // decoy, as [OUR TELNO] has to be 011 from JS, and author.example further down is the
        // decoy the other way round.
        addUser("CLERK", {{kalusr::WEB, "clerk.example"}, {kalusr::TELNO, "not the author's"}});
        addUser("JS", {{kalusr::TITLE, "Dr"},
                       {kalusr::FORENAME, "Jo"},
                       {kalusr::SURNAME, "Smith"},
                       {kalusr::POSITION, "Partner"},
                       {kalusr::PROFSTAT, "CEng"},
                       {kalusr::TELNO, "011"},
                       {kalusr::FAXNO, "012"},
                       {kalusr::MOBILE, "013"},
                       {kalusr::EMAIL, "jo@us.example"},
                       {kalusr::WEB, "author.example"}});
        addCompany("ACME");
        addContact("ACME", "ANN",
                   {{kalcont::TITLE, "Ms"},
                    {kalcont::POSITION, "Buyer"},
                    {kalcont::TELNO, "021"},
                    {kalcont::FAXNO, "022"},
                    {kalcont::EMAIL, "ann@acme.example"},
                    {kalcont::WEB, "acme.example"}});
        // ENQNO and JOBNO are right-aligned to ten characters, for example six blanks and 1234.
        // The tags are expected without the blanks.
        project().kalin().append({{kalin::DOCNO, number},
                                  {kalin::MADEBY, "JS"},
                                  {kalin::COMPREF, "ACME"},
                                  {kalin::NAMEREF, "ANN"},
                                  {kalin::ADDRESS, "1 High St\r\nLeeds"},
                                  {kalin::DOCREF, "42/JS"},
                                  {kalin::OTHREF, "A-7"},
                                  {kalin::DOCTITLE, "Roof at £5"},
                                  {kalin::ENQNO, "      1234"},
                                  {kalin::JOBNO, "       567"},
                                  {kalin::DATERAISED, QDate(2024, 3, 5)}});
        logIn("CLERK");
    }

    // Joins each tag to its value in the order mergeTags gives them and drops those whose value is
    // blank. Trimming serves that test alone; the value itself is added untrimmed, so the blanks
    // that follow "05 March 2024" stay visible to the expectation.
    QStringList filledTags(const QString& docNo) const
    {
        QStringList filled;
        for (const auto& [tag, value] : mergeTags(app, docNo)) {
            if (!value.trimmed().isEmpty())
                filled << tag + value;
        }
        return filled;
    }
};

TEST_F(Letters, EveryTagHasItsValue)
{
    // For 5 March the order of day and month can be seen: the American form is 03/05/2024, while
    // the date in words keeps the day first.
    project().settings.dateFormat = DateFormat::American;
    EXPECT_THAT(filledTags(number),
                ElementsAre("[THEIR ADDRESS]1 High St\r\nLeeds", "[THEIR COMPANY]ACME Ltd",
                            "[THEIR FULLNAME]Ms Ann Contact", "[THEIR TITLE]Ms", "[THEIR FORENAME]Ann",
                            "[THEIR SURNAME]Contact", "[THEIR POSITION]Buyer", "[OUR ADDRESS]Our House\r\nYork",
                            "[OUR TELNO]011", "[OUR FAXNO]012", "[OUR MOBILE]013", "[OUR EMAIL]jo@us.example",
                            "[OUR WEB]clerk.example", "[OUR REF]42/JS", "[OUR ENQNO]1234", "[OUR JOBNO]567",
                            "[DATE RAISED]03/05/2024", "[DATE RAISED WORDS]05 March 2024    ", "[THEIR REF]A-7",
                            "[THEIR TELNO]021", "[THEIR FAXNO]022", "[THEIR EMAIL]ann@acme.example",
                            "[THEIR WEB]acme.example", "[SALUTATION]Ms Ann Contact", "[SUBJECT]Roof at £5",
                            "[FROMFULL]Dr Jo Smith", "[FROMTITLE]Dr", "[FROMFORENAME]Jo", "[FROMSURNAME]Smith",
                            "[FROMFULLSANSTITLE]Jo Smith", "[FROMSALUTATION]Jo", "[FROMPOSITION]Partner",
                            "[FROMPROFSTAT]CEng"));
    // A number without a row still yields the two values that do not come from one: the project's
    // address and the web address of the logged-in user.
    EXPECT_THAT(filledTags("00000099"), ElementsAre("[OUR ADDRESS]Our House\r\nYork", "[OUR WEB]clerk.example"));
}

TEST_F(Letters, ATemplateIsKeptElseCopiedElseBuilt)
{
    // With the project's folder gone there is no template to keep, so the first call has to fall
    // back on the one in the workstation's folder.
    files::eraseFolder(dataLocation + "Templates\\");
    const QString readyMade = makeFile(app.workstation.whereAmI + "Templates\\LETTER.DOC", "ready-made");
    // The blanks after the code must not get into the file name, which is LETTER.DOC below.
    EXPECT_TRUE(makeTemplate(app, "LETTER  ", "Letter", AfterMaking::Nothing));
    // The workstation's file changes between the two calls. The second call must keep the
    // project's template, so its text is still "ready-made". It is also the one call that leaves
    // out AfterMaking, and so the one that opens the template.
    makeFile(readyMade, "newer");
    EXPECT_TRUE(makeTemplate(app, "LETTER", "Letter"));
    EXPECT_EQ(files::read(letterTemplate), "ready-made");
    EXPECT_THAT(desktop.opened, ElementsAre(letterTemplate));
    EXPECT_EQ(wordProcessor.starts(), 0);

    // There is no ready-made file for this code, so the template is built. The backslash turns
    // into an underscore, and ..\FAX becomes .._FAX.DOC inside Templates instead of a file one
    // folder up.
    EXPECT_TRUE(makeTemplate(app, "..\\FAX", "Fax", AfterMaking::Nothing));
    const QByteArray built = files::read(dataLocation + "Templates\\.._FAX.DOC");
    EXPECT_TRUE(built.contains("TYPE YOUR Fax HERE") && built.contains("From Quenvale Limited"));
    // Ties the built template to mergeTags: a tag added to the one has to appear in the other.
    for (const Replacement& replacement : mergeTags(app, number))
        EXPECT_TRUE(built.contains(replacement.tag.toUtf8())) << replacement.tag.toStdString();
    EXPECT_FALSE(wordProcessor.running());
}

TEST_F(Letters, ALetterIsFilledMadeWritableAndOpenedOrPrinted)
{
    // The tag is in small letters and is still filled, so its case does not count. The read-only
    // mark has to be cleared before the letter can be saved, and it stays cleared.
    files::setReadOnly(makeFile(letter, "Re [subject]"), true);
    EXPECT_EQ(updateDocument(app, number, letter), MergeResult::Done);
    EXPECT_EQ(files::read(letter), "Re Roof at £5");
    EXPECT_FALSE(files::isReadOnly(letter));
    EXPECT_THAT(dialogs.notices,
                ElementsAre("Creating Document...", "Updating 'Tags'...", "Saving Document...", "Saved Document..."));

    // No tag is left by now, so this run has just the printing to show. It must not open the
    // letter as well: the list of opened files still has the single entry of the first run.
    EXPECT_EQ(updateDocument(app, number, letter, AfterMerging::Print), MergeResult::Done);
    EXPECT_EQ(updateDocument(app, number, "C:\\missing.DOC"), MergeResult::Failed);
    EXPECT_THAT(desktop.opened, ElementsAre(letter));
    EXPECT_THAT(desktop.printed, ElementsAre(letter));
    // For the missing file the result Failed is the whole report; no message is shown.
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
}

// The filing has just written the letter's file from the template's copy, and its row: the merge reads neither again,
// here where the store's folder cannot be read and the register's lock is watched.
TEST_F(Letters, AFiledLetterIsMergedFromTheTemplatesCopyWithItsRowInHand)
{
    makeFile(letterTemplate, "Re [SUBJECT] for [OUR REF]");
    // Fetched before the watch on KALIN.DBF begins, so that the watch counts the calls of the
    // merge alone.
    const Row row = project().kalin().find(KALIN3, number);
    QString copied;
    {
        // The end of this block destroys the lock watch, the failing share and the template copy,
        // in that order. The checks after it can then read the letter and see that the copy is
        // gone, for which its path was saved while model still existed.
        const TemplateCopy model(app, "LETTER");
        copied = model.file();
        ASSERT_TRUE(files::copy(model.file(), letter));
        test::ShareStandIn share("/Attachments/");
        // Set up after the letter's file has been copied into place. From here a pread in that
        // folder fails with EIO, so a merge that read the letter's own file could not end in Done.
        share.fail(test::ShareStandIn::Call::Pread, EIO, 100);
        const test::LockCalls locks("/KALIN.DBF");
        EXPECT_EQ(mergeLetter(app, row, model, letter), MergeResult::Done);
        EXPECT_EQ(locks.calls().size(), 0U) << "the register is not read again";
    }
    EXPECT_EQ(files::read(letter), "Re Roof at £5 for 42/JS");
    EXPECT_THAT(desktop.opened, ElementsAre(letter));
    EXPECT_FALSE(files::exists(copied)) << "the copy goes with its object";
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
}

TEST_F(Letters, ATemplateIsCopiedWithNoReadersLockKept)
{
    makeFile(letterTemplate, "[SUBJECT]");
    // Inside a step the search below leaves the contact table locked against another writer, as
    // the second assertion confirms. The template copy is made within the same step and has to
    // have let that lock go before it is published.
    const files::Step step;
    ASSERT_TRUE(project().kalcont().find(KALCONT1, "ACME", "ANN"));
    ASSERT_FALSE(test::isWritableByAnother(project().kalcont().path()));
    // Empty until the hook runs, so the comparison with true at the end also fails if the hook is
    // never reached.
    std::optional<bool> writable;
    const test::BeforeStep publishing(".template-",
                                      [&] { writable = test::isWritableByAnother(project().kalcont().path()); });
    const TemplateCopy model(app, "LETTER");
    EXPECT_EQ(files::read(model.file()), "[SUBJECT]");
    EXPECT_EQ(writable, true);
}

TEST_F(Letters, WithoutAWordProcessorALetterIsOpenedUnfilledButNeverPrinted)
{
    wordProcessor.absent = true;
    EXPECT_FALSE(makeTemplate(app, "LETTER", "Letter"));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(IsTheAdvice(), "Failed to create Template for [LETTER]"));

    makeFile(letter, "[SUBJECT]");
    // Printing is refused, while opening goes ahead with the tag still in the file. Both calls
    // return WordProcessorFailed, so the result alone does not tell a caller whether the letter is
    // now open.
    EXPECT_EQ(updateDocument(app, number, letter, AfterMerging::Print), MergeResult::WordProcessorFailed);
    EXPECT_EQ(updateDocument(app, number, letter), MergeResult::WordProcessorFailed);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(IsTheAdvice(), IsTheAdvice()));
    EXPECT_THAT(desktop.opened, ElementsAre(letter));
    EXPECT_THAT(desktop.printed, IsEmpty());
    EXPECT_FALSE(app.ending);
}

TEST_F(Letters, ALetterThatCannotBeSavedStaysWholeAndIsNotPrinted)
{
    makeFile(letter, "[SUBJECT]");
    // The save fails after the merge has begun. The old text has to survive it complete, and the
    // printing that was asked for must not follow, since it would put an unfilled tag on paper.
    const test::FaultAt full(test::Fault::DiskFull, 1);
    EXPECT_EQ(updateDocument(app, number, letter, AfterMerging::Print), MergeResult::Failed);
    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Problem: Problem Saving " + letter));
    EXPECT_EQ(files::read(letter), "[SUBJECT]");
    EXPECT_THAT(desktop.printed, IsEmpty());
}

TEST_F(Letters, TheProgramOfTheWordLocationIsStartedUntilThatIsCleared)
{
    const test::FakeProgram usual("soffice", "echo > started");
    // Each start appends a line, so a single line after both rounds shows that the second round
    // left this program alone. The blank in its name checks that the location is used as one path
    // and not split.
    const test::FakeProgram chosen("my word.EXE", "echo started >> started");
    test::WriterDesk real(*this);
    for (const QString& location : {files::systemPath(chosen.path()), QString()}) {
        real.app.workstation.ini.oleSetting = location;
        const auto use = startWordProcessor(real.app);
        // The fake programs end without answering, so the wait fails in both rounds and each adds
        // one piece of advice to the dialogs.
        EXPECT_FALSE(awaitWordProcessor(real.app));
        EXPECT_EQ(QFile::exists(usual.filePath("started")), location.isEmpty());
        EXPECT_THAT(chosen.lines("started"), ElementsAre("started"));
    }
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(IsTheAdvice(), IsTheAdvice()));
}

TEST_F(Letters, WriterBuildsTheTemplateWithTheLogoAndPrintsALetterFromIt)
{
    project().kalpj().update(project().kalpj().rows().first(), {{kalpj::LOGO, pictureObjectOf(bitmap)}});
    test::WriterDesk real(*this);
    real.app.workstation.ini.printerName = "Laser";
    const auto use = startWordProcessor(real.app);

    ASSERT_TRUE(makeTemplate(real.app, "LETTER", "Letter", AfterMaking::Nothing));
    // The merge changes the letter's file in place, so it gets a copy and the template keeps its
    // tags.
    ASSERT_TRUE(files::copy(letterTemplate, letter));
    EXPECT_EQ(updateDocument(real.app, number, letter, AfterMerging::Print), MergeResult::Done);

    EXPECT_THAT(test::textOfLetter(letter).toStdString(), HasSubstr("[pic]"));
    // These are options of lp: the title is the letter's file name, and the destination is the
    // printer named in the workstation's settings.
    EXPECT_THAT(real.jobs(), ElementsAre("-s -t 00000042.DOC -d Laser"));
    // A bracket on the page would be a tag left unfilled. The From line that a built template
    // contains must not reach the paper either.
    EXPECT_THAT(real.printedText(1).simplified().toStdString(),
                testing::AllOf(HasSubstr("Dear Ms Ann Contact Subject: Roof at £5"), HasSubstr("Page :1 of 1"),
                               Not(HasSubstr("[")), Not(HasSubstr("Quenvale"))));
    // Neither a temporary file nor a lock file may stay behind beside the letter.
    EXPECT_THAT(files::list(files::folderOf(letter)), ElementsAre("00000042.DOC"));

    // This lp exits with 1. Its exit code has to reach the caller as Failed, even though the merge
    // before it succeeds.
    const test::FakeProgram noPrinter("lp", "exit 1");
    EXPECT_EQ(updateDocument(real.app, number, letter, AfterMerging::Print), MergeResult::Failed);
}

TEST(Logo, IsFoundInAnyWrapperButNeverInPart)
{
    EXPECT_EQ(bitmapOf(pictureObjectOf(bitmap)), bitmap);
    // The path itself contains the letters BM, at offset 8, long before the bitmap that starts at
    // 79. A search that settled for the first BM would go wrong here, and the text after the
    // bitmap must be cut off.
    EXPECT_EQ(bitmapOf(QByteArray("C:\\LOGO.BMP").leftJustified(79, '\0') + bitmap + "presentation"), bitmap);
    // One byte short gives an empty result and not a damaged picture.
    EXPECT_EQ(bitmapOf(pictureObjectOf(bitmap).chopped(1)), QByteArray());
    EXPECT_EQ(bitmapOf("BM"), QByteArray());
}

} // namespace
} // namespace corvanelle
