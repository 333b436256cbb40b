/*
 * Trims and capitalises raw bytes; the trimmed views point into the caller's bytes and must not
 * outlive them.
 */
#include "platform/tables/bytes.h"

#include "platform/base/codepage.h"

namespace corvanelle::tables {

std::string_view upToZero(std::string_view bytes)
{
    return bytes.substr(0, bytes.find('\0'));
}

std::string_view unpadded(std::string_view bytes)
{
    const char* first = bytes.data();
    std::size_t size = bytes.size();
    // Only the end is trimmed, blanks and zeros in any mixture; leading blanks stay.
    while (size > 0 && (first[size - 1] == ' ' || first[size - 1] == '\0'))
        --size;
    return {first, size};
}

std::string inCapitals(std::string_view bytes)
{
    return codepage::encode(codepage::capitals(codepage::decode(bytes)));
}

} // namespace corvanelle::tables
