#pragma once

#include "library/workstation.h"

#include <QStringList>

// The workstation folder holds three tables of words that count as rightly spelt: WORDS1 the words of the trade,
// WORDS2 names and places, WORDS3 those that the user has added.
namespace corvanelle {

// Writes and indexes each list that is missing, provided that the workstation folder exists. Throws Error.
void writeMissingWordLists(const Workstation& workstation);

// The words of all the lists that are there.
QStringList listedWords(const Workstation& workstation);

// Adds the word to the user's own list, unless it is too long to be stored. Throws Error.
void addOwnWord(const Workstation& workstation, const QString& word);

} // namespace corvanelle
