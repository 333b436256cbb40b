/*
 * Writes one letter for each flagged delegate of the event, through the function itself and
 * through the form in front of it, and checks the register rows, the files and the print jobs. A
 * letter is recorded before it is printed, so a failure can leave a row without a printout. The
 * run goes by company and contact, here ANN, BOB, CY, whatever the order of the invitations.
 */
#include "eventoffice.h"
#include "events/delegateletters.h"
#include "events/innerforms.h"
#include "forms/look.h"
#include "library/letters.h"
#include "library/parameters.h"
#include "library/storedfiles.h"
#include "platform/files/files.h"
#include "support/office/writerdesk.h"

#include <QTest>

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class DelegateLetters : public EventOffice {
protected:
    DelegateLetters()
    {
        addCategory("EV", "EVENTS");
        // INVITE is open to events and brings its category; LETTER lacks ALLOWEVEN, so the form
        // must not offer it.
        addType("INVITE", {{kaldtyp::ALLOWEVEN, true}, {kaldtyp::CATCODE, "EV"}});
        addType("LETTER");
        inviteAll();
        // AB writes while JS owns the letters, so the two can be told apart in the references.
        logIn("AB");
    }

    LetterRun run(App& at)
    {
        const Details shared{
            .type = "INVITE", .owner = "JS", .date = clock.today(), .category = "EV", .title = "Dance"};
        return writeToDelegates(
            at, event, shared, [&](int letter, int letters) { progress << QString("%1/%2").arg(letter).arg(letters); });
    }

    QStringList recorded(const TextField& field) { return column(project().kalin().rows(KALIN3), field); }

    QStringList progress;
};

TEST_F(DelegateLetters, EachDelegateGetsOwnLetterFromWriterOnceAndInOrder)
{
    // Outgoing numbers start at this floor, so it has to be set before the run: 100, 101, 102.
    setDescByRef(project(), parameter::outgoingFloor, "100");
    WriterDesk real(*this);
    EXPECT_EQ(run(real.app), LetterRun::Complete);

    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    EXPECT_THAT(progress, ElementsAre("1/3", "2/3", "3/3"));
    ASSERT_THAT(real.jobs(), ElementsAre("-s -t 00000100.DOC", "-s -t 00000101.DOC", "-s -t 00000102.DOC"));
    const std::array recipients{"Ann Contact ACME Ltd 1 High St Leeds", "Bob Contact ACME Ltd 2 Low Rd York",
                                "Cy Contact BOLT Ltd 3 Mill Lane Hull"};
    for (int index = 0; index < 3; ++index) {
        const Document letter = findDocument(project(), {Direction::Outgoing, paddedNumber(100 + index)});
        // simplified() turns the line breaks of the address into single spaces, so 1 High St and
        // Leeds on separate lines match the one-line text.
        EXPECT_THAT(textOfLetter(documentFile(project(), letter).path).simplified().toStdString(),
                    HasSubstr(recipients.at(index)));
        // Printed texts are counted from 1, the loop from 0.
        EXPECT_THAT(real.printedText(index + 1).simplified().toStdString(), HasSubstr(recipients.at(index)));
    }
}

