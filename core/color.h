// Colours as tables, results and graphs store them: 32-bit values in the 0x00BBGGRR form.
#pragma once

#include <cstdint>

namespace corvana {

using TColor = std::uint32_t;

// White, which cells, rows and columns carry when they have no colour of their own.
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlack = 0x000000;
// The standard named colours that results, the R editor and printing share.
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
// The value that means "no colour": a graph background of this colour leaves what was drawn
// before.
inline constexpr TColor clNone = 0x1FFFFFFF;

}  // namespace corvana
