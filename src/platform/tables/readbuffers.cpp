/*
 * Hands out blocks by size: small and oversized ones get an allocation of their own, the others
 * are cut one after another from a shared slab.
 */
#include "platform/tables/readbuffers.h"

#include <sys/mman.h>

#include <cstddef>
#include <new>

namespace corvanelle::tables {
namespace {

constexpr std::size_t hugePage = 2 * 1024 * 1024;
constexpr std::size_t leastFromSlab = 128 * 1024;

std::shared_ptr<char> allocate(std::size_t size, std::align_val_t alignment)
{
    return {static_cast<char*>(::operator new(size, alignment)),
            [alignment](char* memory) { ::operator delete(memory, alignment); }};
}

} // namespace

std::shared_ptr<char> ReadBuffers::take(std::size_t size)
{
    if (size < leastFromSlab || size > hugePage)
        return allocate(size, std::align_val_t{alignof(std::max_align_t)});

    // Only slab_ itself is left as an owner, so no block is in use and the slab can be filled from
    // its start again.
    if (slab_.use_count() == 1)
        used_ = 0;
    if (!slab_ || used_ + size > hugePage) {
        slab_ = allocate(hugePage, std::align_val_t{hugePage});
        ::madvise(slab_.get(), hugePage, MADV_HUGEPAGE);
        used_ = 0;
    }
    used_ += size;
    return {slab_, slab_.get() + used_ - size};
}

} // namespace corvanelle::tables
