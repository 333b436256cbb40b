#pragma once

#include <QString>

#include <optional>

namespace corvanelle {

// A word and its place in a text.
struct Word {
    QString text;
    qsizetype start = 0;

    qsizetype end() const { return start + text.size(); }
};

// The first word that starts at or after `position`. References, paths and addresses hold no words: whatever has a
// digit, "@", "_" or "\" between its blanks is passed over, and so is a web address.
std::optional<Word> nextWord(const QString& text, qsizetype position);

} // namespace corvanelle
