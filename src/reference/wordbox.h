#pragma once

#include "forms/form.h"

namespace corvanelle {

// A keyword or an interest, in capitals.
class WordBox : public TextBox {
public:
    using Picker = std::optional<QString> (*)(App&, const QString&);

    WordBox(Form& form, int length);

    // The button beside the box, and F7.
    void addWordPicker(const QString& tooltip, Picker picker);

    void setPicked(const QString& word);

    // A word from the picker stands for itself alone; a typed text for every word that begins with it.
    bool isPicked() const { return !isEmpty() && value() == picked_; }
    KeyPart key() const { return isPicked() ? KeyPart(value()) : Leading{value()}; }

private:
    QString picked_;
};

enum class Pickers { With, Without };

using KeywordBoxes = std::array<WordBox*, 4>;

// The row "Keywords": four boxes, named "Keyword 1" to "Keyword 4" and bound to KEYWORD1 to KEYWORD4, which start
// with the document's values.
KeywordBoxes addKeywordBoxes(Panel& panel, const Row& document = {}, Pickers pickers = Pickers::With);

// What the boxes hold, without the empty ones.
QStringList keywordsIn(const KeywordBoxes& boxes);

WordBox* addInterestBox(Panel& panel, const QString& label);

} // namespace corvanelle
