/*
 * Steps through a text from left to right, each decision of the user ending in goOnFrom, which
 * applies the settled replacements on its way and stops at the next unknown word, left in
 * doubtful_, or empties doubtful_ at the end.
 */
#include "library/proofreader.h"

#include "library/wordlists.h"

namespace corvanelle {

Proofreader::Proofreader(const Workstation& workstation, QString text)
    : workstation_(workstation), text_(std::move(text))
{
    for (const QString& word : listedWords(workstation))
        dictionary_.learn(word);
    goOnFrom(0);
}

void Proofreader::ignore()
{
    goOnFrom(doubtful_.end());
}

void Proofreader::ignoreAll()
{
    changeAll(doubtful_.text);
}

void Proofreader::change(const QString& replacement)
{
    goOnFrom(replace(doubtful_, replacement));
}

void Proofreader::changeAll(const QString& replacement)
{
    settled_.insert(doubtful_.text, replacement);
    change(replacement);
}

void Proofreader::addToOwnWords()
{
    addOwnWord(workstation_, doubtful_.text);
    // The constructor filled this dictionary once, so a new word must be taught to it as well, or
    // its next occurrence would be doubtful again.
    dictionary_.learn(doubtful_.text);
    ignore();
}

// Returns the position behind the replacement, which is the user's choice and is not checked again.
qsizetype Proofreader::replace(const Word& word, const QString& replacement)
{
    text_.replace(word.start, word.text.size(), replacement);
    return word.start + replacement.size();
}

void Proofreader::goOnFrom(qsizetype position)
{
    while (const std::optional<Word> word = nextWord(text_, position)) {
        if (settled_.contains(word->text)) {
            // Going on behind the replacement keeps one that contains the word itself from being
            // replaced without end.
            position = replace(*word, settled_.value(word->text));
        } else if (dictionary_.knows(word->text)) {
            position = word->end();
        } else {
            doubtful_ = *word;
            return;
        }
    }
    doubtful_ = {};
}

} // namespace corvanelle