TEST_F(DelegateLetters, TheFormRecordsItsDetailsForTheFlaggedDelegatesOnly)
{
    // ANN comes first by company and contact, so only BOB and CY stay flagged.
    project().kaldeleg().update(delegationsOf(project(), event).first(), {{kaldeleg::FLAG, false}});
    drive([&] { showDelegateCompose(app, event); },
          {"DELEGATECOMPOSE", [&](Driver& form) {
               // Opening the form is enough to start the word processor.
               EXPECT_TRUE(wordProcessor.running());
               EXPECT_THAT(form.choices("Document Type"), ElementsAre("INVITE"));
               form.choose("Document Type", "INVITE");
               form.type("Originator", "JS");
               // The refusal is a window of its own, and the focus moves while the form is not in front.
               form.focus("Title/Subject");
               QWidget box;
               dialogs.whileShown = [&box](const Message&) {
                   box.show();
                   box.activateWindow();
                   EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
               };
               form.click("Compose & Print Documents");
               box.hide();
               dialogs.whileShown = {};
               form.comeBack();
               EXPECT_THAT(dialogs.takeTexts(), ElementsAre("You must complete one or more Keyword"));
               EXPECT_EQ(form.focused(), "Keyword 1");
               // The focus colour has to move with the focus: gone from the title, present on the
               // missing keyword.
               for (const auto& [name, coloured] : {std::pair{"Title/Subject", false}, std::pair{"Keyword 1", true}})
                   EXPECT_EQ(form.control(name).palette().color(QPalette::Base) == QColor(look::focus), coloured)
                       << name;
               // Typed without naming a field, so it reaches Keyword 1 only if the focus is really
               // there.
               form.typeOn("dance");
               form.type("Job No.", "567");

               // Yes answers the first box; the second reports the absent word processor, and
               // nothing reaches the register.
               dialogs.answers = {Answer::Yes};
               wordProcessor.absent = true;
               form.click("Compose & Print Documents");
               EXPECT_THAT(dialogs.takeBoxes(), ElementsAre(testing::_, testing::Truly([](const QString& box) {
                                                                return box.contains("unable to load");
                                                            })));
               EXPECT_THAT(recorded(kalin::DOCNO), IsEmpty());

               wordProcessor.absent = false;
               form.click("Compose & Print Documents");
               EXPECT_FALSE(form.isOpen());
           }});

    // The reference runs number, owner, writer, job number. The numbers start at 1, so the failed
    // attempt used none up.
    EXPECT_THAT(recorded(kalin::DOCREF), ElementsAre("1/JS/AB/567", "2/JS/AB/567"));
    EXPECT_THAT(recorded(kalin::NAMEREF), ElementsAre("BOB", "CY"));
    const Row letter = project().kalin().rows().first();
    // The title was never typed in and matches the event's name, the department comes from AB's
    // user row, and the keyword is stored in capitals.
    EXPECT_THAT(
        (QStringList{letter[kalin::DOCTITLE], letter[kalin::CATEGORY], letter[kalin::KEYWORD1], letter[kalin::DEPT]}),
        ElementsAre("Dinner Dance", "EV", "DANCE", "QS"));
    EXPECT_TRUE(letter[kalin::DOCPUBLIC]);
    EXPECT_THAT(desktop.printed, SizeIs(2));
    EXPECT_THAT(desktop.opened, IsEmpty());
    // Printing does not clear the flag.
    EXPECT_TRUE(delegationsOf(project(), event).last()[kaldeleg::FLAG]);
    EXPECT_EQ(wordProcessor.starts(), 1);
    EXPECT_FALSE(wordProcessor.running());
}

TEST_F(DelegateLetters, TheRunStopsWhereTheWordProcessorDies)
{
    wordProcessor.diesAfterMerges = 1;
    EXPECT_EQ(run(app), LetterRun::Stopped);
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre(testing::_,
                            "The run has stopped at the letter to Bob Contact of ACME Ltd.\nLetters printed: 1 of 3."));
    // BOB's letter was recorded before the word processor died and stays in the register without a
    // printout; CY's was never recorded.
    EXPECT_THAT(recorded(kalin::NAMEREF), ElementsAre("ANN", "BOB"));
    EXPECT_THAT(desktop.printed, SizeIs(1));
}

TEST_F(DelegateLetters, ALetterWithoutAFileIsRecordedAndTheRunGoesOn)
{
    // A plain file now stands where the folder for ACME's letters belongs, so neither ANN's nor
    // BOB's letter can be stored. CY belongs to BOLT, and that letter is printed.
    makeFile(dataLocation + "Attachments\\EVENTS\\ACME____");
    EXPECT_EQ(run(app), LetterRun::Complete);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Problem Creating Document", "Problem Creating Document"));
    EXPECT_THAT(recorded(kalin::NAMEREF), ElementsAre("ANN", "BOB", "CY"));
    EXPECT_THAT(desktop.printed, SizeIs(1));
}

} // namespace
} // namespace corvanelle::test
