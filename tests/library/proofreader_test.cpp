/*
 * Checks the word lists and the reader that stops at each word of a text it does not know. The
 * fixture writes the lists into the workstation's folder first, since the reader looks words up
 * there. Each decision moves the reader on until finished() holds.
 */
#include "library/proofreader.h"
#include "library/wordlists.h"
#include "platform/files/files.h"
#include "platform/tables/table.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace corvanelle {
namespace {

class Proofreading : public testing::Test {
protected:
    Proofreading()
    {
        files::makeFolder(workstation.docLocation);
        writeMissingWordLists(workstation);
    }

    test::Sandbox sandbox;
    Workstation workstation;
};

TEST_F(Proofreading, TheListsAreIndexedByTextAndBySound)
{
    constexpr TextField word = textField("WORD", 40);
    const Table names(workstation.docLocation + "WORDS2.DBF", Access::ReadOnly);

    EXPECT_TRUE(names.find(Tag{"TEXT", "WORD"}, QString("Quenvale")));
    // Both spellings have the SOUNDEX code T614, which is full after r, v and l, so the double s
    // makes no difference.
    EXPECT_EQ(names.find(Tag{"SOUND", "SOUNDEX(WORD)"}, QString("Tarvoliss"))[word], "Tarvolis");
}

TEST_F(Proofreading, NoListIsWrittenWithoutAWorkstationFolder)
{
    workstation.docLocation = "C:\\Nowhere\\";
    writeMissingWordLists(workstation);

    EXPECT_FALSE(files::folderExists(workstation.docLocation));
    // With no lists to look in, no word is doubted.
    EXPECT_TRUE(Proofreader(workstation, "A sound text").finished());
}

TEST_F(Proofreading, ListedAndAddedWordsAreKnownAlsoAfterTheNextStart)
{
    const QString text = "Quenvale's padstones for Zorbel, and Zorbel again";
    Proofreader reader(workstation, text);
    ASSERT_EQ(reader.doubtful().text, "Zorbel");
    reader.addToOwnWords();
    EXPECT_TRUE(reader.finished());

    // Stands for the next start: lists that exist must be left alone, or the added word would be
    // lost.
    writeMissingWordLists(workstation);
    EXPECT_TRUE(Proofreader(workstation, text).finished());
}

TEST_F(Proofreading, AChoiceHoldsForOneWordOrForAllLikeIt)
{
    // Five decisions settle nine words. "teh very" contains the doubtful word itself and must not
    // be examined again. Removing qqj leaves the blanks around it, hence two blanks in the middle
    // and one at the end.
    Proofreader reader(workstation, "teh wal, teh wal;\nxqz teh qqj xqz qqj");
    reader.changeAll("teh very");
    reader.change("wall");
    ASSERT_EQ(reader.doubtful().text, "wal");
    reader.ignore();
    reader.ignoreAll();
    reader.changeAll("");

    EXPECT_TRUE(reader.finished());
    EXPECT_EQ(reader.text(), "teh very wall, teh very wal;\nxqz teh very  xqz ");
}

} // namespace
} // namespace corvanelle
