/*
 * Pins the exact strings that the text helpers return for folder names, full names, matching and
 * escaping, including empty, padded and overlong input.
 */
#include "library/texts.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace corvanelle {
namespace {

TEST(Texts, FolderNames)
{
    EXPECT_EQ(dosFile("A.B C   "), "A_B_C___");
    EXPECT_EQ(winFile("A.B C:,\\/|><"), "A_B C_______");
    EXPECT_EQ(dosFile("_ ._"), "    ");
    EXPECT_EQ(winFile("a/b", '-'), "a-b");
    EXPECT_EQ(dosFile(""), "");
    EXPECT_EQ(cleanProjectNumber(" A &/\\+.:\"BCD"), "A________B");
}

TEST(Texts, FullNames)
{
    EXPECT_EQ(fullName(" Dr ", "Ann ", " Lee"), "Dr Ann Lee");
    EXPECT_EQ(fullName("Dr", "", "Lee"), "Dr Lee");
    EXPECT_EQ(fullName("Dr", "", ""), "Dr ");
    // The last argument is an exact width: "Ann" is padded to five characters, and "Ann Lee" below
    // is cut to "Ann L".
    EXPECT_EQ(fullName("", "Ann", "", 5), "Ann  ");
    EXPECT_EQ(fullName("", "Ann", "Lee", 5), "Ann L");
}

TEST(Texts, MatchingIgnoresLetterCase)
{
    EXPECT_TRUE(worksOut(Match::Starts, "new", "New Office"));
    EXPECT_TRUE(worksOut(Match::Ends, "OFFICE", "New Office   "));
    EXPECT_TRUE(worksOut(Match::Contains, "W o", "New Office"));
    EXPECT_TRUE(worksOut(Match::Ends, "", ""));
    EXPECT_FALSE(worksOut(Match::Ends, "new", "New Office"));
    EXPECT_FALSE(worksOut(Match::Starts, "office", "New Office"));
    EXPECT_EQ(justPast("BOB Y"), "BOB Z");
}

TEST(Texts, EscapingDropsOnlyTheTrailingEmptyLines)
{
    // The blank last line is dropped while the break before it stays, and a bare percent sign, as
    // in 5%, is left unescaped.
    const QString encoded = encodeText("It's\r\n\r\n\"5%\"\r\n  \r\n");
    EXPECT_EQ(encoded, "It%/L%s%/C%%/N%%/C%%/N%%/Q%5%%/Q%%/C%%/N%");
    EXPECT_EQ(uncodeText(encoded.toLower()), "it's\r\n\r\n\"5%\"\r\n");
    EXPECT_EQ(memoTrim(QString(281, 'x')), QString(280, 'x') + "\r\nx\r\n");
    EXPECT_EQ(memoTrim("\r\n"), "");
}

} // namespace
} // namespace corvanelle
