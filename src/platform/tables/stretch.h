#pragma once

#include <string>

namespace corvanelle::tables {

// The entries from `low` up to but not including `high`, and the end at which a walk over them starts.
// File order is a tag without a name, whose keys are empty.
struct Stretch {
    bool contains(std::string_view entry) const { return low <= entry && entry < high; }
    bool isEmpty() const { return low >= high; }

    std::string tag;
    std::string low;
    std::string high;
    bool backwards = false;
};

} // namespace corvanelle::tables
