#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace corvanelle {

// Another program's table may have further types, whose bytes are carried through untouched.
enum class FieldType : char { Text = 'C', Date = 'D', Logical = 'L', Memo = 'M', Picture = 'G', Integer = 'I' };

// A column as the code declares it. A row finds it by name, so it serves every table with a column of that name.
struct AnyField {
    std::string_view name;
    FieldType type;
    int width;
};

template <typename Value>
struct Field : AnyField {};

using TextField = Field<QString>; // fixed width or memo
using DateField = Field<QDate>;
using LogicalField = Field<bool>;
using PictureField = Field<QByteArray>;
using IntegerField = Field<int>;

constexpr TextField textField(std::string_view name, int width)
{
    return {{name, FieldType::Text, width}};
}

constexpr TextField memoField(std::string_view name)
{
    return {{name, FieldType::Memo, 4}};
}

constexpr DateField dateField(std::string_view name)
{
    return {{name, FieldType::Date, 8}};
}

constexpr LogicalField logicalField(std::string_view name)
{
    return {{name, FieldType::Logical, 1}};
}

constexpr PictureField pictureField(std::string_view name)
{
    return {{name, FieldType::Picture, 4}};
}

constexpr IntegerField integerField(std::string_view name)
{
    return {{name, FieldType::Integer, 4}};
}

// A value for a field, of that field's type. A text that is too long is cut to the stored width.
struct Assignment {
    template <typename Value>
    Assignment(const Field<Value>& field, std::type_identity_t<Value> value) : field(field), value(std::move(value))
    {}

    AnyField field;
    std::variant<QString, QDate, bool, QByteArray, int> value;
};

// As in {{kalin::DOCNO, number}, {kalin::DOCPUBLIC, true}}. Where a field comes twice, the later value counts.
using Values = std::vector<Assignment>;

} // namespace corvanelle
