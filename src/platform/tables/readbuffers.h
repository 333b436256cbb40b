#pragma once

#include <memory>

namespace corvanelle::tables {

// Memory for the blocks of rows that a table reads. Touching fresh memory costs more than the read itself, so a scan
// that lets its rows go gets the same block again and again, and one that keeps them gets its blocks from huge pages.
class ReadBuffers {
public:
    std::shared_ptr<char> take(std::size_t size);

private:
    std::shared_ptr<char> slab_;
    std::size_t used_ = 0;
};

} // namespace corvanelle::tables
