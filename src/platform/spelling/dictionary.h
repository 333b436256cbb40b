#pragma once

#include <QStringList>

#include <memory>

class Hunspell;

namespace corvanelle {

// The workstation's dictionary of British English.
class Dictionary {
public:
    // Throws Error when none is installed.
    Dictionary();
    ~Dictionary();

    bool knows(const QString& word) const;

    // What the writer may have meant, the likeliest first.
    QStringList suggest(const QString& word) const;

    // Makes the word known, with its plural and its possessive, for as long as this object lasts.
    // A word with capitals is not known without them.
    void learn(const QString& word);

private:
    std::unique_ptr<Hunspell> hunspell_;
};

} // namespace corvanelle
