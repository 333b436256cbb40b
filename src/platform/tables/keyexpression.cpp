/*
 * Parses a tag's expression into terms and makes keys from them. parse() normalises the text,
 * splits it at each "+" and matches the pieces against a table of forms; one piece that fits none
 * spoils the whole. Keys then come from raw row bytes in appendKey(), from a row of any table in
 * keyOf() and from search values in prefixOf(). All three pass cells of the column's width to
 * appendTerm(), so that a search makes the same bytes as were stored; only a value's mere
 * beginning takes another way.
 */
#include "platform/tables/keyexpression.h"

#include "platform/base/codepage.h"
#include "platform/tables/bytes.h"
#include "platform/tables/cells.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace corvanelle::tables {
namespace {

using Function = KeyExpression::Function;

// What stands around the column's name. A "?" is any one character.
struct Form {
    Function function;
    FieldType type;
    std::string_view before;
    std::string_view after;
};

// The bare name may come first: for UPPER(NAME) it asks for a column called "UPPER(NAME)", which
// the layout lacks, and the next form is tried. The texts hold no blanks, since normalised()
// leaves none outside quotes.
constexpr std::array<Form, 6> forms = {{
    {Function::None, FieldType::Text, "", ""},
    {Function::Upper, FieldType::Text, "UPPER(", ")"},
    {Function::Soundex, FieldType::Text, "SOUNDEX(", ")"},
    {Function::Date, FieldType::Date, "DTOS(", ")"},
    {Function::Choice, FieldType::Logical, "IIF(", R"(,"?","?"))"},
    {Function::Countdown, FieldType::Text, "STR(100000000-VAL(", "),9)"},
}};

bool matches(std::string_view text, std::string_view pattern)
{
    return std::ranges::equal(text, pattern, [](char found, char wanted) { return wanted == '?' || found == wanted; });
}

char capital(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// In capitals and without blanks, but for what is quoted.
std::string normalised(std::string_view text)
{
    // For example, iif( paid, 'Y', 'N' ) becomes IIF(PAID,"Y","N").
    std::string result;
    bool quoted = false;
    for (const char character : text) {
        if (character == '"' || character == '\'') {
            quoted = !quoted;
            result += '"';
        } else if (quoted || character != ' ') {
            result += quoted ? character : capital(character);
        }
    }
    return result;
}

std::string soundex(std::string_view word)
{
    // Vowels (0) part two equal sounds; H and W (-) do not.
    constexpr std::string_view sounds = "0123012-02245501262301-202";
    // For example, bushcraft gives B261: S adds the 2, and C, which has the same sound and only an
    // H in between, adds nothing.
    std::string code;
    char previous = '0';
    for (const char character : word) {
        const char letter = capital(character);
        if (letter < 'A' || letter > 'Z')
            continue;
        const char sound = sounds[letter - 'A'];
        if (code.empty())
            code += letter;
        else if (sound > '0' && sound != previous)
            code += sound;
        if (sound != '-')
            previous = sound;
    }
    // Pads or cuts to four, so that the key's length does not depend on the word: sea gives S000.
    code.resize(4, '0');
    return code;
}

std::string countdown(std::string_view number)
{
    constexpr std::size_t width = 9;
    number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
    // Stays 0 for a cell without digits, which then gives 100000000.
    int value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    // Larger numbers sort first: 42 gives 99999958 and 43 gives 99999957, each with a blank in
    // front. The sum is done in 64 bits because a large negative number would overflow an int.
    const std::string digits = std::to_string(std::int64_t{100'000'000} - value);
    return digits.size() > width ? std::string(width, '*') : std::string(width - digits.size(), ' ') + digits;
}

struct PartEncoder {
    std::string operator()(const QString& text) const { return codepage::encode(text); }
    std::string operator()(QDate date) const { return dateCell(date); }
    std::string operator()(bool logical) const { return logical ? "T" : "F"; }
    std::string operator()(const Leading& leading) const { return codepage::encode(leading.text); }
};

} // namespace

std::optional<KeyExpression> KeyExpression::parse(std::string_view text, const Layout& layout)
{
    KeyExpression expression;
    // The added "+" ends the last term like the others, so find() always meets one. An empty text
    // becomes one empty term, which fits no form.
    const std::string terms = normalised(text) + '+';
    for (std::string_view rest = terms; !rest.empty(); rest.remove_prefix(rest.find('+') + 1)) {
        std::optional<Term> term = parseTerm(rest.substr(0, rest.find('+')), layout);
        if (!term)
            return std::nullopt;
        expression.terms_.push_back(std::move(*term));
    }
    // An empty row will do, as a term's length does not depend on the cell: a text of width 10, a
    // SOUNDEX and an IIF make 10 + 4 + 1 = 15.
    expression.length_ = static_cast<int>(expression.keyOf(Row()).size());
    return expression;
}

std::optional<KeyExpression::Term> KeyExpression::parseTerm(std::string_view text, const Layout& layout)
{
    for (const Form& form : forms) {
        if (text.size() <= form.before.size() + form.after.size() || !text.starts_with(form.before))
            continue;
        const std::size_t nameEnd = text.size() - form.after.size();
        const std::string_view after = text.substr(nameEnd);
        const Column* column = layout.find(text.substr(form.before.size(), nameEnd - form.before.size()));
        if (!column || column->type != form.type || !matches(after, form.after))
            continue;
        // The two letters stand in the text where the form has its first and last question mark.
        if (form.function == Function::Choice)
            return Term{form.function, *column, after[form.after.find('?')], after[form.after.rfind('?')]};
        return Term{form.function, *column};
    }
    return std::nullopt;
}

void KeyExpression::appendTerm(std::string& key, const Term& term, std::string_view cell)
{
    switch (term.function) {
    case Function::None:
    case Function::Date: key += cell; break;
    case Function::Upper: key += inCapitals(cell); break;
    case Function::Soundex: key += soundex(cell); break;
    case Function::Choice: key += logicalIn(cell) ? term.ifTrue : term.ifFalse; break;
    case Function::Countdown: key += countdown(cell); break;
    }
}

void KeyExpression::appendKey(std::string& key, const char* row) const
{
    for (const Term& term : terms_)
        appendTerm(key, term, term.column.in(row));
}

std::string KeyExpression::keyOf(const Row& row) const
{
    std::string key;
    for (const Term& term : terms_) {
        std::string cell(row.bytes({term.column.name, term.column.type, term.column.width}));
        // The row's own column may have another width, so the cell is cut or padded to the one
        // that the key was measured with.
        cell.resize(term.column.width, ' ');
        appendTerm(key, term, cell);
    }
    return key;
}

std::string KeyExpression::prefixOf(const Key& parts) const
{
    std::string prefix;
    for (std::size_t i = 0; i < std::min(parts.size(), terms_.size()); ++i) {
        const Term& term = terms_[i];
        std::string cell = std::visit(PartEncoder(), parts[i]);
        // A beginning stays unpadded and ends the prefix: "Sm" for UPPER(NAME) gives SM, with
        // which SMITH starts, while blanks up to the full width would match only SM itself.
        if (std::holds_alternative<Leading>(parts[i]))
            return prefix + (term.function == Function::Upper ? inCapitals(cell) : cell);
        cell.resize(term.column.width, ' ');
        appendTerm(prefix, term, cell);
    }
    return prefix;
}

std::string plainPrefixOf(const Key& parts)
{
    std::string prefix;
    for (const KeyPart& part : parts)
        prefix += std::visit(PartEncoder(), part);
    return prefix;
}

} // namespace corvanelle::tables
