#pragma once

#include "platform/tables/field.h"
#include "platform/tables/tag.h"

#include <optional>

namespace corvanelle {

// A structure version in hundredths: 105 is "1.05".
using Structure = int;

inline constexpr Structure firstStructure = 100;
inline constexpr Structure currentStructure = 109;

QString structureText(Structure structure);

// Nothing unless the text is exactly one of the versions from the first to the current.
std::optional<Structure> knownStructure(const QString& text);

struct Widened {
    Structure at = firstStructure;
    int from = 0;
};

struct ColumnSpec {
    ColumnSpec(const AnyField& field, Structure since = firstStructure) : field(field), since(since) {}
    ColumnSpec(const AnyField& field, Widened widened) : field(field), widened(widened) {}

    AnyField field;
    Structure since = firstStructure;
    Widened widened;
};

struct TagSpec {
    TagSpec(const Tag& tag, Structure since = firstStructure) : tag(tag), since(since) {}

    Tag tag;
    Structure since;
};

// A table through all its structure versions. A column or tag without a version of its own is as old as the table.
struct TableSpec {
    QString name;
    QString longName; // only the tables of the first structure have one
    Structure since = firstStructure;
    std::vector<ColumnSpec> columns;
    std::vector<TagSpec> tags;

    QString fileName() const { return name + ".DBF"; }
    std::vector<AnyField> fieldsAt(Structure structure) const;
    std::vector<Tag> tagsAt(Structure structure) const;
};

} // namespace corvanelle
