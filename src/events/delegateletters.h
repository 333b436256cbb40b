#pragma once

#include "register/details.h"

namespace corvanelle {

enum class LetterRun {
    NotStarted, // the word processor could not be started; nothing was recorded
    Stopped,    // part of the way, after a box that says where
    Complete,
};

// Records, fills and prints a letter for each of the event's delegates who is flagged for printing, with one word
// processor. `shared` lacks only the recipient. `progress` is told before each letter which of how many it is.
LetterRun writeToDelegates(App& app, const Row& event, const Details& shared,
                           const std::function<void(int letter, int letters)>& progress);

} // namespace corvanelle
