#pragma once

#include "library/app.h"

namespace corvanelle {

// A pick list of single words. A text counts as listed when some word of the list begins with it.
struct Vocabulary {
    const TableSpec& table;
    Tag tag;
    TextField word;
    const char* caption;
    const char* heading;
    bool openToEventUsers = false; // besides the superusers, who may always change it
};

inline constexpr Vocabulary keywordList{kalkeyw::table, KALKEYW1, kalkeyw::KEYWORD, "KeyWords", "Keyword"};
inline constexpr Vocabulary interestList{.table = kalinter::table,
                                         .tag = KALINTE1,
                                         .word = kalinter::INTEREST,
                                         .caption = "Interests",
                                         .heading = "Interest",
                                         .openToEventUsers = true};

bool mayChange(const User& user, const Vocabulary& vocabulary);

// The first word that begins with the text.
Row findWord(const Project& project, const Vocabulary& vocabulary, const QString& text);

// Adds the text unless it counts as listed. Returns its row, or that of the word that lists it.
Row addWord(Project& project, const Vocabulary& vocabulary, const QString& text);

// Asks, for each of a document's keywords that is not listed, whether to add it to the list.
void offerNewKeywords(App& app, const QStringList& keywords);

// Gives a contact an interest, first offering one that is not listed for the pick list. Returns its row.
Row addContactInterest(App& app, const QString& company, const QString& contact, const QString& interest);

} // namespace corvanelle
