/*
 * Checks nextWord, which splits text into words, and Dictionary, which judges and suggests
 * spellings; wordsOf walks a whole text so that one comparison covers its splitting.
 */
#include "platform/spelling/dictionary.h"
#include "platform/spelling/words.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace corvanelle {
namespace {

using testing::Contains;

// Each search starts where the last word ended, and the loop stops when nextWord finds none. The
// bar between words makes a split visible: re-lay comes out as re|lay.
QString wordsOf(const QString& text)
{
    QStringList words;
    for (auto word = nextWord(text, 0); word; word = nextWord(text, word->end()))
        words << word->text;
    return words.join('|');
}

TEST(Words, AreFoundAmongPunctuationButNotInReferences)
{
    EXPECT_EQ(wordsOf("'Don't' re-lay the café’s\r\nfloor."), "Don't|re|lay|the|café’s|floor");
    EXPECT_EQ(wordsOf(R"(See 12/JS/E40, jo@acme.example (www.acme.example) C:\Plans or https://x.example/a now)"),
              "See|or|now");
    EXPECT_EQ(wordsOf(" ... "), "");
}

TEST(Dictionary, IsBritish)
{
    const Dictionary dictionary;
    for (const char* word : {"colour", "Colour", "COLOUR", "café", "don’t"})
        EXPECT_TRUE(dictionary.knows(word)) << word;
    EXPECT_FALSE(dictionary.knows("color"));
    EXPECT_THAT(dictionary.suggest("recieved"), Contains("received"));
}

TEST(Dictionary, KnowsAndSuggestsALearntWordInItsForms)
{
    Dictionary dictionary;
    for (const char* word : {"zorbel", "Quenvale", "O’Zorb"})
        dictionary.learn(word);

    for (const char* word : {"zorbel", "Zorbels", "Quenvale's", "QUENVALE", "O’Zorb"})
        EXPECT_TRUE(dictionary.knows(word)) << word;
    // Capitals in a learnt word are binding: zorbel may become Zorbels, but Quenvale may not
    // become quenvale.
    EXPECT_FALSE(dictionary.knows("quenvale"));
    EXPECT_THAT(dictionary.suggest("Quenvael"), Contains("Quenvale"));
}

} // namespace
} // namespace corvanelle
