#include "charts/palette.h"

#include <array>

namespace corvana {

namespace {

// Windows colours 0x00BBGGRR, in entry order.
constexpr std::array<TColor, TPaleta::ColoresConNombre> kColores = {
    0x000000, 0x0000FF, 0xFF0000, 0x80FFFF, 0x80FF80, 0xDDDDDD, 0x8080FF,
    0xC08000, 0x00FFFF, 0xC0EDB8, 0xC0C0C0, 0x8000FF, 0xC16590, 0x00E6E6,
    0x5ACE46, 0xB3B3B3, 0x4080FF, 0xA00000, 0x00CECE, 0x00A200, 0xA3A3A3,
    0xC080FF, 0x800080, 0x80FFFF, 0x808000, 0x808080, 0xFF80FF, 0xFFFFFF};

}  // namespace

TColor TPaleta::Getcolor(int i) {
  if (i < 0) return clWhite;
  if (i < ColoresConNombre) return kColores[static_cast<std::size_t>(i)];
  return clBlack;
}

}  // namespace corvana
