// Colours as tables, results and graphs store them: 32-bit values in the 0x00BBGGRR form.
#pragma once

#include <cstdint>

namespace corvana {

using TColor = std::uint32_t;

// White, which cells, rows and columns carry when they have no colour of their own.
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlack = 0x000000;
// The value that means "no colour": a graph background of this colour leaves what was drawn
// before.
inline constexpr TColor clNone = 0x1FFFFFFF;

}  // namespace corvana
