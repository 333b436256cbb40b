#pragma once

#include "platform/tables/layout.h"
#include "platform/tables/row.h"
#include "platform/tables/tag.h"

#include <optional>

namespace corvanelle::tables {

// How a tag's key is made from a row: terms joined by "+", each one of
//     FIELD  UPPER(FIELD)  SOUNDEX(FIELD)  DTOS(FIELD)  IIF(FIELD,"Y","N")  STR(100000000-VAL(FIELD),9)
class KeyExpression {
public:
    // Nothing when the text is of another form or names a column that the layout lacks.
    static std::optional<KeyExpression> parse(std::string_view text, const Layout& layout);

    int length() const { return length_; }

    // Appends the key of a row that has the layout given to parse().
    void appendKey(std::string& key, const char* row) const;

    // The key of a row of any table.
    std::string keyOf(const Row& row) const;

    // What the keys of the rows with these values start with.
    std::string prefixOf(const Key& parts) const;

    enum class Function { None, Upper, Soundex, Date, Choice, Countdown };

private:
    struct Term {
        Function function;
        Column column;
        char ifTrue = 0;
        char ifFalse = 0;
    };

    static std::optional<Term> parseTerm(std::string_view text, const Layout& layout);
    static void appendTerm(std::string& key, const Term& term, std::string_view cell);

    std::vector<Term> terms_;
    int length_ = 0;
};

// The parts one after the other, as they are: the best guess at a key whose expression is not understood.
std::string plainPrefixOf(const Key& parts);

} // namespace corvanelle::tables
