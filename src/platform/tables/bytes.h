#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

// The engine's inner parts. Nothing outside this folder uses them.
namespace corvanelle::tables {

inline std::uint64_t littleEndian(const char* at, int size)
{
    std::uint64_t value = 0;
    while (size-- > 0)
        value = value << 8 | static_cast<unsigned char>(at[size]);
    return value;
}

inline std::uint64_t bigEndian(const char* at, int size)
{
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(at[i]);
    return value;
}

inline void putLittleEndian(char* at, int size, std::uint64_t value)
{
    for (int i = 0; i < size; ++i, value >>= 8)
        at[i] = static_cast<char>(value);
}

inline void putBigEndian(char* at, int size, std::uint64_t value)
{
    for (; size-- > 0; value >>= 8)
        at[size] = static_cast<char>(value);
}

// The bytes before the first zero.
std::string_view upToZero(std::string_view bytes);

// Without the blanks or zeros that fill it up.
std::string_view unpadded(std::string_view bytes);

std::string inCapitals(std::string_view bytes);

} // namespace corvanelle::tables
