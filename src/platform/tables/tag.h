#pragma once

#include <QDate>
#include <QString>

#include <string_view>
#include <variant>
#include <vector>

namespace corvanelle {

enum class Order { Ascending, Descending };

// An index tag: a name, and a key expression whose terms are joined by "+", as in "DTOS(DATERAISED)+DOCNO".
struct Tag {
    std::string_view name;
    std::string_view key;
    Order order = Order::Ascending;
};

// The last part of a key that is matched as a leading part instead of being padded to its term's width.
struct Leading {
    QString text;
};

// The value of the field that one term of a key is made from: a date for DTOS(DATERAISED), true or false for
// IIF(DEALTWITH,"Y","N"), the document number for STR(100000000-VAL(DOCNO),9).
using KeyPart = std::variant<QString, QDate, bool, Leading>;

// Values for the first terms of a tag's key, in their order.
using Key = std::vector<KeyPart>;

} // namespace corvanelle
