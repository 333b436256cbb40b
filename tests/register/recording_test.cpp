/*
 * Checks how numbers are given to documents and attachments, and that what is saved under them
 * stays matched to its file. The single-user tests set a floor parameter or plant a high number,
 * then ask for the next number or record something. The last test lets several processes save into
 * one project at once and afterwards walks the tables, expecting numbers without a gap or a
 * duplicate.
 */
#include "attachments/attachments.h"
#include "library/parameters.h"
#include "platform/files/paths.h"
#include "register/numbering.h"
#include "register/recording.h"
#include "registeroffice.h"
#include "support/secondprocess.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

using Recording = RegisterOffice;

TEST_F(Recording, TheNextNumberFollowsTheHighestAndRespectsTheFloor)
{
    EXPECT_EQ(nextNumber(project(), Direction::Outgoing), 1);
    addOutgoing({{kalin::DOCNO, "00000041"}});
    // Leaves 41 as the highest number present, so the next is 42: a number removed from the top is
    // given again.
    project().kalin().remove(addOutgoing().row);

    // A floor that is no number is ignored, 10 lies below 42 and changes nothing, and 50 wins
    // although it is padded with blanks.
    for (const auto& [floor, next] : std::vector<std::pair<QString, int>>{{"x", 42}, {"10", 42}, {"        50", 50}}) {
        setDescByRef(project(), parameter::outgoingFloor, floor);
        EXPECT_EQ(nextNumber(project(), Direction::Outgoing), next);
    }
    EXPECT_EQ(nextNumber(project(), Direction::Incoming), 1);
    // No incoming document exists, so it is the floor alone, too long for eight digits, that
    // leaves no number to give.
    setDescByRef(project(), parameter::incomingFloor, "9999999999");
    EXPECT_FALSE(nextNumber(project(), Direction::Incoming));
}

TEST_F(Recording, WhatIsRecordedTakesTheFloorThatIsSetWhenItIsRecorded)
{
    Details details = detailsOf(addOutgoing());
    for (const auto& [direction, floor, number] : std::vector<std::tuple<Direction, QString, QString>>{
             {Direction::Outgoing, "        50", "00000050"}, {Direction::Incoming, "70", "00000070"}}) {
        details.direction = direction;
        // Set just before recording and for the direction being recorded, so a number worked out
        // any earlier would be wrong.
        setDescByRef(project(), direction == Direction::Outgoing ? parameter::outgoingFloor : parameter::incomingFloor,
                     floor);
        EXPECT_EQ(recordFile(app, details, PickedFile::of(makeFile(incoming + number + ".pdf"))).number(), number);
    }
}

TEST_F(Recording, NothingIsRecordedPastTheLastNumber)
{
    const Document last = addOutgoing({{kalin::DOCNO, "99999999"}});
    const QString source = makeFile(incoming + "a.pdf");

    EXPECT_FALSE(recordLetter(app, detailsOf(last)).document);
    EXPECT_FALSE(recordFile(app, detailsOf(last), PickedFile::of(source)));
    EXPECT_FALSE(recordCopy(app, last.number(), "OTHER", "SMITH"));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(noNumberLeft, noNumberLeft, noNumberLeft));
    // A refused recording must leave the picked file where it was.
    EXPECT_TRUE(files::exists(source));
}

// The second name is dropped when it equals the owner, padding before an enquiry number goes, and
// a blank inside a job number stays. The last case comes to 8+1+8+1+8+1+3 = 30 characters, with
// the rest of the enquiry number cut off.
TEST(Reference, NamesTheNumberThePeopleAndTheWork)
{
    EXPECT_EQ(documentReference(42, {.owner = "JS"}, "JS"), "42/JS");
    EXPECT_EQ(documentReference(42, {.owner = "JS", .jobNo = "8 9"}, "JS"), "42/JS/8 9");
    EXPECT_EQ(documentReference(42, {.owner = "JS", .enqNo = "       567", .jobNo = "89"}, "AB"), "42/JS/AB/E567/89");
    EXPECT_EQ(documentReference(12345678, {.owner = "LONGNAME", .enqNo = "1234567890"}, "SOMEBODY"),
              "12345678/LONGNAME/SOMEBODY/E12");
}

TEST_F(Recording, WorkstationsThatSaveAtOnceGetNumbersAndFilesOfTheirOwn)
{
    constexpr int workstations = 4;
    constexpr int each = 10;
    const Document shared = addOutgoing();
    Details details = detailsOf(shared);
    details.direction = Direction::Incoming;
    // The project is left before the processes start; each enters it for itself, and this one
    // enters again once they have ended.
    app.leaveProject();

    // A list builds each element in place and never moves it when more are added.
    std::list<SecondProcess> processes;
    for (int station = 0; station < workstations; ++station) {
        processes.emplace_back([&] {
            enter(dataLocation);
            for (int i = 0; i < each; ++i) {
                details.title = QString("%1-%2").arg(station).arg(i);
                // Makes the file anew for each call. Titles such as 2-7 are unique across stations
                // and serve as both name and content, so a file can later be matched to its row.
                const auto picked = [&] {
                    return PickedFile::of(makeFile(incoming + details.title + ".pdf", details.title.toUtf8()));
                };
                EXPECT_TRUE(recordFile(app, details, picked()));
                EXPECT_TRUE(corvanelle::addAttachment(app, shared.key(), picked(), [](const QString&) {}));
            }
        });
    }
    for (SecondProcess& process : processes)
        EXPECT_EQ(process.wait(), 0);

    enter(dataLocation);
    // Runs on through both loops: documents take it from 1 to 40, attachments from 41 to 80, where
    // subtracting 4 * 10 gives 1 to 40 again. A missing row shows in the final count.
    int number = 0;
    for (const Row& row : project().kalrecd().rows(KALREC3)) {
        EXPECT_EQ(row[kalrecd::DOCNO], paddedNumber(++number));
        EXPECT_EQ(contentOf({Direction::Incoming, row}), row[kalrecd::DOCTITLE].toUtf8());
    }
    for (const Row& row : attachmentsOf(project(), shared.key())) {
        EXPECT_EQ(row[kalatt::ATTNO], paddedNumber(++number - workstations * each));
        EXPECT_EQ(files::read(attachmentFile(project(), shared, row).path), row[kalatt::ORIGNAME].toUtf8());
    }
    EXPECT_EQ(number, 2 * workstations * each);
}

} // namespace
} // namespace corvanelle::test
