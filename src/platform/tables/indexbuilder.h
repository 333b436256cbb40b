#pragma once

#include "platform/tables/indextag.h"

namespace corvanelle::tables {

// Makes the whole content of a .CDX file from the rows of its table, by sorting rather than by inserting.
class IndexBuilder {
public:
    // The tags must be maintainable, and their names differ.
    IndexBuilder(std::vector<IndexTag> tags, const Layout& layout, RowNumber expectedRows);

    // The next rows of the table, deleted ones included.
    void add(std::string_view rows);

    // The content, still to be stamped. The tags' definitions come first, so that they outlast a write that breaks off.
    std::string finish();

    // With their places in that content, once it is finished.
    const std::vector<IndexTag>& tags() const { return tags_; }

private:
    std::vector<IndexTag> tags_;
    std::vector<std::string> entries_; // of each tag
    int rowLength_;
    RowNumber count_ = 0;
};

} // namespace corvanelle::tables
