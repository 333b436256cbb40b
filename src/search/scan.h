#pragma once

#include "library/app.h"

#include <array>

namespace corvanelle {

// The one search loop: of the two searches, the missing-document check and the delegate wizard.
struct Scan {
    const Table& table;
    Tag tag;

    // The codes that the tag's leading fields must have, in the tag's order. The first empty one ends the prefix:
    // any after it are for `passes` to test.
    QStringList prefixChain;

    std::function<bool(const Row&)> passes;
};

// The rows that pass, in the tag's order. Shows "Searching...", keeps the windows painted, and stops at Esc with the
// hits among the rows read so far, in the tag's order too, in whatever order the rows were read.
std::vector<Row> criteriaScan(App& app, const Scan& scan);

// A "(Contains)" criterion. Letter case and the blanks around it do not count; an empty one is met by every row.
class Contains {
public:
    explicit Contains(const QString& criterion);

    bool isMetBy(const Row& row, const TextField& field) const;

private:
    bool occursIn(std::string_view text) const;

    std::string wanted_; // in capitals, as stored
    std::array<char, 256> capitals_{};
    std::array<std::size_t, 256> shifts_{};
};

} // namespace corvanelle
