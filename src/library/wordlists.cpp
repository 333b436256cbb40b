/*
 * Keeps lists of words as indexed tables in the workstation folder. A list whose file is missing
 * is built from text carried in the program, or left empty when it has none, and reading joins
 * whatever lists are present, in the order of wordLists. Adding a word first writes the missing
 * tables, then changes the user's own list alone.
 */
#include "library/wordlists.h"

#include "platform/files/files.h"
#include "platform/tables/table.h"

#include <QFile>

#include <array>

namespace corvanelle {
namespace {

constexpr TextField WORD = textField("WORD", 40);
constexpr Tag TEXT{"TEXT", "WORD"};
constexpr Tag SOUND{"SOUND", "SOUNDEX(WORD)"};
constexpr std::array<AnyField, 1> columns{WORD};
constexpr std::array tags{TEXT, SOUND};

struct WordList {
    const char* file;
    const char* source; // none for a list that starts empty
};

constexpr WordList ownWords{"WORDS3.DBF", nullptr};
constexpr std::array wordLists{WordList{"WORDS1.DBF", ":/words/trade.txt"}, WordList{"WORDS2.DBF", ":/words/names.txt"},
                               ownWords};

QStringList builtInWords(const WordList& list)
{
    QFile source(list.source);
    if (list.source == nullptr || !source.open(QIODevice::ReadOnly))
        return {};
    // Empty lines are dropped, so a text of "beam", "joist" and a final line break gives two words
    // and no blank third.
    return QString::fromUtf8(source.readAll()).split('\n', Qt::SkipEmptyParts);
}

void writeWordList(const QString& path, const QStringList& words)
{
    Table table = Table::create(path, Access::Exclusive, columns, tags);
    table.locked([&] {
        for (const QString& word : words)
            table.append({{WORD, word}});
    });
}

} // namespace

void writeMissingWordLists(const Workstation& workstation)
{
    if (!files::folderExists(workstation.docLocation))
        return;
    for (const WordList& list : wordLists) {
        // Only a missing file is written, so words that the user has added are not overwritten.
        if (const QString path = workstation.docLocation + list.file; !files::exists(path))
            writeWordList(path, builtInWords(list));
    }
}

QStringList listedWords(const Workstation& workstation)
{
    QStringList words;
    for (const WordList& list : wordLists) {
        const QString path = workstation.docLocation + list.file;
        if (!files::exists(path))
            continue;
        const Table table(path, Access::Shared, tags);
        for (const Row& row : table.rows())
            words << row[WORD];
    }
    return words;
}

void addOwnWord(const Workstation& workstation, const QString& word)
{
    writeMissingWordLists(workstation);
    Table table(workstation.docLocation + ownWords.file, Access::Shared, tags);
    // Search and append share one lock, so that two users adding the same word cannot both miss it
    // and store it twice. A word of 41 characters does not fit a field of 40 and is dropped
    // without a message.
    table.locked([&] {
        if (word.size() <= table.width(WORD) && !table.find(TEXT, word))
            table.append({{WORD, word}});
    });
}

} // namespace corvanelle
