#pragma once

#include "platform/tables/keyexpression.h"
#include "platform/tables/page.h"

namespace corvanelle::tables {

// One B-tree of a .CDX file: a tag, or the tree of tags itself.
struct IndexTag {
    static constexpr int nameLength = 10;
    static constexpr int headerSize = 1024;

    // The tag that `expression` gives over this layout. Nothing when the engine could not keep it up.
    static std::optional<IndexTag> define(std::string_view name, std::string_view expression, Order order,
                                          const Layout& layout);

    // The tree whose keys are the names of the tags and whose "row numbers" are the offsets of their headers.
    static IndexTag directory();

    // Nothing when the header makes no sense.
    static std::optional<IndexTag> decode(std::string_view header, const Layout& layout);
    std::string encode() const;

    // Whether the engine can tell which entry a row should have.
    bool isMaintainable() const;

    // Only of a tag that has a key.
    std::string entryOf(const char* row, RowNumber number) const;

    std::string name;
    std::string expression;
    Order order = Order::Ascending;
    int keyLength = 0;
    std::optional<KeyExpression> key; // nothing when the expression is not understood
    bool isPartial = false;           // leaves rows out: by a filter, or for having unique keys only
    PageOffset header = 0;
    PageOffset root = 0;
};

} // namespace corvanelle::tables
