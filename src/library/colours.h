#pragma once

#include "library/project.h"

#include <cstdint>

namespace corvanelle {

using Colour = std::uint32_t; // 0xRRGGBB

namespace colour {

inline constexpr Colour currentRow = 0xFEBCF8;
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour green = 0x80FF80;
inline constexpr Colour yellow = 0xFFFF80;
inline constexpr Colour silver = 0xC0C0C0;
inline constexpr Colour cyan = 0x80FFFF; // also the background of a column that is edited in place
inline constexpr Colour grey = 0xE4E4E4;

} // namespace colour

// Each rule gives the colour of a row's state. The grid itself paints the current row, and paints white the lists
// that have no rule here.

// A company or contact with which correspondence has ceased is silver.
Colour compStatRow(const Row& company);
Colour contStatRow(const Row& contact);

// A document of another company than the selected one is silver, and one of the selected contact is yellow.
Colour docStatRow(const Row& outgoing, const QString& company, const QString& contact);
Colour incStatRow(const Row& incoming, const QString& company, const QString& contact);

// An item distributed to `user` is green when dealt with, else yellow when read, else cyan. Another user's is grey.
Colour incomingStatRow(const Row& item, const QString& user);
Colour documentStatRow(const Row& item, const QString& user);

// An incoming document with recipients is green when reviewed, else yellow; one without is silver, else cyan.
Colour awaitingStatRow(const Project& project, const Row& incoming);

} // namespace corvanelle
