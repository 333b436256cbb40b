/*
 * Works out a table's columns and tags at a given structure version by leaving out those
 * introduced later.
 */
#include "database/tablespec.h"

namespace corvanelle {

QString structureText(Structure structure)
{
    return QString::number(structure / 100.0, 'f', 2);
}

std::optional<Structure> knownStructure(const QString& text)
{
    for (Structure structure = firstStructure; structure <= currentStructure; ++structure) {
        if (structureText(structure) == text)
            return structure;
    }
    return std::nullopt;
}

std::vector<AnyField> TableSpec::fieldsAt(Structure structure) const
{
    std::vector<AnyField> fields;
    for (const ColumnSpec& column : columns) {
        if (column.since > structure)
            continue;
        fields.push_back(column.field);
        // With at = 105 and from = 10, version 104 gets width 10 and version 105 the field's own
        // width. The default at is the first version, so a column that was never widened keeps its
        // width throughout.
        if (structure < column.widened.at)
            fields.back().width = column.widened.from;
    }
    return fields;
}

std::vector<Tag> TableSpec::tagsAt(Structure structure) const
{
    std::vector<Tag> present;
    for (const TagSpec& spec : tags) {
        if (spec.since <= structure)
            present.push_back(spec.tag);
    }
    return present;
}

} // namespace corvanelle
