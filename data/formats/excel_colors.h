// The colours of workbooks: the 56-colour palette of indexed colours, theme colours lightened
// or darkened by a tint, and colours written as hexadecimal red, green and blue, all turned
// into the program's 0x00BBGGRR colours.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/color.h"

namespace corvana {

// Palette entries 8 to 63, the indexes cells use; index i is entry i - 8.
inline constexpr int PrimerIndiceDePaleta = 8;
const std::array<TColor, 56>& PaletaDeLibro();

// The colour of an index of the palette (0 to 7 repeat black, white and the primaries);
// nothing for the system colours (64 on) and for indexes out of range.
std::optional<TColor> ColorIndexadoDeLibro(int indice);

// "RRGGBB" or "AARRGGBB"; nothing when it is not that.
std::optional<TColor> ColorHexadecimalDeLibro(std::string_view texto);

// The colour with its lightness moved by the tint: towards black for -1..0, towards white for
// 0..1, as theme colours are shaded.
TColor ColorConTinte(TColor c, double tinte);

// The position in `paleta` of the colour nearest to c (0 for an empty palette).
std::size_t ColorMasCercano(TColor c, std::span<const TColor> paleta);

}  // namespace corvana
