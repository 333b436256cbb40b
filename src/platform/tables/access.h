#pragma once

namespace corvanelle {

enum class Access {
    ReadOnly,  // beside other workstations; every write is refused
    Shared,    // beside other workstations
    Exclusive, // nobody else has it open; needed to pack it and to change its structure or tags
    Scratch,   // exclusive and never synced: a work table
};

constexpr bool isExclusive(Access access)
{
    return access == Access::Exclusive || access == Access::Scratch;
}

} // namespace corvanelle
